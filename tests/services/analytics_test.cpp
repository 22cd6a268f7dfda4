/*
 * Checks what reaches the analytics sink after names and values have been normalised, and when
 * events are held back. Most tests start the service through the fixture, log through
 * FirebaseManager, and compare the newest records in the sink. Others make the service fail to
 * start, switch on debug mode by tapping, or start attribution and search the log and the stored
 * file for its credentials.
 */
#include "engine/storage/storage.h"
#include "foundation/helpers/string_extend.h"
#include "platform/attribution.h"
#include "platform/phone.h"
#include "services/analytics/attribution.h"
#include "services/debug/debug_mode.h"
#include "services_test.h"

namespace ks::services {
namespace {

using AnalyticsTest = ServicesTest;
using Wire = platform::AnalyticsParameters;
using testing::ElementsAre;

TEST_F(AnalyticsTest, NamesAndValuesAreNormalised) {
  StartAnalytics();
  // The name has 8 + 32 = 40 characters and is cut to 32, leaving 24 of the X. Capitals become
  // small, and the space and hyphen become underscores.
  FirebaseManager::LogEvent("Big Win-" + std::string(32, 'X'), {{"Long Text", "A b" + std::string(47, 'C')},
                                                                {"empty", ""},
                                                                {"absent", std::nullopt},
                                                                {"flag", true},
                                                                {"type", foundation::AdType::AppOpen},
                                                                {"count", 3},
                                                                {"share", 0.5f}});
  EXPECT_EQ(Sink().Recent().back().name, "big_win_" + std::string(24, 'x'));
  // Text values are cut to 40 characters: "A b" and 47 C make 50, of which 3 + 37 remain. The
  // nullopt parameter is dropped, numbers stay numbers, and a bool or an enum is sent as text with
  // its capitals kept.
  EXPECT_EQ(Sink().Recent().back().parameters, (Wire{{"long_text", "a_b" + std::string(37, 'c')},
                                                     {"empty", ""},
                                                     {"flag", "True"},
                                                     {"type", "AppOpen"},
                                                     {"count", 3},
                                                     {"share", 0.5}}));
}

TEST_F(AnalyticsTest, IdentityAndCurrencyEventsCarryTheirFixedParameters) {
  StartAnalytics();
  FirebaseManager::SetUserId();
  // Cuts to 40 characters first and normalises afterwards, which is the order the expected values
  // are built in.
  const auto asText = [](const std::string& value) {
    return foundation::StringExtend::RegexToId(FirstCharacters(value, 40));
  };
  const auto& identity = Sink().Recent();
  // Stops the test before the unsigned subtractions below could wrap round on a shorter list.
  ASSERT_GE(identity.size(), 3u);
  EXPECT_EQ(identity[identity.size() - 3].kind, platform::AnalyticsRecord::Kind::UserProperty);
  // The identifiers go out twice: as user properties in this order, then together as parameters of
  // one closing event.
  EXPECT_EQ(identity[identity.size() - 3].name, "user_id");
  EXPECT_EQ(identity[identity.size() - 2].name, "appsflyer_id");
  EXPECT_EQ(Sink().Recent().back().name, "set_user_property");
  EXPECT_EQ(Sink().Recent().back().parameters,
            (Wire{{"user_id", asText(platform::Get().Phone().UniqueId())},
                  {"appsflyer_id", asText(platform::Get().Attribution().InstallId())},
                  {"advertising_id", ""},
                  {"ironsource_id", ""}}));

  // The item and currency names are normalised like other text. The currency type arrives in small
  // letters, "soft", unlike the plain enum parameter in the test above, which kept "AppOpen".
  FirebaseManager::LogEarnVirtualCurrency(300, "Cash", foundation::CurrencyType::Soft, "Race Win", 2);
  FirebaseManager::LogSpendVirtualCurrency(150, "Cash", foundation::CurrencyType::Ad, "top-speed", 2);
  const auto& sent = Sink().Recent();
  EXPECT_EQ(sent[sent.size() - 2].name, "virtual_currency_earn");
  EXPECT_EQ(sent[sent.size() - 2].parameters, (Wire{{"value", 300},
                                                    {"virtual_currency_name", "cash"},
                                                    {"currency_type", "soft"},
                                                    {"item_name", "race_win"},
                                                    {"level", 2}}));
  EXPECT_EQ(sent.back().name, "virtual_currency_spend");
  EXPECT_EQ(sent.back().parameters, (Wire{{"value", 150},
                                          {"virtual_currency_name", "cash"},
                                          {"currency_type", "ad"},
                                          {"item_name", "top_speed"},
                                          {"level", 2}}));
}

TEST_F(AnalyticsTest, NothingIsSentOrQueuedUnlessTheServiceStartsInTime) {
  using Failure = platform::AnalyticsSettings::Failure;
  // The last case answers without a failure but after 3 seconds, later than the 2.5 that
  // StartAnalytics allows.
  const platform::AnalyticsSettings cases[] = {{Failure::Unavailable},
                                               {Failure::NoResult},
                                               {Failure::NeverAnswers},
                                               {Failure::CollectionRefused},
                                               {.delay = 3}};
  for (const auto& settings : cases) {
    // Each case needs a new launch, so that the state of the previous start does not carry over.
    Relaunch();
    Platform().analytics = settings;
    StartAnalytics();
    // Lets the late answer arrive, at 3 of about 3.5 seconds, before the event is logged. Even
    // then the event must not go out.
    RunSeconds(1.f);
    FirebaseManager::LogEvent("Hello");
    EXPECT_TRUE(Sink().Recent().empty()) << ToText(settings.failure);
  }
  // The event's name ends up in the log in place of the sink.
  EXPECT_TRUE(Logged("Firebase AnalyticStatus: Initialing Hello"));
}

TEST_F(AnalyticsTest, TenTapsMuteEventsButNotWhatTheGameDataReports) {
  StartAnalytics();
  Spawn<DebugMode>();
  // The tenth tap switches debug mode on, which the missing "muted" event below shows.
  for (int tap = 0; tap < 10; ++tap) DebugMode::SetCount(DebugMode::Count() + 1);
  FirebaseManager::LogEvent("muted");
  // The state change still produces an event and, as the newest record, a user property, so muting
  // does not reach these reports.
  foundation::GameStateManager::Play();
  EXPECT_THAT(Sink().EventNames(), ElementsAre("level_start"));
  EXPECT_EQ(Sink().Recent().back().kind, platform::AnalyticsRecord::Kind::UserProperty);

  DebugMode::SetCount(DebugMode::Count() + 1);
  // One tap more, the eleventh, switches the mode off again.
  EXPECT_FALSE(DebugMode::IsOn());
  DebugMode::SetIsOn(true);
  Relaunch();
  // The switch is saved, so it survives a relaunch.
  EXPECT_TRUE(DebugMode::IsOn());
}

TEST_F(AnalyticsTest, AttributionStartsWithoutLeakingItsKey) {
  Spawn<ATTHelper>([](ATTHelper& step) {
    auto& attribution = step.GetNode().Add<AppsFlyerHelper>();
    // With debug output on, the log is at its most talkative, which makes the check for the key
    // stricter.
    attribution.isDebug = true;
    // Set while the node is being built, so that the credentials are in place before the check
    // below starts attribution.
    attribution.readCredentials = [] { return AppsFlyerHelper::Credentials{"s3cret", "app-7"}; };
  });
  Finish(ATTHelper::DOCheckATT());
  RunSeconds(0.5f);
  EXPECT_TRUE(Logged("[AppsFlyer] onConversionDataSuccess "));
  EXPECT_FALSE(Logged("s3cret"));
  const std::string file = Storage::Files().Read(Storage::PathOf(platform::LocalAnalytics::kFileName));
  // Finding the app identifier shows that the start was recorded at all; otherwise the absence of
  // the key would prove nothing.
  EXPECT_TRUE(Contains(file, "app-7") && !Contains(file, "s3cret"));
}

}  // namespace
}  // namespace ks::services
