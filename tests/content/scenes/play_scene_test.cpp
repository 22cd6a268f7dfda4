/*
 * Launches the whole game and plays short runs in it, from a request in free ride through the
 * start count to the result and back. CountDownMission stops at Ready and BeginMission at Play. A
 * test then ends the run with WaitComplete or leaves it with Main, and Next leads from a result
 * back to free ride. A listener added after the launch keeps the last mission result. Other tests
 * follow nitro and cash into the profile and check that the scenes fill the signals and hooks the
 * lower layers rely on.
 */
#include "bike/camera/camera_controller.h"
#include "bike/camera/camera_input.h"
#include "bike/looks/player_custom_listenner.h"
#include "content/scenes/scenes.h"
#include "data/analytics_seam.h"
#include "data/bikes/bike_looks.h"
#include "data/hub/data_manager.h"
#include "data/profile/fake_player.h"
#include "device/audio/music_manager.h"
#include "device/slow_motion.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "flow/gameplay/gameplay_controller.h"
#include "flow/gameplay/player.h"
#include "flow/input/player_input_controller.h"
#include "hud/boosters/ui_booster_button.h"
#include "hud/run_seam.h"
#include "platform/local/ad_look.h"
#include "support/whole_game_test.h"
#include "world/missions/mission_controller.h"
#include "world/missions/mission_data_component.h"
#include "world/seams/gameplay_seam.h"
#include "world/seams/notification_seam.h"

namespace ks::flow {
namespace {

using data::DataManager;
using foundation::GameMode;
using foundation::GameState;
using foundation::GameStateManager;
using foundation::GPState;
using foundation::MissionStatus;
using foundation::MissionType;
using Result = world::TimeLimitedMission::MissionResult;

/// The real game, launched offline, in free ride.
class PlaySceneTest : public test::WholeGameTest {
 protected:
  void SetUp() override {
    // Asserted here and not in a constructor, because a fatal check needs a function that returns
    // void.
    ASSERT_TRUE(Launch());
    GameStateManager::OnGameStateChanged->Add([this](GameState, GameState, const foundation::Payload& data) {
      // The pointer form of any_cast gives null for another payload, so states that carry no
      // result leave the last one in place.
      if (const auto* result = std::any_cast<Result>(&data)) lastResult = *result;
    });
  }

  static GameplayController& Controller() { return **GameplayController::instance; }
  static world::Rider& Rider() { return *Controller().player->currentController; }

  static void Press(const std::string& key) {
    Input::Post(KeyEvent{key, true});
    Input::Post(KeyEvent{key, false});
  }

  /// A run on a level with nothing in it, from its request to the start count.
  [[nodiscard]] bool CountDownMission(MissionType type = MissionType::Stunt) {
    const auto mission = std::make_shared<world::TimeLimitedMission>(type, Rider(), 60.f, "Test");
    mission->levelTemplate =
        MakeTemplate("Level", [](Node& root) { root.Add<world::MissionDataComponent>(); });
    GameplayController::RequestMission(mission);
    return Reach(GameState::Ready);
  }
  [[nodiscard]] bool BeginMission(MissionType type = MissionType::Stunt) {
    return CountDownMission(type) && Reach(GameState::Play);
  }

