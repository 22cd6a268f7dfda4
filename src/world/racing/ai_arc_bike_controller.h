#pragma once

#include <optional>
#include <vector>

#include "bike/connector/arcade_bike_control_connecter.h"
#include "bike/path/path_stats_component.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/physics.h"

namespace ks::world {

/// A computer rider's hands: it works a bike's controls so as to follow the race path. It sits on a child of
/// the bike, and whoever puts it there calls Init. Speeds are in metres a second.
class AIARCBikeController : public Component, public bike::ICharacterStateDependency {
 public:
  using CharacterState = foundation::CharacterState;

  bool useAutoChangeLand = false;  ///< Picks a lane at random every `changLandTimeRange` seconds.
  float changLandTimeRange = 1.f;
  // The first of those intervals is stretched by a factor between these.
  float changLandMultiRandomRangeMin = 1.f;
  float changLandMultiRandomRangeMax = 1.6f;
  float steeringSpeed = 5.f;      ///< How fast the bars follow the wanted steering, a second.
  Curve boostAccelerationByPath;  ///< Scales the acceleration, by the share of the path that is done.

  bool useRayCast = false;
  LayerBits obstacleLayer = 0;
  float rayLength = 10.f;  ///< At a standstill. It is also the least speed at which obstacles are avoided.
  float rayLengthBySpeed = 0.1f;
  float rayAngle = 5.f;  ///< Degrees between neighbours.
  int rayCount = 3;
  Ref<Node> rayPoint;  ///< Made by Init when unset.

  bool isUseNav = true;
  int agentID = 1;
  Ref<NavAgent> navigator;        ///< Made by Init when unset. Its speed is the gain of the steering.
  float maxSpeedNavDrive = 70.f;  ///< The throttle closes towards it.

  Ref<bike::ArcadeBikeControlConnecter> connector;
  bool isUpdate = false;
  bool isUpdateReady = false;
  bool reversingNow = false;
  float wheelieDuration = 3.f;  ///< Seconds left of the wheelie off the line.
  float endStoppie = 1.f;       ///< The front brake beyond the finish.
  // What is wanted in this frame.
  float steeringInput = 0.f;
  float forwardInput = 0.f;
  float backInput = 0.f;
  float handBrakeInput = 0.f;
  float wheelieInput = 0.f;

  // ai_arc_bike_controller.cpp
  void Init(bike::ICharacterController& controller) override;
  void OnStageChanged(CharacterState current, CharacterState last) override;
  /// Spreads the grid over four lanes.
  void SetStartOffset(int i) { Tracker().SetLandOffset(i % 4 - 2); }
  void CreateRayPoint();
  void SetNavigatorPosition();

 private:
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void Connector_OnStateChanged(CharacterState current, CharacterState last);
  void TameTricks();
  void CreateNavigator();
  void Drive();
  void PullUp();
  void UpdateStuck();
  void ForwardUpdate();
  void ApplyInputs();
  void UpdateLane();

  // ai_steering.cpp
  void SteeringByNav();
  void SteeringUpdate();
  void RayCasting();
  void AvoidObstacle();
  float AngleOfRay(int i) const { return rayAngle * static_cast<float>(i) - angleOffset_; }
  float RayReach() const { return rayLength + Speed() * rayLengthBySpeed; }

  bike::PathStatsComponent& Tracker() const { return *connector->pathStats; }
  bike::VehicleStatsComponent& Stats() const { return *connector->vehicleStats; }
  float Speed() const { return Stats().velocityMagnitude; }

  Ref<Node> body_;
  std::vector<std::optional<RaycastHit>> rayHits_;
  float angleOffset_ = 0.f;  ///< Half the fan of rays.
  float resetTime_ = 0.f;    ///< Seconds spent stuck, and then backing out.
  float changeLandTimeLeft_ = 0.f;
  float startAcceleration_ = 20.f;
  float deltaTime_ = 0.f;
};

}  // namespace ks::world
