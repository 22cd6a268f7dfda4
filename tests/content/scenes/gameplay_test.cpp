/*
 * Runs the gameplay controller in a bare city, with missions whose rank the test dictates, and
 * follows the game state from free ride to the result. BeginMission requests a mission and waits
 * for Play. The test then ends it through SetResult or WaitComplete, and a listener in the fixture
 * keeps the result that comes with the end state. Other tests cover leaving for the garage,
 * requests that cannot be met, nitro presses and spare event systems.
 */
#include "content/racing/racing.h"
#include "content/scenes/scenes.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "flow/gameplay/gameplay_controller.h"
#include "flow/gameplay/player.h"
#include "flow/input/player_input_controller.h"
#include "support/world_test.h"
#include "world/racing/racing_manager.h"

namespace ks::test {
namespace {

using flow::GameplayController;
using foundation::GameMode;
using MissionResult = world::TimeLimitedMission::MissionResult;

struct PlacedMission : world::TimeLimitedMission {
  using TimeLimitedMission::TimeLimitedMission;
  int GetRank() const override { return rank; }
  int rank = 0;
};

/// The controller in free ride, in a city with nothing in it.
class GameplayTest : public WorldTest {
 protected:
  GameplayTest() {
    Instantiate("Gameplay", [this](Node& root) {
      root.Add<flow::PlayerInputController>();
      controller = root.Add<GameplayController>();
      controller->player = root.Add<flow::Player>();
      controller->racingManager = content::AddRacingManager(root.AddChild("RacingManager"));
      controller->freeCity = root.AddChild("City").Add<world::MissionDataComponent>();
    });
    controller->player->currentController = *player;
    controller->player->RegisterPlayer(*player);
    // This any_cast throws on a payload of another type, so both end states have to carry a
    // MissionResult.
    GameStateManager::OnGameStateChanged->Add([this](GameState state, GameState, const auto& data) {
      if (state == GameState::Complete || state == GameState::GameOver)
        ending = std::any_cast<MissionResult>(data);
    });
    RunSeconds(3.f);
  }

  std::shared_ptr<PlacedMission> BeginMission(int rank) {
    const auto mission = Offer<PlacedMission>(MissionType::Stunt, 60.f);
    mission->rank = rank;
    mission->levelTemplate =
        MakeTemplate("Level", [](Node& root) { root.Add<world::MissionDataComponent>(); });
    GameplayController::RequestMission(mission);
    // EXPECT is used because ASSERT returns without a value, which a function that returns the
    // mission does not allow.
    EXPECT_TRUE(RunUntil([] { return State() == GameState::Play; }, 10.f));
    return mission;
  }

  // Both events are posted before the next frame, so the press has to count although the key is
  // already up again.
  void Press(const std::string& key) {
    Input::Post(KeyEvent{key, true});
    Input::Post(KeyEvent{key, false});
  }

  Ref<GameplayController> controller;
  MissionResult ending;
};

TEST_F(GameplayTest, OnlyThePodiumCompletesARun) {
  // Ranks count from 0: 2 is third place and completes the run, while 3 is fourth and turns even
  // Finished into InCompleted.
  BeginMission(2)->SetResult(MissionStatus::Completed);
  // The result comes with a delay, which 2.1 s outlasts.
  RunSeconds(2.1f);
  EXPECT_EQ(State(), GameState::Complete);
  EXPECT_EQ(ending.status, MissionStatus::Completed);

  BeginMission(3);
  GameStateManager::WaitComplete(MissionStatus::Finished);
  RunSeconds(2.1f);
  EXPECT_EQ(State(), GameState::GameOver);
  EXPECT_EQ(ending.status, MissionStatus::InCompleted);
}

TEST_F(GameplayTest, AMissionThatHasEndedCannotBeQuit) {
  BeginMission(0)->SetResult(MissionStatus::Completed);
  controller->SkipMission();
  EXPECT_EQ(GameplayController::State(), foundation::GPState::DoingMission);
}

TEST_F(GameplayTest, NothingPullsThePlayerBackOutOfTheGarage) {
  for (const MissionStatus outcome : {MissionStatus::Completed, MissionStatus::Failure}) {
    BeginMission(0)->SetResult(outcome);
    // The result is still pending here. If it were not dropped, Complete or GameOver would replace
    // Main during the wait.
    GameStateManager::Main();
    RunSeconds(3.f);
    EXPECT_EQ(State(), GameState::Main);
  }
  GameplayController::RequestMission(GameMode::Stunt, *player);
  GameStateManager::Restart();
  GameStateManager::Main();
  RunSeconds(3.f);
  EXPECT_EQ(State(), GameState::Main);
}

TEST_F(GameplayTest, WhatIsNotThereIsLeftAlone) {
  GameplayController::RequestMission(GameMode::All, *player);
  Stages().GetStage(GameMode::JumpCrash)->CurrentLevel()->missions.clear();
  GameplayController::RequestMission(GameMode::JumpCrash, *player);
  controller->SkipMission();
  controller->player->currentController = nullptr;
  // No rider is attached at this point, so the key has nobody to act on and must change nothing.
  Input::Post(KeyEvent{"Y", true});
  RunSeconds(1.f);
  EXPECT_EQ(State(), GameState::Play);
  EXPECT_EQ(Stats().Hp(), 100.f);
}

TEST_F(GameplayTest, TwoNitroPressesInOneFrameSpendOneCharge) {
  // Sets the saved stock and the bike's own charge to the same 3, so that neither runs out before
  // the other.
  Stats().SetBoostAmount(User().nitro = 3);
  Press("F");
  Press("F");
  RunFrames(2);
  EXPECT_EQ(User().nitro, 2);
}

TEST_F(GameplayTest, ASpareEventSystemGivesWayToAnOlderOne) {
  // The threshold of 0.5 marks the first system, so reading it at the end shows that the older one
  // survived.
  Instantiate("First", content::AddSpareEventSystem)
      .FindChild("EventSystem")
      ->Get<EventSystem>()
      ->dragThreshold = 0.5f;
  RunFrames(2);
  Instantiate("Second", content::AddSpareEventSystem);
  RunFrames(2);
  EXPECT_EQ(EventSystem::Count(), 1);
  EXPECT_EQ(EventSystem::DragThreshold(), 0.5f);
}

}  // namespace
}  // namespace ks::test