  Result lastResult;
};

TEST_F(PlaySceneTest, AKeyRunsItsHandlerOnceAndOnlyAnAcceptedNitroPressCosts) {
  int changes = 0;
  PlayerInputController::OnChangeCamera->Add([&changes] { ++changes; });
  (*PlayerInputController::OnGetNitroByAds)(2);
  // Read after the two charges were granted, so a press that costs nothing was refused for another
  // reason than an empty stock.
  const int stock = DataManager::UserData()->nitro;

  Press("C");
  Press("F");
  // This press falls into the same frame as the one before, and the next follows ten frames later.
  // Neither may cost anything, so three presses spend one charge.
  Press("F");
  RunFrames(10);
  Press("F");
  RunFrames();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(DataManager::UserData()->nitro, stock - 1);
  EXPECT_EQ(Rider().VehicleStats().BoostAmount(), stock - 1);
}

TEST_F(PlaySceneTest, NitroPressedDuringTheStartCountIsNeitherSpentNorSavedForGo) {
  (*PlayerInputController::OnGetNitroByAds)(2);
  const int stock = DataManager::UserData()->nitro;
  ASSERT_TRUE(CountDownMission());
  RunFrames();
  const Ref<Node> button = Scenes::FindNode("Nitro");
  ASSERT_TRUE(button);

  // The key, and the trigger that the control panel gave the on-screen button.
  Press("F");
  RunFrames();
  button->Get<hud::UIBoosterButton>()->BoosterActiveTrigger();
  ASSERT_TRUE(Reach(GameState::Play));
  // Ten frames of play give a press that was kept back during the count the time to show up.
  RunFrames(10);
  EXPECT_EQ(DataManager::UserData()->nitro, stock);
  EXPECT_FALSE(Rider().VehicleStats().isActiveBooster);

  // The same key works now, so it was the start count that refused the earlier press.
  Press("F");
  RunFrames(10);
  EXPECT_EQ(DataManager::UserData()->nitro, stock - 1);
  EXPECT_TRUE(Rider().VehicleStats().isActiveBooster);
}

TEST_F(PlaySceneTest, CashIsPaidInOneSumAlsoWhenTheTimerLandsOnZero) {
  const int before = Cash();
  // A quarter of a second is exact in binary, so a timer counted down in such steps can meet 0
  // itself and not a small remainder beside it.
  frameTime = 0.25f;
  GameplayController::AddSoft(10);
  RunFrames();
  GameplayController::AddSoft(20);
  RunFrames();
  // Two frames have passed since the first sum and nothing is paid yet. The third frame pays 10 +
  // 20 = 30 together.
  EXPECT_EQ(Cash(), before);
  RunFrames();
  EXPECT_EQ(Cash(), before + 30);

  GameplayController::AddSoft(5);
  // Leaving for the garage pays the waiting 5 at once: no frame runs before the check, and 30 + 5
  // makes 35.
  GameStateManager::Main();
  EXPECT_EQ(Cash(), before + 35);
}

TEST_F(PlaySceneTest, WhatCannotBeDoneIsIgnored) {
  DataManager::StageDatas()->GetStage(GameMode::JumpCrash)->CurrentLevel()->missions.clear();
  for (const GameMode mode : {GameMode::Free, GameMode::Parking, GameMode::JumpCrash})
    GameplayController::RequestMission(mode, Rider());
  (*PlayerInputController::SkipMisson)();
  // Rider() dereferences this pointer, so the requests that need a rider have to come before this
  // line.
  Controller().player->currentController = nullptr;
  Input::Post(KeyEvent{"Y", true});
  // Gives a request that got through after all the time to change the state before it is checked.
  RunSeconds(7.f);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
  EXPECT_EQ(GameplayController::State(), GPState::FreeRun);
}

TEST_F(PlaySceneTest, ThirdPlaceWinsFourthLosesAndNextLeadsBackToFreeRide) {
  struct Case {
    // Counts from 0, so 2 is third place and 3 is fourth.
    int rank;
    foundation::Payload payload;
    GameState state;
    MissionStatus status;
  };
  // The rank decides, not the payload: Finished ends as Completed for rank 2 but as InCompleted
  // for rank 3, where an empty payload gives the same.
  for (const Case& run :
       {Case{2, MissionStatus::Finished, GameState::Complete, MissionStatus::Completed},
        Case{3, {}, GameState::GameOver, MissionStatus::InCompleted},
        Case{3, MissionStatus::Finished, GameState::GameOver, MissionStatus::InCompleted}}) {
    // Each round starts from the free ride that the previous Next restored, so anything left over
    // from one run would upset the following one.
    ASSERT_TRUE(BeginMission());
    EXPECT_EQ(GameplayController::State(), GPState::DoingMission);
    Rider().VehicleStats().missionStats.SetOrder(run.rank);
    GameStateManager::WaitComplete(run.payload);
    ASSERT_TRUE(Reach(run.state));
    EXPECT_EQ(lastResult.status, run.status);

    GameStateManager::Next();
    RunSeconds(1.f);
    EXPECT_EQ(GameplayController::State(), GPState::FreeRun);
    EXPECT_EQ(Rider().State(), bike::CharacterState::Running);
    // The final shot has to end with the run, or free ride would go on under the cinematic camera.
    EXPECT_NE(bike::CameraController::instance->Mode(), bike::CameraController::CameraMode::Cinematic);
    EXPECT_FALSE(Scenes::FindNode("Level"));
  }
}

TEST_F(PlaySceneTest, ThePlayersOwnPassengerIsBackAfterADelivery) {
  auto& looks = *Rider().MObject().Get<bike::PlayerCustomListenner>();
  looks.OnCharacterFriendChanged(DataManager::CharacterFriendDatas()->GetById("pip"));
  // Gives the chosen passenger time to appear on the spot before its node is taken.
  RunFrames(2);
  // The same Ref is checked during and after the delivery, so the passenger has to be hidden and
  // shown again, not destroyed and replaced.
  const Ref<Node> passenger = looks.friendCharacterSpot->Child(0);
  ASSERT_TRUE(BeginMission(MissionType::Grab));
  EXPECT_FALSE(passenger->IsActive());

  GameStateManager::WaitComplete();
  ASSERT_TRUE(Reach(GameState::Complete));
  GameStateManager::Next();
  RunSeconds(1.f);
  EXPECT_TRUE(passenger->IsActive());
}

TEST_F(PlaySceneTest, LeavingForTheGarageDropsAResultThatIsOnItsWay) {
  ASSERT_TRUE(BeginMission());
  GameStateManager::WaitComplete();
  // Stops just short of the moment when the result is due, and the three seconds after Main go
  // past it. A result that was not dropped would pull the game out of Main.
  RunSeconds(1.9f);
  GameStateManager::Main();
  RunSeconds(3.f);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Main);
  EXPECT_EQ(Scenes::Active().name, content::kIdleScene);
}

TEST_F(PlaySceneTest, LeavingForTheGarageDropsARestart) {
  GameplayController::RequestMission(GameMode::Stunt, Rider());
  GameStateManager::Restart();
  // The restart is still under way at 0.4 s. If Main did not drop it, it would bring the run back
  // during the wait that follows.
  RunSeconds(0.4f);
  GameStateManager::Main();
  RunSeconds(3.f);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Main);
}

