/*
 * Holds a rider's missions and routes work to them by type. Registering a mission connects its
 * result signal to the controller's own, so listeners need to subscribe only here. Each frame
 * UpdateMission steps the missions and clears out finished ones, while the other calls look a
 * mission up and push values or results into it directly.
 */
#include "world/missions/mission_controller.h"

#include <algorithm>
#include "bike/character/character_controller.h"
#include "foundation/state/game_state_manager.h"

namespace ks::world {

using foundation::MissionStatus;
using foundation::MissionType;

MissionController& MissionController::Of(Rider& rider) {
  if (!rider.MissionController()) rider.SetMissionController(std::make_shared<MissionController>());
  // The cast is unchecked, so whatever is set as a rider's mission controller must be a
  // MissionController.
  return static_cast<MissionController&>(*rider.MissionController());
}

// Gives null both when the type is not held and when the mission held is not of the requested
// class, so callers have one case to test.
template <class Mission>
std::shared_ptr<Mission> MissionController::Find(MissionType type) const {
  const auto found = std::ranges::find(missions_, type, &MissionBase::missionType);
  return found == missions_.end() ? nullptr : std::dynamic_pointer_cast<Mission>(*found);
}

void MissionController::RegisterMission(std::shared_ptr<MissionBase> mission, bool removeOnFinish) {
  // For a type not held yet, Find gives null and nothing is erased, because the list holds no null
  // entries. A replaced mission gets neither Skip nor OnSkipMission.
  std::erase(missions_, Find(mission->missionType));
  mission->removeOnFinish = removeOnFinish;
  missions_.push_back(mission);
  if (auto* mini = dynamic_cast<MiniMission*>(mission.get())) {
    mini->OnGetResult.Add(this, &MissionController::OnMiniMissionGetResult);
  } else if (auto* timed = dynamic_cast<TimeLimitedMission*>(mission.get())) {
    timed->OnGetResult.Add(this, &MissionController::OnMissionResult);
    // Sent after the mission is in the list, so a listener can already look it up. Mini missions
    // are not announced.
    OnMissionRequest(timed->missionType);
  }
}

void MissionController::UpdateMission() {
  // Whoever hears a result may change the list, or even replace this controller.
  const Ref self(this);
  // Runs backwards, so erasing entry i does not shift those still to be visited.
  for (auto i = std::ssize(missions_) - 1; self && i >= 0; --i) {
    // A handler may have shortened the list: if it falls from four entries to two during step 3,
    // step 2 is passed over and the loop resumes at 1.
    if (i >= std::ssize(missions_)) continue;
    // A copy, not a reference into the list, so the mission survives its own update even if a
    // handler removes it.
    const std::shared_ptr<MissionBase> mission = missions_[i];
    // Tested before the update, so a mission that finishes in this pass stays listed until a later
    // one. Removal does not depend on the game state, while updates happen only in Play.
    if (mission->IsFisnish() && mission->removeOnFinish) {
      missions_.erase(missions_.begin() + i);
    } else if (mission->updatePerFrame &&
               foundation::GameStateManager::CurrentState() == foundation::GameState::Play) {
      mission->Update();
    }
  }
}

void MissionController::ResetMiniMission() {
  for (const auto& mission : missions_) {
    if (dynamic_cast<MiniMission*>(mission.get())) mission->Reset();
  }
}

void MissionController::SkipMission(MissionType type) {
  const auto mission = Find(type);
  if (!mission) return;
  // Skip runs while the mission is still listed, but OnSkipMission fires once it is gone, so its
  // listeners can register a new mission of the same type without having it erased here.
  mission->Skip();
  std::erase(missions_, mission);
  OnSkipMission(type);
}

void MissionController::SetMiniMissionValue(MissionType type, float current, float target, int reward) {
  const auto mission = Find<MiniMission>(type);
  if (!mission) return;
  mission->value1 = current;
  mission->value2 = target;
  mission->totalReward = static_cast<float>(reward);
  // Comes after the three writes, because the update may judge them at once. It is called
  // directly, so it also reaches missions with updatePerFrame off.
  mission->Update();
}

std::shared_ptr<MissionBase> MissionController::SetMissionResult(MissionType type, MissionStatus status) {
  auto mission = Find(type);
  if (mission && !mission->IsFisnish()) mission->SetResult(status);
  return mission;
}

void MissionController::SetStatusMission(MissionType type, MissionStatus status) {
  if (const auto mission = Find(type)) mission->status = status;
}

void MissionController::SummeryMissionResult(MissionType type, int /*index*/, MissionStatus status) {
  if (const auto mission = Find(type)) mission->SetResult(status);
}

void MissionController::CollectMissonValue(MissionType type, int index, int value, bool isSet,
                                           bool autoCheckComplete) {
  const auto mission = Find<TimeLimitedMission>(type);
  if (!mission) return;
  if (isSet) {
    mission->SetTargetValue(index, value, autoCheckComplete);
  } else {
    mission->AddTargetValue(index, value, autoCheckComplete);
  }
}

std::optional<float> MissionController::TryGetCurrentMissionValue(MissionType type, int index) const {
  const auto mission = Find<TimeLimitedMission>(type);
  // An empty result means that no timed mission of this type is held or that the mission gave no
  // value; it is distinct from a value of 0.
  return mission ? mission->GetTargetValue(index) : std::nullopt;
}

}  // namespace ks::world
