/*
 * Runs a play scene by answering changes of the game state, with small timers beside them that
 * advance each frame. Init sets the run up, Ready and Play start the racing manager, the waiting
 * states hand over to the result code, and Main tears the scene's work down. Collected coins
 * gather in a static sum that is paid after a pause. Delayed changes of state share one tween, so
 * a new one replaces the last and leaving the scene can cancel it.
 */
#include "flow/gameplay/gameplay_controller.h"

#include "ads/ads_manager.h"
#include "data/currency_manager.h"
#include "data/hub/data_manager.h"
#include "engine/input/input.h"
#include "flow/gameplay/player.h"
#include "flow/input/player_input_controller.h"
#include "hud/popups/ui_mission_request.h"
#include "hud/run_seam.h"
#include "widgets/ui_toast.h"
#include "world/missions/time_challenge/time_challenger_mission.h"
#include "world/racing/racing_manager.h"

namespace ks::flow {
namespace {

using bike::CharacterState;
using foundation::GameState;
using foundation::GameStateManager;

constexpr float kPayOutDelay = 0.5f;
constexpr float kDebugDamage = 90.f;

// Covers the waiting states as well as the final ones, since the result is already decided in
// both.
bool IsRunEnding() {
  using enum GameState;
  const GameState state = GameStateManager::CurrentState();
  return state == WaitComplete || state == WaitGameOver || state == Complete || state == GameOver;
}

}  // namespace

void GameplayController::OnWake() {
  instance = this;
  GameStateManager::OnGameStateChanged->Add(this, &GameplayController::OnGameStateChanged);
  PlayerInputController::OnDoTeleport->Add(this, [this] { player->DoTeleport(); });
  PlayerInputController::SkipMisson->Add(this, &GameplayController::SkipMission);
  PlayerInputController::OnRepairBike->Add(this, &GameplayController::RepairBike);

  hud::RunSeam::Save->Add(this, &Save);
  hud::RunSeam::GoGameModePoint->Add(this, &GoGameModePoint);
  world::GameplaySeam::AddSoft->Add(this, [](int value) { AddSoft(value); });
  // A lambda, because RequestMission is overloaded and its bare name would not tell which one is
  // meant.
  world::GameplaySeam::RequestMission->Add(
      this, [](foundation::GameMode mode, world::RiderRef rider) { RequestMission(mode, rider); });
}

void GameplayController::OnStart() {
  SetTimeAutoRequestMission();
  // If the scene was loaded during Init, that change was announced before this object listened, so
  // the set-up is called directly. Otherwise entering Init brings it about through
  // OnGameStateChanged.
  if (GameStateManager::CurrentState() == GameState::Init) {
    InitGameplay({});
  } else {
    GameStateManager::Init();
  }
}

void GameplayController::OnUpdate() {
  UpdateSuggestion();
  UpdatePayOut();
  if (player->currentController && Input::IsKeyHeld("Y"))
    player->currentController->TakeDamage(kDebugDamage, false);
}

void GameplayController::SetState(GPState state) {
  // The new state is stored before the listeners hear of it, and setting the same state again
  // tells them nothing.
  if (std::exchange(state_, state) == state) return;
  if (state == GPState::RequestMission) SetTimeAutoRequestMission();
  // An offer belongs to the free run, so any other state takes it off the screen.
  if (state != GPState::FreeRun) hud::UIMissionRequest::Hide();
  (*GameplayStateChanged)(state);
}

void GameplayController::OnGameStateChanged(GameState current, GameState, const foundation::Payload& data) {
  switch (current) {
    case GameState::Main: LeaveForGarage(); break;
    case GameState::Init: InitGameplay(data); break;
    case GameState::Ready:
      racingManager->Ready();
      PlayerInputController::Enable(true);
      break;
    case GameState::Play:
      // A bike without health enters play as dead, not running. Without a rider the state is left
      // alone.
      if (const world::RiderRef rider = player->currentController)
        player->SetState(rider->VehicleStats().Hp() > 0.f ? CharacterState::Running : CharacterState::Death);
      racingManager->Run();
      break;
    case GameState::WaitGameOver: WaitGameOver(data); break;
    case GameState::WaitComplete: WaitGameComplete(data); break;
    case GameState::Restart: Restart(); break;
    default: break;
  }
}

void GameplayController::LeaveForGarage() {
  // The scene lives on for a moment, and must not pull the game back out of the garage.
  stateChange_.Cancel();
  setUp_.Stop();
  // The countdown stops with this scene, so the waiting sum is paid now, without a node for the
  // coins to fly from.
  if (*sortCurrencyChange_ > 0) PayPending({});
  player->Save();
  Dispose();
}

void GameplayController::ChangeStateAfter(float delay, Callback change) {
  stateChange_.Cancel();
  stateChange_ = Tween::After(delay, Clock::Real, std::move(change)).Owner(this);
}

void GameplayController::AddSoft(int value) {
  *sortCurrencyChange_ += value;
  // Each addition restarts the wait: coins taken at 0, 0.3 and 0.6 seconds are paid together at
  // about 1.1.
  timeToRealAdd_ = kPayOutDelay;
}

void GameplayController::UpdatePayOut() {
  // Zero or less means that no payment is due, so the sum is paid once, in the frame that crosses
  // zero.
  if (*timeToRealAdd_ <= 0.f) return;
  *timeToRealAdd_ -= Time::Delta();
  if (*timeToRealAdd_ <= 0.f) PayPending(payOutOrigin ? payOutOrigin : GetNode());
}

void GameplayController::PayPending(Ref<Node> from) {
  // The sum is cleared as it is read, so the same coins cannot be paid twice.
  data::CurrencyManager::AddSoft(std::exchange(*sortCurrencyChange_, 0), from);
}

void GameplayController::Save() {
  // Being static, this may be called with no play scene or no bike, and then does nothing.
  if (instance && instance->player && instance->player->currentController)
    instance->player->currentController->Save();
}

void GameplayController::Dispose() { world::TimeChallengerMission::LevelDispose(); }

void GameplayController::RepairBike() {
  // The ad can end after the scene is gone. The callback therefore holds a Ref and checks it
  // before touching the player.
  const auto onAd = [self = Ref(this)](ads::AdEvent event, ads::AdType) {
    if (!self || event != ads::AdEvent::ShowSuccess) return;
    widgets::UIToast::ShowNotice("Bike Repaired!");
    self->player->RepairBike();
  };
  ads::AdsManager::ShowVideoReward(onAd, "Gameplay", "RepairBike");
}

void GameplayController::SkipMission() {
  // The question can be answered after the finish line, when the result already belongs to this mission.
  if (IsRunEnding()) return;
  // Taking the mission out first makes a second call find nothing and return. The local pointer
  // keeps it alive for the type read below.
  const world::TimeLimitedMissionPtr mission = std::exchange(currentMission, nullptr);
  if (!mission) return;
  racingManager->SkipMission();
  player->SkipMisson(mission->missionType);
  Clear();

  // The first level of the first stage becomes current in place of the skipped mission's level.
  data::StageDatas& stages = *data::DataManager::StageDatas();
  data::Stage& city = stages.list.front();
  stages.SetCurrent(city);
  city.SetCurrentLevel(city.levels.front());
  // FreeRun also lets the suggestion timer run again, as UpdateSuggestion waits in all other
  // states.
  SetState(GPState::FreeRun);
}

}  // namespace ks::flow
