/*
 * Fetches remote configuration from a small HTTP server in the test or from values placed in the
 * platform settings, and checks what is applied, saved and reported. Fetch runs the routines for
 * defaults and download one after the other, while Saved relaunches to see what was really stored.
 * The server runs on its own thread and counts requests, so a test can tell a real download from a
 * cached one. Failure cases are simulated through the platform settings and compared by status,
 * events and log text.
 */
#include <httplib.h>

#include <thread>

#include "services/analytics/firebase_remote.h"
#include "services/debug/debug_mode.h"
#include "services_test.h"

namespace ks::services {
namespace {

using Failure = platform::RemoteSettings::Failure;
using testing::ElementsAre;

/// Answers every GET with `reply`.
class Server {
 public:
  explicit Server(std::string reply) {
    // Keeps HTTP clients that honour proxy variables from sending loopback requests to a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    // The reply is captured by value because the handler outlives the constructor's parameter.
    server_.Get("/", [this, reply](const httplib::Request&, httplib::Response& response) {
      ++requests;
      response.set_content(reply, "application/json");
    });
    // Binding comes before listening, so the port the system picked is known and the address
    // complete before the thread starts.
    url = fmt::format("http://127.0.0.1:{}/", server_.bind_to_any_port("127.0.0.1"));
    listener_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  // Makes the listening call return; without it, joining the thread would wait for ever.
  ~Server() { server_.stop(); }

  std::string url;
  // Atomic because the server's thread increments it while the test reads it.
  std::atomic<int> requests = 0;

 private:
  httplib::Server server_;
  // Declared after the server and so destroyed first: the thread is joined while the server it
  // uses still exists.
  std::jthread listener_;
};

class RemoteConfigTest : public ServicesTest {
 protected:
  // Replaces all offered values at once. The text has to be valid JSON, since the result is used
  // without a check.
  void Offer(std::string_view values) { Platform().remote.values = *Json::Parse(values, "test"); }
  void Fetch() {
    Finish(FirebaseRemote::Init());
    Finish(FirebaseRemote::Get());
  }
  /// The saved value of every remote key: what the next launch hands over as defaults.
  platform::RemoteDefaults Saved() {
    // The first relaunch drops what was only in memory, and Init then builds the defaults from
    // saved data. The second leaves the caller with a new launch on which Init has not run.
    Relaunch();
    Finish(FirebaseRemote::Init());
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): Relaunch() replaces what it refers to.
    const platform::RemoteDefaults values = *FirebaseManager::DefaultRemoteConfig;
    Relaunch();
    return values;
  }
};

TEST_F(RemoteConfigTest, AServerOverwritesEveryKeyForGood) {
  platform::RemoteDefaults wanted = Saved();
  // A changed number of keys fails here, so whoever adds or removes one has to adjust the count.
  ASSERT_EQ(wanted.size(), 39u);
  Json reply = Json::Object();
  int distinct = 100;
  for (auto& [key, value] : wanted) {
    // NOLINTBEGIN(clang-analyzer-core.CallAndMessage): it loses track of the variant inside std::visit.
    std::visit(
        [&]<class T>(T& plain) {
          if constexpr (std::is_same_v<T, bool>) {
            plain = !plain;
          } else if constexpr (std::is_same_v<T, std::string>) {
            plain = key;
          } else {
            // Gives every numeric key a different value, so mixed-up keys would show. If the first
            // one is an int it gets 101, if a float 101.25, which also reveals a lost fraction.
            plain = static_cast<T>(++distinct + 0.25);
          }
          // The same new value goes into the reply and into the expected map.
          reply.Set(key, plain);
        },
        value);
    // NOLINTEND(clang-analyzer-core.CallAndMessage)
  }
  Server server(reply.Dump());
  Platform().remote.url = server.url;
  Fetch();
  EXPECT_THAT(Sink().EventNames(), ElementsAre("dofetchremotedata_checking", "dofetchremotedata_fetching",
                                               "dofetchremotedata_success"));
  // Saved relaunches before reading, so equal maps mean that every value was stored and not merely
  // applied.
  EXPECT_EQ(Saved(), wanted);
}

TEST_F(RemoteConfigTest, TheCacheSparesTheServerExceptInDebugMode) {
  Server server(R"({"rewardByAd": "250"})");
  // The counts are running totals for one server: the first launch asks once, the second is served
  // from the cache, and debug mode asks again.
  for (const auto& [debug, requests] : {std::pair(false, 1), {false, 1}, {true, 2}}) {
    Relaunch();
    DebugMode::SetIsOn(debug);
    // Overwrites the saved value, so 250 can come only from the fetch or its cache. The server
    // sends it as text, which is accepted for a number.
    Config().SetRewardByAd(1);
    Platform().remote.url = server.url;
    Fetch();
    EXPECT_EQ(server.requests, requests);
    EXPECT_EQ(Config().RewardByAd(), 250);
  }
}

TEST_F(RemoteConfigTest, MalformedRepliesAndWrongTypesChangeNothing) {
  const platform::RemoteDefaults before = Saved();
  // The last reply is valid JSON, so each value has to be refused by itself, for example 2.5 for a
  // whole number or "95,5" with a comma.
  for (const char* reply :
       {R"({"rewardByAd": 250)", "[250]", "",
        R"({"rewardByAd": "lots", "totalCarRace": 2.5, "inAppUpdate": 7, "forceVersion": 9,
                                "questMission": "95,5", "questTimeOut": 1e300, "adUseNative": null,
                                "timePlayToShowAd": [1], "timeToWaitOpenAd": "NaN", "unheardOf": 1})"}) {
    Server server(reply);
    Platform().remote.url = server.url;
    Fetch();
    // Shows that this reply was really requested; unchanged values would otherwise also fit a
    // fetch that did not happen.
    EXPECT_EQ(server.requests, 1);
    EXPECT_EQ(Saved(), before) << reply;
  }
}

TEST_F(RemoteConfigTest, ValuesOutOfRangeFallBackOrAreIgnored) {
  const int reward = Config().RewardByAd();
  Offer(R"({"totalCarTraffic": 0, "rewardByAd": 0, "adShowFromLevel": -1, "questMission": 30})");
  // These values differ from the expected ones, so a result of 12, 0 or 90 cannot be the old value
  // left in place.
  Config().SetTotalCarTraffic(5);
  Config().SetAdShowFromLevel(4);
  Config().SetQuestMission(200.f);
  Fetch();
  EXPECT_EQ(Config().TotalCarTraffic(), 12);
  // Here the offered 0 is ignored and the earlier value stays, whereas the other three keys end at
  // a fixed value.
  EXPECT_EQ(Config().RewardByAd(), reward);
  EXPECT_EQ(Config().AdShowFromLevel(), 0);
  EXPECT_EQ(Config().QuestMission(), 90.f);
}

TEST_F(RemoteConfigTest, EveryFailureIsReportedOnceAndNeverAsSuccess) {
  struct Case {
    platform::RemoteSettings settings;
    FirebaseStatus expected;
    std::string_view why = {};  ///< What the log says of it, when the fetch came back.
  };
  // A delay of 3 seconds exceeds the time-out of 2.5 passed below. Throttling reports the same
  // status as a time-out, so the log text is what tells them apart.
  const Case cases[] = {
      {{Failure::DefaultsFail}, FirebaseStatus::Faulted},
      {{Failure::DefaultsNeverAnswer}, FirebaseStatus::Faulted},
      {{Failure::Throttled},
       FirebaseStatus::TimeOut,
       "Firebase DoFetchRemoteData LastFetchStatus.Failure: Throttled -> until "},
      {{Failure::Error},
       FirebaseStatus::UnkownError,
       "Firebase DoFetchRemoteData LastFetchStatus.Failure:  Error -> Unknown reason"},
      {{Failure::Malformed},
       FirebaseStatus::UnkownError,
       "Firebase DoFetchRemoteData LastFetchStatus.Failure:  Error -> Unknown reason"},
      {{Failure::Pending},
       FirebaseStatus::Pending,
       "Firebase DoFetchRemoteData Latest Fetch call still pending."},
      {{Failure::NeverAnswers}, FirebaseStatus::TimeOut},
      {{Failure::Error, 3.f}, FirebaseStatus::TimeOut},
      {{Failure::None, 3.f}, FirebaseStatus::TimeOut},
      {{Failure::ActivationFails}, FirebaseStatus::Faulted},
      {{Failure::ActivationCanceled}, FirebaseStatus::Faulted},
  };
  for (const auto& [settings, expected, why] : cases) {
    SCOPED_TRACE(ToText(settings.failure));
    Relaunch();
    // Otherwise a message logged by an earlier case could satisfy the checks of this one.
    Log::Clear();
    Platform().remote = settings;
    // Has to follow the assignment above, which replaces the offered values along with the other
    // settings.
    Offer(R"({"totalCarRace": 7})");
    std::vector<FirebaseStatus> heard;
    Finish(FirebaseRemote::Init());
    Finish(FirebaseManager::DoFetchRemoteData([&](FirebaseStatus status) { heard.push_back(status); }, 12,
                                              2.5f));
    // Carries the clock past 3 seconds, so that late answers arrive and would show up as a second
    // callback.
    RunSeconds(1.f);

    EXPECT_THAT(heard, ElementsAre(expected));
    // A fetch that the defaults never allowed sends nothing, and a failure after the time-out repeats it.
    const bool refused =
        settings.failure == Failure::DefaultsFail || settings.failure == Failure::DefaultsNeverAnswer;
    const bool failsLate = settings.failure == Failure::Error && settings.delay > 2.5f;
    const std::string reported = "dofetchremotedata_" + ToLower(ToText(expected));
    // An error after 3 seconds is counted twice, at the time-out and on arrival. A late success
    // adds no second event.
    EXPECT_EQ(std::ranges::count(Sink().EventNames(), reported), refused ? 0 : failsLate ? 2 : 1);
    // The offered 7 must not become readable in any case, not even where the download completed
    // and activation was what failed.
    EXPECT_NE(FirebaseManager::RemoteGetValueInt("totalCarRace", 0), 7);
    // Relies on the order of the enum: every value from ActivationFails onwards counts as a
    // completed download, so a new failure placed there would too.
    const bool fetched = settings.failure == Failure::None || settings.failure >= Failure::ActivationFails;
    EXPECT_EQ(Logged("Fetch completed successfully!"), fetched);
    if (!why.empty()) {
      EXPECT_TRUE(Logged(why)) << why;
    }
  }
}

TEST_F(RemoteConfigTest, OfflineNothingIsFetched) {
  Platform().network = platform::Reachability::None;
  Fetch();
  // The attempt ends after the connection check, with no event for fetching.
  EXPECT_THAT(Sink().EventNames(), ElementsAre("dofetchremotedata_checking", "dofetchremotedata_nointernet"));
}

}  // namespace
}  // namespace ks::services
