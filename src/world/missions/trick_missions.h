#pragma once

#include "world/missions/mini_mission.h"

namespace ks::world {

/// Pays by the second when a trick ends, unless the rider went down in it. The other three counters differ
/// only in the timer that they read and in how long the trick must last to count.
class DriftMission : public MiniMission {
 public:
  DriftMission(foundation::MissionType type, RiderRef rider, float cashPerSecond);

  void MissionUpdate() override;
  bool CheckCondition() override;
  float CalculateTotalReward() const override { return value1 * rewardPerSecond; }

 protected:
  /// Takes the measurement, and tells whether it counts.
  bool Measure(float seconds, float threshold) { return (value1 = seconds) > threshold; }

 private:
  /// Crashed, or with no health to ride on: the running trick is lost.
  bool IsRiderDown() const;

  bool lastState_ = false;
  bool currentState_ = false;
  bool isLost_ = false;  ///< The rider went down during the running trick.
};

class WheelieMission : public DriftMission {
 public:
  using DriftMission::DriftMission;
  bool CheckCondition() override;
};

class StoppieMission : public DriftMission {
 public:
  using DriftMission::DriftMission;
  bool CheckCondition() override;
};

class AirTimeMission : public DriftMission {
 public:
  using DriftMission::DriftMission;
  bool CheckCondition() override;
};

}  // namespace ks::world
