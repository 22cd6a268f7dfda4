/*
 * Drives scene swapping, the splash screen and the game manager over four registered scenes.
 * `main` is loaded first and stays underneath, while SceneHelper puts one other scene on top and
 * swaps it. Loads finish over time, so each request is followed by simulated seconds before the
 * active scene is read. The GameManager tests work through GameStateManager: a change of state
 * makes the manager pick and load a scene.
 */
#include "ads/adapters/admob_helper.h"
#include "ads/adapters/iron_helper.h"
#include "ads/adapters/max_helper.h"
#include "ads/ads_manager.h"
#include "flow/game_manager.h"
#include "flow/scenes/scene_helper.h"
#include "flow/splash/ads_splash.h"
#include "flow/splash/splash_screen.h"
#include "support/game_data_test.h"

namespace ks::flow {
namespace {

using foundation::GameState;
using foundation::GameStateManager;

class ScenesTest : public test::GameDataTest {
 protected:
  ScenesTest() {
    for (int index = 1; const char* name : {"main", "idle", "north", "south"})
      Scenes::Register({index++, name, {}});
    Scenes::LoadNow("main");
    Spawn<SceneHelper>();
  }

  // The result stays empty if no answer comes within 1.5 seconds, so comparing it with true or
  // false also catches a load that never reports.
  std::optional<bool> Swap(const std::string& name) {
    std::optional<bool> result;
    SceneHelper::LoadScene(name, [&result](bool success) { result = success; });
    RunSeconds(1.5f);
    return result;
  }

  GameManager& SpawnManager(std::vector<std::string> playScenes) {
    const auto settings = std::make_shared<ads::AdsSettings>();
    // With no ad networks listed and ads marked as removed, the manager's tests run without ads.
    // Both are set before AdsManager is spawned.
    settings->adsNetWork.clear();
    ads::AdsManager::SetSettingsAds(settings);
    User().SetIsRemovedAds(true);
    Spawn<ads::AdsManager>([](ads::AdsManager& manager) {
      manager.iron = manager.GetNode().Add<ads::IronHelper>();
      manager.max = manager.GetNode().Add<ads::MaxHelper>();
      manager.admob = manager.GetNode().Add<ads::AdmobHelper>();
    });
    auto& manager = Spawn<GameManager>();
    manager.idleScene = "idle";
    manager.playScenes = std::move(playScenes);
    RunFrames();
    return manager;
  }
};

TEST_F(ScenesTest, SwapsTheSecondSceneAndReportsTheOutcome) {
  int completed = 0;
  SceneHelper::OnLoadSceneCompleted->Add([&completed] { ++completed; });
  EXPECT_EQ(Swap("north"), true);
  EXPECT_EQ(Swap("idle"), true);
  // `idle` has replaced `north`, and `main` is the other one.
  EXPECT_EQ(Scenes::Count(), 2);
  EXPECT_EQ(Scenes::Active().name, "idle");
  EXPECT_TRUE(SceneHelper::IsLoaded());

  EXPECT_EQ(Swap("nowhere"), false);
  // The failed load answers its own callback but does not raise the shared event, so the count
  // stays at 2.
  EXPECT_EQ(completed, 2);
}

TEST_F(ScenesTest, UnloadingGoesBackToTheFirstScene) {
  Swap("north");
  SceneHelper::Unload(5);
  // The first scene becomes active at once, while the second is still loaded and counted.
  EXPECT_EQ(Scenes::Active().name, "main");
  EXPECT_EQ(Scenes::Count(), 2);
  SceneHelper::Unload(1);
  RunSeconds(1.f);
  EXPECT_EQ(Scenes::Count(), 1);
}

TEST_F(ScenesTest, APlainSplashHoldsItsSceneBackForItsTime) {
  RunSeconds(3.f);
  Spawn<SplashScreen>([](SplashScreen& splash) {
    splash.loadMode = LoadSceneMode::Additive;
    splash.loadSceneName = "north";
  });
  // The scene must arrive between 2.4 and 2.6 seconds after the splash appears.
  RunSeconds(2.4f);
  EXPECT_EQ(Scenes::Active().name, "main");
  RunSeconds(0.2f);
  EXPECT_EQ(Scenes::Active().name, "north");
}

TEST_F(ScenesTest, PlayScenesAreTakenInTurnOnceTheSplashHasGone) {
  const GameManager& manager = SpawnManager({"north", "south"});
  GameStateManager::Init();
  // While the splash still shows, entering Init takes no scene from the list.
  EXPECT_EQ(manager.playSceneIndex, 0);

  AdsSplash::IsShowing = false;
  for (const char* expected : {"north", "south", "north"}) {
    // Leaves Init first, so that the next Init() is a real change of state. The third round wraps
    // back to the start of the list.
    GameStateManager::Ready();
    GameStateManager::Init();
    RunSeconds(2.f);
    EXPECT_EQ(Scenes::Active().name, expected);
  }
}

TEST_F(ScenesTest, AFailedPlaySceneLeadsToTheGarageOnce) {
  SpawnManager({"nowhere"});
  AdsSplash::IsShowing = false;
  GameStateManager::Init();
  RunSeconds(4.f);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Main);
  EXPECT_EQ(Scenes::Active().name, "idle");
  // The log is counted to show that the fallback scene is loaded a single time.
  EXPECT_EQ(CountLogged("OnSceneLoaded: idle"), 1);
}

TEST_F(ScenesTest, TheFrameRateFollowsTheQualityTier) {
  SpawnManager({"north"});
  using device::Quality;
  // Raises the quality event by hand, and the frame cap has to follow without a frame being run.
  // An unknown tier gets the lowest cap, 45.
  for (const auto& [quality, rate] :
       {std::pair(Quality::Ultra, 120), {Quality::High, 90}, {Quality::Normal, 60}, {Quality::Unknown, 45}}) {
    (*device::QualityManager::OnQualityChanged)(quality);
    EXPECT_EQ(Time::FrameCap(), rate);
  }
}

}  // namespace
}  // namespace ks::flow
