/*
 * Takes the hub through its life, from refusing to save before a load to relaunches, stage
 * variants and version checks, and looks at what this does to the profile, the run counts and the
 * level events. UnloadedHubTest starts on the bare engine and spawns the hub itself, while
 * DataManagerTest begins with a loaded one. Relaunch() ends one launch and starts the next, so a
 * value checked after it has been through the save.
 */
#include <gmock/gmock.h>

#include "data/analytics_seam.h"
#include "foundation/state/game_state_manager.h"
#include "support/game_data_test.h"

namespace ks::data {
namespace {

using foundation::GameStateManager;
using testing::ElementsAre;

using UnloadedHubTest = test::EngineTest;
using DataManagerTest = test::GameDataTest;

TEST_F(UnloadedHubTest, RefusesToSaveUntilItHasLoadedOnStart) {
  DataManager::Save();
  EXPECT_TRUE(Logged("DataManager NULL"));
  // Until a frame has run, the hub exists but has not loaded. Saving is then refused for a second
  // reason, and the accessors below give their answers for missing data.
  DataManager& hub = Spawn<DataManager>([](DataManager& made) { ReadAuthoredData(made); });
  int notices = 0;
  DataManager::OnLoaded->Add([&] { ++notices; });
  DataManager::Save();
  EXPECT_TRUE(Logged("DataManager IsLoaded: False"));
  EXPECT_FALSE(DataManager::UserData());
  EXPECT_TRUE(DataManager::InReview());
  EXPECT_EQ(DataManager::SoftCurrencyByReward(), 500);

  // The frames load the first hub and remove the second, whose Ref turns false. The explicit load
  // further down brings the notices to two.
  const Ref<DataManager> second = Spawn<DataManager>();
  RunFrames();
  EXPECT_FALSE(second);
  const Ref<VehicleDatas> bikes = DataManager::VehicleDatas();
  hub.StartRoutine(DataManager::DOLoad());
  EXPECT_EQ(notices, 2);
  EXPECT_TRUE(bikes) << "a second load must not replace the live data";
}

TEST_F(DataManagerTest, APlayerIsNewUntilAnotherBuildRuns) {
  EXPECT_TRUE(User().isFirstTime && User().IsNew());
  EXPECT_EQ(User().name, "YOU");
  EXPECT_EQ(User().nitro, 1);
  Relaunch();
  EXPECT_TRUE(!User().isFirstTime && User().IsNew());
  // The new build number is set while the hub is being made, before it loads, so the profile meets
  // a version other than the one it was installed with.
  Relaunch([](DataManager& hub) { hub.bundleVersion = 77; });
  EXPECT_FALSE(User().IsNew());
  EXPECT_EQ(User().VersionCurrent(), 77);
}

TEST_F(DataManagerTest, EveryLaunchStartsInTheCityAndLocksThePacks) {
  Stages().SetCurrentLevel(Stages().list[2].levels[1]);
  DataManager::ItemPackDatas()->list[1].Grant();
  DataManager::ItemPackDatas()->list[1].isOwnerPay = 2;
  Relaunch();
  EXPECT_EQ(Stages().CurrentLevel()->mode, GameMode::Free);
  // Ownership of a pack is dropped at launch, but the 2 already paid towards it is kept.
  EXPECT_FALSE(DataManager::ItemPackDatas()->list[1].isOwner);
  EXPECT_EQ(DataManager::ItemPackDatas()->list[1].isOwnerPay, 2);
}

TEST_F(DataManagerTest, CountsRunsAndReportsLevels) {
  std::vector<std::string> events;
  AnalyticsSeam::onLevelEvent->Add([&](const LevelEvent& event) {
    // The event's kind is an index into the text, so 0 prints S, 1 prints E and 2 prints U.
    events.push_back(
        fmt::format("{} {} {}", "SEU"[static_cast<int>(event.kind)], event.levelNumber, event.levelNameOrId));
  });
  StageLevel& level = Stages().list[1].levels[1];
  Stages().SetCurrentLevel(level);

  GameStateManager::Ready();
  GameStateManager::Play();
  GameStateManager::Complete();
  GameStateManager::Ready();
  GameStateManager::Main();  // Giving up at the count-down still counts as a play.
  GameStateManager::Ready();
  GameStateManager::GameOver();

  // Three calls of Ready() give one start, one end, two plays and one win. The numbers in the
  // events are one above the list index, so levels[1] is reported as 2.
  EXPECT_THAT(events, ElementsAre("S 2 " + level.name, "U 1 " + Bikes().list[0].id, "E 2 " + level.name));
  EXPECT_EQ(User().TotalPlay(), 2);
  EXPECT_EQ(User().totalWin, 1);
}

TEST_F(DataManagerTest, AVariantOfTheStagesTakesOverTheSavedProgress) {
  Stages().list[1].levels[0].currentRank = 1;
  DataManager::Save();
  // The variant is copied from the authored stages and not from the live ones. Its unlocked second
  // level therefore shows that the rank saved for the first has been applied to it.
  Hub().stageDatas_B = std::make_shared<StageDatas>(*Hub().assets.stageDatas);
  Hub().stageDatas_B->list[1].name = "Variant";

  DataManager::ForceLevelVarial("B");
  EXPECT_EQ(Stages().list[1].name, "Variant");
  EXPECT_TRUE(Stages().list[1].levels[1].isUnlocked);
  DataManager::ForceLevelVarial("A");
  EXPECT_NE(Stages().list[1].name, "Variant");
}

TEST_F(DataManagerTest, KnowsReviewAndForcedUpdates) {
  Hub().bundleVersion = 7;
  EXPECT_FALSE(DataManager::InReview());
  Config().bundleVersion = 5;
  // A configuration at 5 behind a hub at 7 marks the build as in review.
  EXPECT_TRUE(DataManager::InReview());
  EXPECT_TRUE(Logged("!!! -------- GameConfig.bundleVersion: 5 - 7 !!!"));

  const_cast<EngineSettings&>(Engine::Settings()).version = "1.9.0";
  struct Case {
    const char* forced;
    bool inAppUpdate, expected, isError;
  };
  // Each forced version is weighed against 1.9.0, part by part as numbers: 1.10 is newer because
  // 10 is above 9, though as text it would sort lower, and 1.9 counts as equal. A version without
  // a dot or with a letter forces nothing, and is logged as an error when inAppUpdate is on.
  for (const Case& test : {Case{"0.0.0", true, false, false},
                           {"1.10", true, true, false},
                           {"1.9", true, false, false},
                           {"2.0", false, true, false},
                           {"12", false, false, false},
                           {"12", true, false, true},
                           {"2.x", true, false, true}}) {
    // Cleared for each case, so that the error count belongs to that case alone.
    Log::Clear();
    Config().forceVersion = test.forced;
    Config().inAppUpdate = test.inAppUpdate;
    EXPECT_EQ(DataManager::IsForceUpdate(), test.expected) << test.forced;
    EXPECT_EQ(Log::ErrorCount() > 0, test.isError) << test.forced;
  }
}

TEST_F(DataManagerTest, AVideoPaysMoreForEachAdUpToFiveTimes) {
  // Ten ads pay half as much again as the base of 500, and 200 ads stop at five times the base.
  for (const auto& [ads, cash] : {std::pair{0, 500}, {10, 750}, {200, 2500}}) {
    User().SetAdRewarded(ads);
    EXPECT_EQ(DataManager::SoftCurrencyByReward(), cash);
  }
}

TEST_F(DataManagerTest, UnlockAllLastsAcrossALaunch) {
  Hub().UnlockAll();
  Relaunch();
  EXPECT_EQ(CurrencyManager::TotalSoft(), 900000);
  EXPECT_EQ(CurrencyManager::TotalHard(), 9000);
  EXPECT_FALSE(Bikes().GetNotUnlocked(false));
  EXPECT_TRUE(Stages().list[1].levels.back().isUnlocked);
}

TEST_F(DataManagerTest, ThePlayersRaceEntryFollowsTheProfile) {
  EXPECT_TRUE(DataManager::FakeInfo()->isPlayer);
  EXPECT_EQ(DataManager::FakeInfo()->name, "YOU");
  DataManager::FakeInfo()->countryCode = "PT";
  // The edited entry is handed back here, and this is the call after which the profile is expected
  // to have the new country.
  DataManager::SetFakeInfo(DataManager::FakeInfo());
  EXPECT_EQ(User().countryCode, "PT");
}

}  // namespace
}  // namespace ks::data
