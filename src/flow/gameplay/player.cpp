/*
 * Ties the player's bike to input, camera, missions and pay. InitVehicle comes first, because it
 * spawns the bike and fills currentController, on which the later calls depend. A spawn leads
 * through RegisterPlayer to the mission signals, which bring requests and results back to the
 * handlers here; a bike that is only moved is not registered again. Nitro is held twice, in the
 * user data and in the bike's statistics, and the nitro handlers change the user data first and
 * copy the new total to the bike.
 */
#include "flow/gameplay/player.h"

#include "bike/camera/camera_controller.h"
#include "bike/crash/ragdoll_activator.h"
#include "bike/path/path_stats_component.h"
#include "data/hub/data_manager.h"
#include "engine/storage/preferences.h"
#include "flow/gameplay/gameplay_controller.h"
#include "flow/input/player_input_controller.h"
#include "hud/popups/popup_crashed_up.h"
#include "hud/popups/ui_mission_reward.h"
#include "world/missions/mission_controller.h"
#include "world/missions/speed_capture.h"
#include "world/missions/trick_missions.h"

namespace ks::flow {
namespace {

constexpr int kAutoVideoTime = 5;

using bike::CameraController;
using bike::CharacterState;
using data::DataManager;
using foundation::GameStateManager;
using foundation::MissionStatus;
using foundation::MissionType;
using world::MissionController;
using world::TimeLimitedMission;

constexpr std::string_view kFirstRideKey = "PLAYER_FTUE";

// The first ride's bike is handed out once: the flag is cleared before the lookup, so the next
// call returns the current bike. If no id is configured the flag stays set, and Player::Save,
// which tests the same flag, goes on storing nothing.
data::VehicleBase& ChooseBike() {
  data::VehicleDatas& bikes = *DataManager::VehicleDatas();
  const std::string& firstRide = DataManager::GameConfig()->FTUE_Vehicle;
  if (!Player::IsFTUE() || firstRide.empty()) return *bikes.Current();
  Player::SetIsFTUE(false);
  return *bikes.GetById(firstRide);
}

// Args are what the mission's constructor takes after type and rider, so the timed tricks pass a
// reward per second and speed capture passes nothing.
template <class Mission, class... Args>
void RegisterTrick(bike::ICharacterController& rider, MissionType type, SpriteRef icon, Args... args) {
  const auto mission = std::make_shared<Mission>(type, rider, args...);
  mission->icon = std::move(icon);
  MissionController::Of(rider).RegisterMission(mission, false);
}

}  // namespace

// The stored number is the inverse of the answer: 0 means that the first ride is still to come, 1
// that it has been given.
bool Player::IsFTUE() { return Preferences::GetInt(kFirstRideKey) == 0; }

void Player::SetIsFTUE(bool value) {
  Preferences::SetInt(kFirstRideKey, value ? 0 : 1);
  Preferences::Save();
}

// The signals can fire before there is a bike, so each of the three handlers tests
// currentController itself.
void Player::OnWake() {
  PlayerInputController::OnGetNitroByAds->Add(this, &Player::OnGetNitroByAds);
  PlayerInputController::OnActiveNitro->Add(this, &Player::OnActiveNitro);
  PlayerInputController::OnResetBike->Add(this, &Player::OnResetBike);
}

// The bike is in place at once but Ready only after the wait, so a caller has to await the routine
// before relying on that state.
Routine Player::InitVehicle(Vec3 position, Rotation rotation) {
  // The choice matters only for a spawn. A bike that is already there is kept, even if another one
  // has become current since.
  data::VehicleBase& entry = ChooseBike();
  if (currentController) {
    currentController->SetState(CharacterState::Stop);
    currentController->SetPosition(position, rotation);
    // DoTeleport takes no target here, so the point has to be set before it.
    currentController->SetTeleportPoint(position, rotation);
    currentController->DoTeleport();
  } else {
    Spawn(entry, position, rotation);
  }
  // OnActiveNitro reads the statistics through this global and charges nothing without them, so it
  // is set for a spawned and for a moved bike alike.
  bike::PlayerVehicleStats::vehicleStats = currentController->VehicleStats();
  co_await Seconds(0.5f);
  SetState(CharacterState::Ready);
}

// The bike is filled in before it is handed over: RegisterPlayer calls Init, and by then the id,
// health, nitro and safe point have to be there.
void Player::Spawn(data::VehicleBase& entry, Vec3 position, Rotation rotation) {
  Node& node = Instantiate(entry.GetTemplate(), {GetNode(), position, rotation});
  currentController = node.Get<bike::ICharacterController>();
  entry.SetListener(node, true);
  entry.SetOptionsChanged(node);

  bike::ICharacterController& rider = *currentController;
  rider.VehicleStats().id = entry.id;
  rider.ApplyStats(entry, true, DataManager::GameConfig()->HealthPlayer(), DataManager::UserData()->nitro);
  // Caching right after the point is set makes the spawn the first safe point, so a later
  // RollbackSafePoint has somewhere to go back to.
  rider.SetTeleportPoint(position, rotation);
  rider.CacheSafePoint();
  RegisterPlayer(rider);
}

// Call it once for a bike, since each call adds the mission callbacks and registers the tricks
// anew. The callbacks go in before the tricks, so a signal raised during registration would
// already be heard.
void Player::RegisterPlayer(bike::ICharacterController& controller) {
  PlayerInputController::SetListenner(controller);
  controller.MObject().Get<bike::RagdollActivator>()->setRagdollCamera = true;
  controller.ActiveCamera(true);
  controller.Init(true);

  MissionController& missions = MissionController::Of(controller);
  missions.OnMissionRequest.Add(this, &Player::MissionController_OnMissionRequest);
  missions.miniMissionResult.Add(this, &Player::OnMiniMissionGetResult);
  missions.missionResult.Add(this, &Player::MissionResult);
  RegisterTricks(controller);
}

void Player::RegisterTricks(bike::ICharacterController& controller) {
  using namespace world;
  if (registerDriftMission)
    RegisterTrick<DriftMission>(controller, MissionType::DriftTime, driftIcon, driftRewardPerSecond);
  if (registerAirTimeMission)
    RegisterTrick<AirTimeMission>(controller, MissionType::AirTime, airTimeIcon, airTimeRewardPerSecond);
  if (registerWheelieMission)
    RegisterTrick<WheelieMission>(controller, MissionType::WheelieTime, wheelieIcon, wheelieRewardPerSecond);
  if (registerStoppieMission)
    RegisterTrick<StoppieMission>(controller, MissionType::StoppieTime, stoppieIcon, stoppieRewardPerSecond);
  if (registeSpeedCaptureMission)
    RegisterTrick<SpeedCaptureMission>(controller, MissionType::SpeedCapture, speedCaptureIcon);
}

// The reset mode follows each request, but auto reset and camera change only for types from Racing
// to TimeChallenge. That test relies on the order of the enum, so a type inserted between the two
// is treated like them. TimeChallenge, for example, gives ResetBaseonNav, auto reset on and camera
// mode None.
void Player::MissionController_OnMissionRequest(MissionType type) {
  if (!currentController) return;
  const bool roamsTheCity = type == MissionType::Grab || type == MissionType::TimeChallenge;
  currentController->resetBikeMode =
      roamsTheCity ? bike::ResetBikeMode::ResetBaseonNav : bike::ResetBikeMode::ResetAtSafePoint;
  if (type < MissionType::Racing || type > MissionType::TimeChallenge) return;
  // After a JumpCrash request this stays off until SkipMisson or a request for another type in the
  // range turns it on again.
  currentController->useAutoReset = type != MissionType::JumpCrash;
  CameraController::SetCamera(CameraController::CameraMode::None);
}

// Any status other than Completed counts as game over. The game state is raised before the bike is
// looked at, so the flow goes on even without one, and no state is raised while the data is not
// loaded.
void Player::MissionResult(TimeLimitedMission::MissionResult result) {
  if (DataManager::IsLoaded()) {
    if (result.status == MissionStatus::Completed) {
      GameStateManager::WaitComplete();
    } else {
      GameStateManager::WaitGameOver();
    }
  }
  if (!currentController) return;
  // After a JumpCrash or on a crashed bike the camera stays as it is; the bike goes to
  // FinishMission in either case.
  if (result.type != MissionType::JumpCrash && !currentController->VehicleStats().isCrash)
    CameraController::SetCamera(CameraController::CameraMode::Cinematic);
  SetState(CharacterState::FinishMission);
}

// A completed trick is either paid at once or offered in the popup with its video.
void Player::OnMiniMissionGetResult(world::MiniMission::MiniMissionResult result) {
  if (result.status != MissionStatus::Completed) return;
  const Ref<data::MiniMissionData> goal = DataManager::MiniMissionDatas()->GetCurrentMission(result.type);
  // With a goal, the trick's value has to reach the target and the reward plays no part. Without
  // one the reward decides: at the default minimum of 100, a reward of 99 is paid directly and 100
  // is enough for the popup.
  const bool isNotable = goal ? result.missionValue >= goal->target
                              : static_cast<float>(result.reward) >= minimumRewardValueToShowBonus;
  // Outside free run even a trick that reaches its goal gets only its plain reward. The goal is
  // not completed then, so it can still be met later.
  if (!isNotable || GameplayController::State() != foundation::GPState::FreeRun) {
    GameplayController::AddSoft(result.reward);
    return;
  }
  // The popup offers the larger amount: a trick worth 120 whose goal pays 300 shows 300, while one
  // worth 400 keeps its 400. Only the first of the goal's rewards is looked at.
  const bool goalPays = goal && !goal->rewards.empty();
  const int reward = goalPays ? std::max(result.reward, goal->rewards.front().reward) : result.reward;
  hud::UIMissionReward::Show(result.type, result.missionValue, -1.f, reward, result.missionUnit, scaleReward,
                             kAutoVideoTime);
  if (goal) goal->Complete();
}

// No bike, no such mission and a mission of another kind all end in a default result, which
// GameplayController::TakeResult recognises by its type.
TimeLimitedMission::MissionResult Player::SetPlayerMissionResult(MissionType type, MissionStatus status) {
  if (!currentController) return {};
  const auto mission = std::dynamic_pointer_cast<TimeLimitedMission>(
      MissionController::Of(*currentController).SetMissionResult(type, status));
  return mission ? mission->missionResult : TimeLimitedMission::MissionResult();
}

// Puts the bike back into its state for free riding. Only Stunt and Megaramp also move it, to the
// cached safe point, and the rollback has to come before the teleport that uses it; after other
// types the bike stays where it stands.
void Player::SkipMisson(MissionType type) {
  if (!currentController) return;
  bike::ICharacterController& rider = *currentController;
  if (rider.pathStats) rider.pathStats->isUpdate = false;
  MissionController::Of(rider).SkipMission(type);
  rider.useAutoReset = true;
  rider.SetSkipCrash(false);
  if (type == MissionType::Stunt || type == MissionType::Megaramp) {
    rider.RollbackSafePoint();
    rider.DoTeleport();
  }
}

// The bike has already been told to boost, so this only decides whether the press costs a charge.
// A burning booster, an empty count or a crashed bike leaves the count alone.
void Player::OnActiveNitro() {
  const Ref<bike::VehicleStatsComponent> stats = *bike::PlayerVehicleStats::vehicleStats;
  if (!isRequestCrashUp || !stats || !currentController) return;
  if (stats->isActiveBooster || stats->BoostAmount() <= 0 || stats->isCrash) return;
  // The statistics are a frame old; only the bike knows whether this very press lit the nitro.
  if (!currentController->GetInputListenner().TookNitroPress()) return;
  // The decrement happens in the user data and its result goes to the bike, so 3 charges become 2
  // in both.
  stats->SetBoostAmount(--DataManager::UserData()->nitro);
  Log::Info("NITRO COUNT: {}", stats->BoostAmount());
}

// With 2 charges and a value of 3 both counts become 5. Without a bike only the user data grows,
// and Spawn passes the total on through ApplyStats.
void Player::OnGetNitroByAds(int value) {
  const int charges = DataManager::UserData()->nitro += value;
  if (currentController) currentController->VehicleStats().SetBoostAmount(charges);
  Log::Info("ADD NITRO: {} --> {}", value, charges);
}

void Player::OnResetBike() {
  if (isRequestCrashUp && currentController) RequestCrashUp(*currentController);
}

void Player::RequestCrashUp(bike::ICharacterController& controller) {
  if (!controller.VehicleStats().IsDamaged()) return;
  using hud::PopupCrashedUp;
  // The answer comes later, when the bike may be gone, so the callback holds a reference and tests
  // it before the repair.
  PopupCrashedUp::Show(controller, "gameplay-repair-bike",
                       [bike = world::RiderRef(controller)](PopupCrashedUp::RepairResult result) {
                         if (bike && result == PopupCrashedUp::RepairResult::Success) bike->Repair();
                       });
}

void Player::SetState(CharacterState state) {
  if (currentController) currentController->SetState(state);
}

void Player::SetVehiclePosition(Vec3 position, Rotation rotation) {
  if (currentController) currentController->SetPosition(position, rotation);
}

void Player::DoTeleport() {
  if (currentController) currentController->DoTeleport();
}

// Borrows the teleport point for a single jump. Without the cache before and the rollback after,
// the next plain DoTeleport would lead to this position instead of the safe point.
void Player::DoTeleport(Vec3 position, Rotation rotation) {
  if (!currentController) return;
  currentController->CacheSafePoint();
  currentController->SetTeleportPoint(position, rotation);
  currentController->DoTeleport();
  currentController->RollbackSafePoint();
}

void Player::RepairBike() {
  if (currentController) currentController->Repair();
}

void Player::Save() {
  if (currentController && !IsFTUE()) currentController->Save();
}

}  // namespace ks::flow