TEST_F(PlaySceneTest, AMissionThatHasEndedCannotBeQuit) {
  ASSERT_TRUE(BeginMission());
  // The run has ended but its result is still pending, so a skip that was accepted here would
  // leave DoingMission too early.
  GameStateManager::WaitComplete();
  (*PlayerInputController::SkipMisson)();
  EXPECT_EQ(GameplayController::State(), GPState::DoingMission);
}

// An empty seam behaves as if the class above were missing, and says nothing: a payment, a card or an
// analytics event would simply not happen. So the scenes of the real game must fill every one.
TEST_F(PlaySceneTest, TheRealGameFillsEverySeamOfTheLowerFloors) {
  // SignalBase lets signals with different arguments share one table, and the name beside each
  // tells which one a failure is about.
  const std::pair<std::string_view, const SignalBase*> signals[] = {
      {"GameplaySeam::RequestMission", &*world::GameplaySeam::RequestMission},
      {"GameplaySeam::AddSoft", &*world::GameplaySeam::AddSoft},
      {"GameplaySeam::GameplayStateChanged", &*world::GameplaySeam::GameplayStateChanged},
      {"GameplaySeam::SkipMisson", &*world::GameplaySeam::SkipMisson},
      {"NotificationSeam::UpdateMiniMissionNotification",
       &*world::NotificationSeam::UpdateMiniMissionNotification},
      {"NotificationSeam::StopUpdateMiniMissionNotification",
       &*world::NotificationSeam::StopUpdateMiniMissionNotification},
      {"NotificationSeam::UpdateCollect", &*world::NotificationSeam::UpdateCollect},
      {"NotificationSeam::UpdateCollectText", &*world::NotificationSeam::UpdateCollectText},
      {"NotificationSeam::ShowProcess", &*world::NotificationSeam::ShowProcess},
      {"NotificationSeam::HideProcess", &*world::NotificationSeam::HideProcess},
      {"RunSeam::Save", &*hud::RunSeam::Save},
      {"RunSeam::GoGameModePoint", &*hud::RunSeam::GoGameModePoint},
      {"AnalyticsSeam::onUserProperty", &*data::AnalyticsSeam::onUserProperty},
      {"AnalyticsSeam::onLevelEvent", &*data::AnalyticsSeam::onLevelEvent},
      {"MusicManager::OnTrackEvent", &*device::MusicManager::OnTrackEvent},
      {"CameraInput::OnChangeCamera", &*bike::CameraInput::OnChangeCamera},
  };
  // EXPECT carries on after a failure, so one run of the test reports every empty signal in the
  // table.
  for (const auto& [name, signal] : signals) EXPECT_FALSE(signal->IsEmpty()) << name;
  // The remaining hooks are not signals, so they are checked for being set, present on the rider
  // or loadable as a resource.
  EXPECT_TRUE(data::FakePlayerBase::flagOfCountry);
  EXPECT_TRUE(device::SlowMotion::gameManager);
  EXPECT_TRUE(Rider().MissionController());
  EXPECT_TRUE(Rider().MObject().Get<data::IBikeLooks>());
  EXPECT_TRUE(Resources::Load<platform::AdLook>(platform::AdLook::kResource));
}

TEST_F(PlaySceneTest, OnlyTheMainScenesEventSystemIsLeft) { EXPECT_EQ(EventSystem::Count(), 1); }

}  // namespace
}  // namespace ks::flow
