#pragma once

#include <array>

#include "device/invisible_checker.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/wheel_collider.h"
#include "foundation/layers.h"
#include "world/traffic/waypoints_container.h"

namespace ks::world {

class TrafficSystem;

/// Drives along the lanes of the road segments, gives way at junctions, brakes for whatever its rays see, and
/// hands itself back to the traffic system when the player has left it behind. Its node carries the
/// Rigidbody.
class TrafficCar : public Component {
 public:
  KS_MEMBER_ENUM(StatusCar, transitingNormally, waitingForAnotherVehicleToPass, stoppedAtTrafficLights,
                 bloked, undefined, crashed);

  struct CarSetting {
    Ref<Node> centerOfMass;  ///< Optional; a child of the car.
    Ref<Node> carSteer;      ///< Optional: the steering wheel.
    float carPower = 20.f;
    float brakePower = 300.f;
    float limitSpeed = 30.f;     ///< km/h.
    float maxSteerAngle = 35.f;  ///< Degrees.
    float curveAdjustment =
        0.f;  ///< Metres; half of it is added to `myReference`, and more turns in earlier.
  };
  /// Only a car with a second rear axle needs these.
  struct CarWheelsTransform {
    Ref<Node> frontRight;
    Ref<Node> frontLeft;
    Ref<Node> backRight;
    Ref<Node> backLeft;
    Ref<Node> backRight2;
    Ref<Node> backLeft2;
  };

  // The template.
  CarSetting carSetting;
  Ref<Node> mTransform;   ///< From where it takes the bearing of its target.
  Ref<Node> myReference;  ///< A node has been reached when this is near it.
  Ref<Node> mRayC1;       ///< The left ray's origin.
  Ref<Node> mRayC2;
  LayerBits layer = foundation::layers::kSeenByCars;
  std::array<Ref<WheelCollider>, 4> wheelColliders;  ///< The front two first.
  std::array<Ref<Node>, 4> wheelTransforms;
  CarWheelsTransform wheelsTransforms;
  Ref<device::InvisibleChecker> invisibleChecker;
  Ref<AudioSource> engineAudio;
  Ref<AudioSource> hornAudio;
  float engineAudioMaxVolume = 0.5f;
  Ref<Node> BreakLight;
  Ref<Node> LightLeft;
  Ref<Node> LightRight;

  // Where it is on the road. The traffic system sets these and then calls Init.
  Ref<WaypointsContainer> atualWay;
  int sideAtual = 0;
  int currentNode = 0;  ///< The one it drives to.
  Ref<WaypointsContainer> myOldWay;
  int myOldSideAtual = 0;
  bool nodeSteerCarefully = false;  ///< It is turning across oncoming traffic.
  StatusCar status = StatusCar::transitingNormally;

  Ref<Node> player;
  Ref<TrafficSystem> tSystem;
  float distanceToSelfDestroy = 0.f;

  void Init();
  /// Stops the car until it is placed again.
  void SetBlock();
  /// Gives up every entry that it has reserved.
  void ReleaseEntries();

  /// Restarts the check, every few seconds, of whether it is far from the player and out of sight.
  void ActivateSelfDestructWhenAwayFromThePlayer();
  void CancelActivateSelfDestructWhenAwayFromThePlayer();
  bool IsCheckingDistance() const;

  /// km/h.
  float Speed() const { return speed_; }
  Vec3 GetNodePosition() const { return atualWay->Node(sideAtual, currentNode); }
  /// What its rays last saw in front of it.
  Ref<Node> GetBehind() const { return behind_; }
  /// It is turning across traffic, and has not yet reached the middle of the junction.
  bool Get_avanceNode() const { return currentNode == 0 && nodeSteerCarefully && avanceNode_ != kZero; }

 private:
  void OnWake() override;
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDisable() override { CancelActivateSelfDestructWhenAwayFromThePlayer(); }
  void OnCollisionEnter(const Collision&) override { LetGo(); }
  void OnCollisionStay(const Collision&) override { LetGo(); }

  // Driving: traffic_car.cpp.
  void MoveCar();
  void Blink();
  void ShowSignals();
  void Steer();
  /// False when the car has stood for so long that it was recycled.
  bool LookAhead();
  float FixedRaycasts();
  void DriveWheels();
  void ShowWheels();
  void LetGo();
  void PlayHorn();
  void SetEngineSound(float volume);
  Vec3 ReferencePoint() const;
  void SelfDestructWhenAwayFromThePlayer();
  bool InTheFieldOfVision(Vec3 source, const Ref<Node>& target) const;

  // Finding the way: traffic_car_route.cpp.
  void VerificaPoints();
  void LeaveEntry();
  void EnterNextWay();
  void PlanTurn();
  int TestWay() const;
  float VerifyTraffic(int i, float mts) const;
  bool VerifyNodeSteerCarefully2(int i) const;
  float BearingOf(Vec3 point) const;
  bool MayEnter();
  bool CheckBookNodeZeroCar() const;
  bool BookAllPathOptions(bool book);

  Ref<Rigidbody> body_;
  bool isUpdate_ = false;
  Vec3 avanceNode_ = kZero;
  float distanceToNode_ = 0.f;
  float steer_ = 0.f;
  float speed_ = 0.f;
  float brake_ = 0.f;   ///< For what the rays see.
  float brake2_ = 0.f;  ///< For the right of way.
  Vec3 steerCurAngle_;
  Ref<Node> behind_;
  float timeStoped_ = 0.f;
  float lastTimeHorn_ = 0.f;
  int iRC_ = 0;
  int countC_ = 0;
  int countTimeToSignal_ = 0;
  bool toSignal_ = false;
  bool toSignalLeft_ = false;
  bool toSignalRight_ = false;
};

}  // namespace ks::world
