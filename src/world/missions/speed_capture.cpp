/*
 * Links a speed trap to its mission. The trigger hands speed, goal and reward to the rider's
 * MissionController, which runs a single update that shows the card, closes it and reports the
 * result within the same call.
 */
#include "world/missions/speed_capture.h"

#include "bike/character/character_controller.h"
#include "bike/character/gameplay_utilities.h"
#include "world/missions/mission_controller.h"

namespace ks::world {

using foundation::MissionStatus;

SpeedCaptureMission::SpeedCaptureMission(foundation::MissionType type, RiderRef rider)
    : MiniMission(type, rider, "SPEED") {
  // Otherwise UpdateMission would judge the old values again and report a result every frame.
  updatePerFrame = false;
}

void SpeedCaptureMission::MissionUpdate() {
  // Stored first because SetResult reports lastValue, here even for a failed attempt. At a goal of
  // 10, a speed of 10 completes and 9.9 fails.
  lastValue = value1;
  ShowCard();
  CompleteCard();
  SetResult(CheckCondition() ? MissionStatus::Completed : MissionStatus::Failure);
}

void SpeedCapurePoint::OnTriggerEnter(Collider& other) {
  const RiderRef player = bike::GameplayUtilities::TryGetContactPlayer(other);
  if (!player) return;
  MissionController::Of(*player).SetMiniMissionValue(foundation::MissionType::SpeedCapture,
                                                     player->VehicleStats().speed, kMinimumSpeed, kReward);
  onCaptured();
}

}  // namespace ks::world
