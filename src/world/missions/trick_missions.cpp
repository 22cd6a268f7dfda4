#include "world/missions/trick_missions.h"

#include "bike/character/character_controller.h"

namespace ks::world {

namespace {

// Seconds that a trick must outlast to count.
constexpr float kShortestDrift = 0.5f;
constexpr float kShortestOnOneWheel = 0.3f;
constexpr float kShortestFlight = 1.f;

}  // namespace

DriftMission::DriftMission(foundation::MissionType type, RiderRef rider, float cashPerSecond)
    : MiniMission(type, rider, "TIME") {
  rewardPerSecond = cashPerSecond;
  valueUnit = "S";
}

void DriftMission::MissionUpdate() {
  if (value1 > 0.f) lastValue = value1;
  currentState_ = CheckCondition();
  if (currentState_) {
    if (!lastState_) ++secsionId;
    totalReward = CalculateTotalReward();
    status = foundation::MissionStatus::Doing;
    ShowCard();
    isLost_ = isLost_ || IsRiderDown();
  } else if (totalReward > 0.f) {
    CompleteCard();
    if (!isLost_ && !IsRiderDown()) SetResult(foundation::MissionStatus::Completed);
    totalReward = 0.f;
    delayLeft = delayToComplete;
  } else if (lastState_) {
    CompleteCard();
  }
  if (!currentState_) isLost_ = false;
  lastState_ = currentState_;
}

// A trick that ends in a crash was no trick: the bike nosing over into one lifts its rear wheel, and is
// timed as a stoppie until it goes down. A drift outlives short pauses, so it can still be running when a
// quick reset puts the rider back up: the crash is remembered until the trick closes.
bool DriftMission::IsRiderDown() const {
  const bike::VehicleStatsComponent& stats = controller->VehicleStats();
  return stats.isCrash || stats.IsDamaged();
}

bool DriftMission::CheckCondition() { return Measure(controller->VehicleStats().driftTime, kShortestDrift); }
bool WheelieMission::CheckCondition() {
  return Measure(controller->VehicleStats().wheelieTime, kShortestOnOneWheel);
}
bool StoppieMission::CheckCondition() {
  return Measure(controller->VehicleStats().stoppieTime, kShortestOnOneWheel);
}
bool AirTimeMission::CheckCondition() { return Measure(controller->VehicleStats().airTime, kShortestFlight); }

}  // namespace ks::world
