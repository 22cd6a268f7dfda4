#pragma once

#include "engine/scene/component.h"
#include "world/missions/mini_mission.h"

namespace ks::world {

/// Decided at once, whenever a speed trap hands it a speed, a goal and a reward.
class SpeedCaptureMission : public MiniMission {
 public:
  SpeedCaptureMission(foundation::MissionType type, RiderRef rider);

  void MissionUpdate() override;
  bool CheckCondition() override { return value1 >= value2; }
};

/// The trigger of a speed trap.
class SpeedCapurePoint : public Component {
 public:
  static constexpr float kMinimumSpeed = 10.f;  ///< km/h
  static constexpr int kReward = 100;

  Signal<> onCaptured;  ///< For the flash.

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace ks::world
