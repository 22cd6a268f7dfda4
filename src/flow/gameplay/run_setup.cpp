// From Init to Play: the city, a mission's level, the bike, its rivals and the traffic.
#include "bike/path/path_stats_component.h"
#include "data/hub/data_manager.h"
#include "device/quality/quality_manager.h"
#include "engine/scene/scenes.h"
#include "flow/gameplay/gameplay_controller.h"
#include "flow/gameplay/player.h"
#include "flow/input/player_input_controller.h"
#include "hud/notifications/notification_manager.h"
#include "world/guidance/realtime_path_finding.h"
#include "world/missions/mission_controller.h"
#include "world/missions/mission_data_component.h"
#include "world/racing/racing_manager.h"
#include "world/traffic/traffic_system.h"

namespace ks::flow {
namespace {

using data::DataManager;
using foundation::GameStateManager;

constexpr float kSettleTime = 0.5f;
constexpr float kFreeRideReadyTime = 1.f;

}  // namespace

// An earlier set-up is stopped first, or two routines would work on the same level and state. A
// payload without a mission starts a free ride.
void GameplayController::InitGameplay(const foundation::Payload& data) {
  const auto* mission = std::any_cast<world::TimeLimitedMissionPtr>(&data);
  setUp_.Stop();
  setUp_ = StartRoutine(IEInitGameplay(mission ? *mission : nullptr));
}

void GameplayController::Clear() {
  if (currentMissionObject) currentMissionObject->GetNode().Destroy();
  currentMissionObject = nullptr;
}

// The order follows what each step needs: the level is placed in the city, the bike starts where
// the level says, and rivals and traffic need the bike.
Routine GameplayController::IEInitGameplay(world::TimeLimitedMissionPtr mission) {
  Clear();
  PlayerInputController::Enable(false);
  if (!PlaceCity()) {
    Log::Error("Instantiate freecity error");
    GameStateManager::Main();
    co_return;
  }

  // This is the start of a free ride. For a mission the pose of an existing bike replaces it, and
  // the level then derives the final start from that.
  Pose spawn = freeCity->GetPlayerPosition({.position = kUp});
  currentMission = mission;
  if (mission) {
    if (const world::RiderRef rider = player->currentController)
      spawn = {rider->MTransform().Position(), rider->MTransform().GetRotation()};
    currentMissionType_ = mission->missionType;
    SetState(GPState::RequestMission);
    co_await mission->CreateInstance(GetNode());
    currentMissionObject = mission->missionData;
    if (!currentMissionObject) {
      Log::Error("Instantiate level error {}", ToText(mission->missionType));
      GameStateManager::Main();
      co_return;
    }
    spawn = mission->GetPlayerPosition(*currentMissionObject, spawn);
  } else {
    DataManager::StageDatas()->SetCurrent(DataManager::StageDatas()->list.front());
    SetState(GPState::FreeRun);
    world::RealtimePathFinding::SetEnable(false);
  }

  // The player can quit at any wait from here on, which turns the run into a free ride.
  co_await player->InitVehicle(spawn.position, spawn.rotation);
  // The member is tested and not the parameter, which keeps its value when the player quits during
  // the wait above.
  if (currentMission) co_await EnterMission(mission);
  co_await SetUpTraffic();
  co_await Seconds(kSettleTime);
  Resources::UnloadUnused();
  co_await Seconds(kSettleTime);

  GameStateManager::Ready(state_ == GPState::RequestMission);
  if (state_ == GPState::RequestMission) {
    co_await hud::GP_UINotificationManager::DoCountdown(mission->missionTitle);
  } else {
    co_await Seconds(kFreeRideReadyTime);
  }
  // Read again after the wait, so a mission that was quit during the countdown starts as a free
  // run.
  const bool isMission = state_ == GPState::RequestMission;
  GameStateManager::Play(isMission);
  SetState(isMission ? GPState::DoingMission : GPState::FreeRun);
}

// The city is created once and reused by later runs. False means that there was no template or
// that the new node lacks the component.
bool GameplayController::PlaceCity() {
  if (freeCity) return true;
  const TemplateRef city = DataManager::StageDatas()->list.front().CurrentLevel()->GetTemplate();
  if (city)
    freeCity = city->Instantiate({GetNode(), kZero, Rotation(kIdentity)}).Get<world::MissionDataComponent>();
  return static_cast<bool>(freeCity);
}

// InitVehicle must have ended and currentMissionObject must be set, as the bike and the level's
// path are used right away.
Routine GameplayController::EnterMission(world::TimeLimitedMissionPtr mission) {
  const world::RiderRef rider = player->currentController;
  world::MissionController::Of(*rider).RegisterMission(mission, true);
  rider->pathStats->InitPath(currentMissionObject->path);
  hud::GP_UINotificationManager::UpdateTimeLimitedMission(mission);

  // The number passed on grows with the quality level: if TotalCarRace gives 3, level 0 asks for 3
  // and level 2 for 9.
  const int tier = device::QualityManager::QualityInt();
  co_await racingManager->IEInitRace(currentMissionObject,
                                     DataManager::GameConfig()->TotalCarRace() * (tier + 1));
  // Tested again after the wait, so that the bike does not join a race that was quit in the
  // meantime.
  if (currentMission) racingManager->controllers.push_back(rider);
}

Routine GameplayController::SetUpTraffic() {
  // Taken before the lookup, so it tells whether an earlier run had found the system: the first
  // run creates the traffic and later ones reset it. A scene without a traffic system goes on
  // without traffic.
  const bool isKnown = static_cast<bool>(trafficSystem_);
  if (!isKnown) trafficSystem_ = Scenes::Find<world::TrafficSystem>();
  const Ref<world::TrafficSystem> traffic = *trafficSystem_;
  if (!traffic) co_return;
  traffic->player = player->currentController->MObject();
  if (isKnown) {
    co_await traffic->ResetTraffic();
  } else {
    co_await traffic->CreateSystems(traffic->player);
  }
}

}  // namespace ks::flow
