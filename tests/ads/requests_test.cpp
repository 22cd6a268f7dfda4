/*
 * Sends whole show requests through AdsManager and compares the full list of answers, so that an
 * extra callback fails a case just as a missing one does. A Case is arranged before Start, makes
 * one request and is then given seven seconds to play out. A second table checks that
 * CanShowVideoReward foretells what the next request does. The remaining tests cover overlapping
 * requests, the pace between interstitials and the limit on failed loads.
 */
#include "ads/ads_test.h"

namespace ks::ads {
namespace {

using enum AdMediation;
using Answers = std::vector<std::string>;

// The arrange step is a plain function pointer, so it can hold no reference to the fixture and
// reaches the settings through static accessors. It runs before Start, which lets it change what
// the initialisation reads.
struct Case {
  const char* name;
  void (*arrange)();
  bool isVideo;
  Answers expected;
  const char* event = nullptr;  ///< One that the sink must have received.
  // A forced interstitial skips the pace, but a VIP's is refused even so.
  bool isForced = true;
};

platform::LocalAdSettings& Ads() { return platform::LocalPlatform::Current().settings.ads; }
// The failure is a template argument because arrange takes none: each instance is a function that
// fits the table.
template <Failure failure>
void AllFail() {
  Ads().failure = failure;
}
// AdMob is listed second here, so its ads are loaded by hand. Without the two calls the first
// network would find nothing ready to fall back on.
template <AdMediation first>
void BehindPlaceholder() {
  AdsSettings::Instance().adsNetWork = {first, ADMOB};
  AdsManager::ADMOB()->InterInit();
  AdsManager::ADMOB()->RewardInit();
}
void OnlyRewardedInterstitial() {
  Ads().failure = Failure::NoFill;
  // A setting for one unit outweighs the general failure, so this unit alone still fills.
  Ads().units["ri1"] = Failure::None;
  AdsManager::ADMOB()->RewardInterInit();
}
void BeVip() { AdsManager::UserData().SetIsVIP(true); }

const Answers kVideo{"Show Reward", "ShowSuccess Reward"};
const Answers kInter{"Show Inter", "ShowSuccess Inter"};
// The NoFill case expects this too, although it asks for an interstitial: the request ends as a
// rewarded one.
const Answers kNone{"ShowNotAvailable Reward"};
const Answers kRefused{"ShowNotTime Inter"};

// Some cases sit on a boundary. NinetyNinthAd starts from 98 rewarded ads, so one more reports
// ad_success_99. InTime is exactly 15 s after the last ad, which is already enough. Ratio has five
// interstitials behind it, and the next request becomes a video. In ExpiresInTheWait the ad lives
// 0.8 s: it outlasts the 0.5 s of Start and is gone when it should appear, after Show was already
// answered.
const Case kCases[] = {
    {"Video", [] {}, true, kVideo, "ad_success_01"},
    {"Interstitial", [] {}, false, kInter, "paid_ad_impression"},
    {"OnAnIPhone",
     [] {
       platform::LocalPlatform::Current().settings.phone = platform::PhoneKind::IPhone;
       // The fixture fills only the Android units, so the iPhone would otherwise have none.
       AdsSettings::Instance().ADMOB_iOS = AdsSettings::Instance().ADMOB_Android;
     },
     false, kInter, "ad_impression_ios"},
    {"NinetyNinthAd", [] { AdsManager::UserData().SetAdRewarded(98); }, true, kVideo, "ad_success_99"},
    {"TooSoon", [] {}, false, kRefused, nullptr, false},
    {"InTime", [] { AdsManager::LastTimeShowAd() = Time::Now().AddSeconds(-15); }, false, kInter, nullptr,
     false},
    {"TooFewRuns", [] { AdsManager::LastTimeShowAd() = {}, AdsManager::GameConfig().SetAdShowFromLevel(3); },
     false, kRefused, nullptr, false},
    {"Vip", BeVip, false, kRefused},
    {"VipVideo", BeVip, true, kVideo},
    {"Ratio", [] { AdsManager::TotalInterSuccess = 5; }, false, kVideo, "ad_reward_showrequest"},
    {"IronFallsBack", BehindPlaceholder<IRON>, false, kInter, "ad_inter_iron_admob_inter"},
    {"MaxFallsBack", BehindPlaceholder<MAX>, true, kVideo, "ad_reward_max_admob_reward"},
    {"RewardedInterstitial",
     OnlyRewardedInterstitial,
     false,
     {"ShowSuccess Reward"},
     "ad_inter_admob_reward_inter"},
    {"Conversion",
     [] {
       // Only interstitials fail, so a rewarded ad is loaded and can take over the request.
       Ads().formats[platform::AdFormat::Interstitial] = Failure::NoFill;
       AdsManager::GameConfig().forceInterToReward = true;
     },
     false, kVideo, "ad_inter_reward"},
    {"NoNetworks", [] { AdsSettings::Instance().adsNetWork.clear(); }, false, {"ShowNotAvailable Inter"}},
    {"NoFill", AllFail<Failure::NoFill>, false, kNone, "ad_inter_shownotavailable"},
    {"Slow", AllFail<Failure::Slow>, true, kNone},
    {"NeverAnswers", AllFail<Failure::NeverAnswers>, true, kNone},
    {"Offline", [] { platform::LocalPlatform::Current().settings.network = platform::Reachability::None; },
     true, kNone},
    {"ShowFails",
     AllFail<Failure::ShowFails>,
     true,
     {"Show Reward", "ShowFailed Reward"},
     "ad_reward_showfailed"},
    {"ExpiresInTheWait",
     [] { Ads().failure = Failure::Expires, Ads().lifetime = 0.8f; },
     true,
     {"Show Reward", "ShowNotAvailable Reward"}},
    {"ClosedEarly", AllFail<Failure::ClosedEarly>, true, {"Show Reward", "Show Reward"}, "ad_reward_close"},
};

class RequestTest : public AdsTest, public testing::WithParamInterface<Case> {};

TEST_P(RequestTest, IsAnsweredAndTheGameGoesOn) {
  const Case& request = GetParam();
  request.arrange();
  Start();
  if (request.isVideo) {
    AdsManager::ShowVideoReward(Listener());
  } else {
    AdsManager::ShowInterstitial(Listener(), "", "", request.isForced);
  }
  RunSeconds(7.f);

  EXPECT_EQ(answers, request.expected);
  // Checked after failures too: a failed or abandoned ad must give time and sound back.
  EXPECT_TRUE(IsGameRunning());
  if (request.event) {
    EXPECT_THAT(Sink().EventNames(), Contains(request.event));
  }
}

INSTANTIATE_TEST_SUITE_P(Ads, RequestTest, testing::ValuesIn(kCases),
                         [](const auto& each) { return each.param.name; });

// The repair offer prices itself by whether a video can be had, so the answer must be the request's own.
struct Availability {
  const char* name;
  void (*arrange)();
  bool canShow;
};

const Availability kAvailability[] = {
    {"Loaded", [] {}, true},
    {"BehindAPlaceholder", BehindPlaceholder<MAX>, true},
    {"OnlyTheRewardedInterstitial", OnlyRewardedInterstitial, true},
    {"NoFill", AllFail<Failure::NoFill>, false},
    {"Offline", [] { platform::LocalPlatform::Current().settings.network = platform::Reachability::None; },
     false},
    {"NoNetworks", [] { AdsSettings::Instance().adsNetWork.clear(); }, false},
};

class AvailabilityTest : public AdsTest, public testing::WithParamInterface<Availability> {};

TEST_P(AvailabilityTest, AVideoCanBeHadExactlyWhenARequestWouldShowOne) {
  const Availability& arrangement = GetParam();
  arrangement.arrange();
  Start();
  RunSeconds(1.f);
  EXPECT_EQ(AdsManager::CanShowVideoReward(), arrangement.canShow);
  AdsManager::ShowVideoReward(Listener());
  RunSeconds(7.f);
  // Only paid videos are counted, as the answers before them vary with the branch. The count must
  // be exactly one where a video was promised, and zero where it was not.
  EXPECT_EQ(std::ranges::count(answers, "ShowSuccess Reward"), arrangement.canShow ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Ads, AvailabilityTest, testing::ValuesIn(kAvailability),
                         [](const auto& each) { return each.param.name; });

TEST_F(AdsTest, RequestsThatOverlapPayOneReward) {
  Start();
  AdsManager::ShowVideoReward(Listener());
  // Made in the same frame as the first, before either request has played out.
  AdsManager::ShowVideoReward(Listener());
  RunSeconds(0.2f);
  AdsManager::ShowVideoReward(Listener());
  // The refusal is given within the call itself, so no frame is run before this check.
  EXPECT_EQ(answers.back(), "ShowNotTime Reward");
  RunSeconds(7.f);
  EXPECT_THAT(answers, Contains("ShowSuccess Reward").Times(1));
  EXPECT_TRUE(IsGameRunning());
}

TEST_F(AdsTest, APlaceholderNetworkWithoutItsSettingsReportsWhyItCannotStart) {
  AdsManager::SetSettingsAds(nullptr);
  Spawn<IronHelper>().Init(false);
  ASSERT_EQ(Sink().EventNames().back(), "ad_init_exception");
  // The reason is looked for in the last event, so nothing may be reported after the exception.
  EXPECT_THAT(Sink().Recent().back().parameters, Contains(platform::AnalyticsParameter{"mediation", "iron"}));
}

TEST_F(AdsTest, ThePaceSlowsWithTheFirstTwoAds) {
  User().SetAdInterstitial(5);
  // Five interstitials are counted but only two lengthen the wait: 15 + 2 * 15 = 45 s, not 15 + 5
  // * 15 = 90 s. At 44.9 s the gate is still shut.
  AdsManager::LastTimeShowAd() = Time::Now().AddSeconds(-44.9);
  EXPECT_FALSE(AdsManager::IsTimeToShowAds());
  AdsManager::LastTimeShowAd() = Time::Now().AddSeconds(-45);
  EXPECT_TRUE(AdsManager::IsTimeToShowAds());

  AdsManager::LastTimeShowAd() = Time::Now().AddSeconds(-46);
  // The time has passed, but a request that seems to be pending shuts the gate once. The first
  // call clears it and the second succeeds, so IsTimeToShowAds changes state and the order of
  // these two lines matters.
  AdsManager::LastAdEvent = AdEvent::ShowRequest;
  EXPECT_FALSE(AdsManager::IsTimeToShowAds());
  EXPECT_TRUE(AdsManager::IsTimeToShowAds()) << "the stale request is cleared";
}

TEST_F(AdsTest, AFormatTakesItsUnitsInTurnAndRestsAfterFourFailures) {
  Platform().ads.failure = Failure::NoFill;
  Start();
  // Leaves ample time for a fifth try, which must not come: two units taken in turn make four
  // failures after two rounds.
  RunSeconds(90.f);
  EXPECT_THAT(UnitsAskedFor(platform::AdFormat::Rewarded), ElementsAre("r1", "r2", "r1", "r2"));
  EXPECT_EQ(AdsManager::ADMOB()->StatusReward(), AdEvent::LoadNotAvaiable);
}

}  // namespace
}  // namespace ks::ads
