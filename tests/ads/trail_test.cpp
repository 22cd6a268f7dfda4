// What a request leaves in the log. Support reads these lines in players' logs and searches the code for
// them, so each must come out whole, at its level, on the branch that was really taken.
#include "ads/ads_test.h"

namespace ks::ads {
namespace {

using enum AdMediation;
using Lines = std::vector<std::string>;

// The arrange step runs before Start. Where isStarted is false, Start is left out, so consent was
// never gathered and the request meets a network that may not be asked yet.
struct TrailCase {
  const char* name;
  void (*arrange)();
  bool isVideo;
  Lines expected;  ///< Each line is its level's letter and its text.
  bool isStarted = true;
};

platform::LocalAdSettings& Ads() { return platform::LocalPlatform::Current().settings.ads; }
// The arrange functions stand outside the fixture and cannot use its own Config.
data::GameConfig& Config() { return AdsManager::GameConfig(); }
// Puts AdMob second without loading anything for it. The first network has no ad of its own to
// show, so the request reaches the branch that starts AdMob as a backup, if the configuration
// allows that.
template <AdMediation first>
void ListedFirst() {
  AdsSettings::Instance().adsNetWork = {first, ADMOB};
}
// Adds loaded AdMob ads to the order above, so the request falls back and shows one instead of
// starting a load.
template <AdMediation first>
void BehindPlaceholder() {
  ListedFirst<first>();
  AdsManager::ADMOB()->InterInit();
  AdsManager::ADMOB()->RewardInit();
}
void NothingLoads() { Ads().failure = Failure::NoFill; }
// With the backup switched off, the trail goes straight to the next try. NothingLoads alone leaves
// it on and gets one more line, about starting rewarded interstitials.
void NothingLoadsNorBacksUp() {
  NothingLoads();
  Config().adUseBackupRewardInter = false;
}

// The lines are compared whole, so the spelling AVAIABLE, the spaces and the dashes all count.
// Changing a message in the manager means changing it here as well. The networks do not word
// things alike: MaxStartsAdmob ends with IS LOADING where IronStartsAdmob ends with Try call show
// again.
const TrailCase kTrails[] = {
    {"AdmobShows", [] {}, false, {"W [AdsManager] ShowInterstitial ADMOB show"}},
    {"AdmobShowsVideo", [] {}, true, {"W [AdsManager] ShowVideoReward ADMOB Show"}},
    {"AdmobHasNothing",
     NothingLoadsNorBacksUp,
     false,
     {"W [AdsManager] ShowInterstitial ADMOB --> NOT AVAIABLE --> Try call show again"}},
    {"AdmobStartsRewardedInterstitials",
     NothingLoads,
     false,
     {"W [AdsManager] ShowInterstitial ADMOB --> NOT AVAIABLE --> ADMOB Init Reward Inter",
      "W [AdsManager] ShowInterstitial ADMOB --> NOT AVAIABLE --> Try call show again"}},
    {"AdmobStartsRewardedInterstitialsForVideo",
     NothingLoads,
     true,
     {"W [AdsManager] ShowVideoReward ADMOB --> NOT AVAIABLE --> ADMOB Init Reward Inter",
      "W [AdsManager] ShowVideoReward ADMOB --> NOT AVAIABLE --> Try call show again"}},
    {"Offline",
     [] { platform::LocalPlatform::Current().settings.network = platform::Reachability::None; },
     true,
     {"W [AdsManager] ShowVideoReward ADMOB --> NOT AVAIABLE --> ADMOB Init Reward Inter",
      "W [AdsManager] ShowVideoReward ADMOB --> NOT AVAIABLE --> Try call show again"}},
    {"NoConsentYet",
     [] {},
     false,
     {"W [AdsManager] ShowInterstitial ADMOB --> CanRequestAds: FALSE --> RESET",
      "W [AdsManager] ShowInterstitial ADMOB --> NOT AVAIABLE --> Try call show again"},
     false},
    {"NoConsentYetForVideo",
     ListedFirst<MAX>,
     true,
     {"W [AdsManager] ShowVideoReward MAX --> ADMOB --> CanRequestAds: FALSE --> RESET",
      "W [AdsManager] ShowVideoReward MAX --> NOT AVAIABLE --> Try call show again"},
     false},
    {"IronFallsBack",
     BehindPlaceholder<IRON>,
     false,
     {"W [AdsManager] ShowInterstitial IRON --> ADMOB Show Inter"}},
    {"IronFallsBackForVideo",
     BehindPlaceholder<IRON>,
     true,
     {"W [AdsManager] ShowVideoReward IRON --> ADMOB"}},
    {"MaxFallsBack", BehindPlaceholder<MAX>, false, {"W [AdsManager] ShowInterstitial MAX --> ADMOB Show"}},
    {"MaxFallsBackForVideo", BehindPlaceholder<MAX>, true, {"W [AdsManager] ShowVideoReward MAX --> ADMOB"}},
    {"IronStartsAdmob",
     [] { ListedFirst<IRON>(), Config().adUseBackup = true; },
     false,
     {"W [AdsManager] ShowInterstitial IRON --> NOT AVAIABLE --> ADMOB Init Inter",
      "W [AdsManager] ShowInterstitial IRON --> NOT AVAIABLE --> Try call show again"}},
    {"IronStartsAdmobForVideo",
     [] { ListedFirst<IRON>(), Config().adUseBackup = true; },
     true,
     {"W [AdsManager] ShowVideoReward IRON --> NOT AVAIABLE --> ADMOB Init Reward",
      "W [AdsManager] ShowVideoReward IRON --> NOT AVAIABLE --> Try call show again"}},
    {"IronStartsRewardedInterstitials",
     [] { ListedFirst<IRON>(), Config().adUseBackupRewardInter = true; },
     false,
     {"W [AdsManager] ShowInterstitial IRON --> NOT AVAIABLE --> ADMOB Init InterReward",
      "W [AdsManager] ShowInterstitial IRON --> NOT AVAIABLE --> Try call show again"}},
    {"MaxStartsAdmob",
     [] { ListedFirst<MAX>(), Config().adUseBackup = true; },
     false,
     {"W [AdsManager] ShowInterstitial MAX --> NOT AVAIABLE --> ADMOB Init Inter",
      "W [AdsManager] ShowInterstitial MAX Inter --> IS LOADING"}},
    {"MaxStartsRewardedInterstitials",
     [] { ListedFirst<MAX>(), Config().adUseBackupRewardInter = true; },
     true,
     {"W [AdsManager] ShowVideoReward MAX --> NOT AVAIABLE --> ADMOB Init Reward Inter",
      "W [AdsManager] ShowVideoReward MAX --> NOT AVAIABLE --> Try call show again"}},
    {"RewardedInterstitial",
     [] {
       NothingLoads();
       // The unit's own setting lifts the general failure for it, so the rewarded interstitial is
       // the one ad left to show.
       Ads().units["ri1"] = Failure::None;
       AdsManager::ADMOB()->RewardInterInit();
     },
     true,
     {"W [AdsManager] ShowVideoReward ADMOB --> ADMOB RewardInter"}},
    {"Conversion",
     [] {
       // Rewarded ads still fill, which gives the conversion something to show.
       Ads().formats[platform::AdFormat::Interstitial] = Failure::NoFill;
       Config().forceInterToReward = true;
     },
     false,
     {"W [AdsManager] ShowInterstitial ADMOB Inter --> ADMOB Reward"}},
    {"NoNetworks",
     [] { AdsSettings::Instance().adsNetWork.clear(); },
     false,
     {"E [AdsManager] ShowInterstitial Show --> NOT AVAIABLE ------------------------------"}},
    {"NoNetworksForVideo",
     [] { AdsSettings::Instance().adsNetWork.clear(); },
     true,
     {"E [AdsManager] ShowVideoReward --> NOT AVAIABLE ------------------------------"}},
};

/// The chain's own lines: not the summary that opens every request, which says what was ready.
Lines ChainTrail() {
  // Log::Recent is walked in order, so the trail also fixes the sequence of the lines and not just
  // their presence.
  Lines trail;
  for (const LogLine& line : Log::Recent()) {
    const bool isRequest = line.text.starts_with("[AdsManager] ShowInterstitial ") ||
                           line.text.starts_with("[AdsManager] ShowVideoReward ");
    // The summary is told apart by its LastAdEvent field. The ks:: is needed because ads_test.h
    // brings testing::Contains into ks::ads, where it would hide the text function.
    if (!isRequest || ks::Contains(line.text, " LastAdEvent ")) continue;
    // The level serves as an index into the three letters, so level 1 gives W. This relies on the
    // levels being numbered 0 to 2 in the order info, warning, error; a new or moved level needs a
    // change here.
    trail.push_back(fmt::format("{} {}", "IWE"[static_cast<int>(line.level)], line.text));
  }
  return trail;
}

class TrailTest : public AdsTest, public testing::WithParamInterface<TrailCase> {};

TEST_P(TrailTest, NamesTheBranchTaken) {
  const TrailCase& request = GetParam();
  request.arrange();
  if (request.isStarted) Start();
  // Cleared after Start, so that nothing written during the initialisation gets into the trail.
  Log::Clear();
  if (request.isVideo) {
    AdsManager::ShowVideoReward(Listener());
  } else {
    // Conversions count interstitials; forced, so that the pace does not refuse first.
    if (Config().forceInterToReward) AdsManager::TotalInterSuccess = 0;
    AdsManager::ShowInterstitial(Listener(), "", "", true);
  }
  RunSeconds(1.f);
  EXPECT_EQ(ChainTrail(), request.expected);
}

INSTANTIATE_TEST_SUITE_P(Ads, TrailTest, testing::ValuesIn(kTrails),
                         [](const auto& each) { return each.param.name; });

TEST_F(AdsTest, TheGateSaysWhyItIsShut) {
  Start();
  Log::Clear();
  AdsManager::ShowInterstitial(Listener(), "", "", false);
  // No frame has run since the call, so the refusal must come at once.
  EXPECT_EQ(answers, Lines{"ShowNotTime Inter"});
  // The text stops before the play time, which changes from run to run. The next check makes sure
  // that the other reason for a shut gate is not given as well.
  EXPECT_EQ(CountLogged("[AdsManager] ----------------> timePlayToShowAds: False - totalTimePlay: "), 1);
  EXPECT_EQ(CountLogged("[AdsManager] ----------------> isTimeToShowAdOpen:  "), 0);
}

/// The adapter's own lines are written only while the debug mode is on.
TEST_F(AdsTest, AFormatWithoutUnitsSaysSoAndStops) {
  // Emptied before Start, so that the initialisation finds no units either and leaves the statuses
  // at None, as the lines below expect.
  AdsSettings::Instance().ADMOB_Android.rewardIds.clear();
  AdsSettings::Instance().ADMOB_Android.interIds.clear();
  AdsSettings::Instance().ADMOB_Android.rewardInterIds.clear();
  Start();
  // Switched on only after Start, and the log is cleared next, so each line counted below stems
  // from the three calls made here.
  AdsManager::instance->isDebug = true;
  Log::Clear();
  AdmobHelper& admob = *AdsManager::ADMOB();
  admob.RewardLoad();
  admob.InterLoad();
  admob.RewardInterInit();
  for (const char* line : {
           "ADMOB RewardLoad: Status: None",
           "ADMOB RewardedAd Load:  Settings.useAdmobTestAdUnitId: False",
           "ADMOB RewardedAd UnitId NULL or Empty --> return",
           "ADMOB InterLoad: Status: None",
           "ADMOB InterstitialAd Load:  Settings.useAdmobTestAdUnitId: False",
           "ADMOB InterstitialAd UnitId NULL or Empty --> return",
           "ADMOB ReInterLoad: Status: None",
           "ADMOB RewardedInterstitialAd UnitId NULL or Empty --> return",
       }) {
    // Exactly one: a missing line and a repeated load both fail, and the message names the line
    // concerned.
    EXPECT_EQ(CountLogged(line), 1) << line;
  }
  // A load that stops for want of a unit must not leave a loading status behind.
  EXPECT_EQ(admob.StatusReward(), AdEvent::None) << "nothing was asked for";
}

TEST_F(AdsTest, AFailedLoadNamesTheUnitAndTheNextTry) {
  Platform().ads.failure = Failure::NoFill;
  Start();
  AdsManager::instance->isDebug = true;
  Log::Clear();
  AdmobHelper& admob = *AdsManager::ADMOB();
  // Start has already had a failed load. Setting the status back to None lets the next call ask
  // for an ad at once instead of depending on what that failure left.
  admob.SetStatusReward(AdEvent::None);
  admob.RewardLoad();
  EXPECT_EQ(CountLogged("ADMOB RewardedAd is loading --> return"), 0);
  // No frame has passed since the first call, so its load is still open and this one is turned
  // away.
  admob.RewardLoad();
  EXPECT_EQ(CountLogged("ADMOB RewardedAd is loading --> return"), 1);
  // Time for the one open load to fail, but not for a retry to fail as well, which would raise the
  // counts below to two.
  RunSeconds(1.f);
  EXPECT_EQ(CountLogged(" re-trying in "), 1);
  EXPECT_EQ(CountLogged("ADMOB RewardOnLoadFailed Error: "), 1);
  EXPECT_EQ(CountLogged(" adRewardUnitIdIndex: "), 1);
}

}  // namespace
}  // namespace ks::ads
