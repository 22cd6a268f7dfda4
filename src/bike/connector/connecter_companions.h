#pragma once

#include "bike/connector/arcade_bike_control_connecter.h"

namespace ks::bike {

/// Keeps a connector's statistics and missions going from outside its bike. The connector does the same
/// while it is enabled, and with both at work every trick timer runs twice as fast.
class ArcadeBikeUpdater : public Component {
 public:
  Ref<ArcadeBikeControlConnecter> controlConnecter;

 private:
  void OnStart() override { GetNode().SetParent(controlConnecter->GetNode().Parent()); }
  void OnUpdate() override {
    if (!controlConnecter) return;
    controlConnecter->UpdateStats(Time::Delta());
    IMissionController* missions = controlConnecter->MissionController();
    if (missions && controlConnecter->State() == CharacterState::Running) missions->UpdateMission();
  }
};

/// The controls of a motocross bike. No controller reads them.
class MotorCrossInputConnect : public Component {
 public:
  float Horizontal = 0.f;
  float HandBrake = 0.f;
  float Acceleration = 0.f;
  float BrakeReverse = 0.f;
  float wheelieInput = 0.f;
};

}  // namespace ks::bike
