#pragma once

#include <vector>

#include "bike/controller/arcade_bike_input_connect.h"
#include "bike/controller/bike_references.h"
#include "bike/controller/bike_state.h"
#include "bike/controller/bike_tuning.h"

namespace ks::inline engine {
class ParticleSystem;
}

namespace ks::bike {

class SkidmarkController;

/// The arcade motorbike: one rigid body that never turns, held up by two rays and pushed along the ground,
/// and a tree of nodes below it that steers, leans and pitches. Rays and poses belong to the frame, forces
/// to the physics step. Each group of steps below has a source file of its own.
class BikeController : public Component, public BikeState {
 public:
  BikeReferences bikeReferences;
  BikeGeometry bikeGeometry;
  BikeSuspension bikeSuspension;
  BikeSettings bikeSettings;
  BikeCurves bikeCurves;
  BikeAudio bikeAudio;
  BikeEvents bikeEvents;
  BikeInput bikeInput;
  bool useInputConnect = false;  ///< Reads `arcadeInputConnect` instead of `bikeInput`.
  Ref<ArcadeBikeInputConnect> arcadeInputConnect;
  std::vector<int> gearSpeeds{40, 80, 120, 160, 220};  ///< Rising, in metres a second; at least one.
  Ref<Node> centerTransform;                           ///< Optional: kept at the body's centre point.
  float tireSmokeRate = 1.f;

  bool canAccelerate = true;  ///< While clear, neither throttle nor brakes act.
  bool quickStop = false;     ///< Brakes to a halt whatever the controls say.
  bool BlockControl = false;  ///< Blocks the nitro.
  bool frontWheelBroken = false;
  bool rearWheelBroken = false;

  // Made on waking, from the templates.
  Ref<SkidmarkController> skidmarkController;
  Ref<ParticleSystem> tireSmokeRear_ps, tireSmokeFront_ps;

  float SteeringInput() const;
  float RawSteering() const;
  /// A wheelie opens the throttle by itself, and lets it go up to 1.25.
  float AccelerationInput() const;
  /// Above 50 km/h hard steering adds to the brake and gentle steering takes away, even below 0.
  float ReverseInput() const;
  float HandbrakeInput() const;
  float WheelieInput() const;
  float StoppieInput() const;
  bool BoostInput() const;

  void StartBike() { canAccelerate = true; }
  void StopBike() { canAccelerate = false; }
  void DoJump();
  bool IsAirDoingAnimation() const;
  Vec3 CurrentCenterPoint() const { return currentCenterPoint_; }
  void SetCurrentCenterPoint(Vec3 point);

  bool InCrash() const { return inCrash_; }
  /// A change switches the camera, if that is filming this bike.
  void SetInCrash(bool crashed);
  /// Throws the rider off, and puts them back on.
  void ActiveRagdoll();
  void ResetBike();
  /// In km/h: the player's thrown rider, or else the bike.
  float GetRagdollSpeed() const;
  /// In metres a second; 0 while nobody is thrown.
  float MainCharacterRagdollSpeed() const;
  void PlayCrashSound();
  void BrokenFrontWheel() { frontWheelBroken = true; }
  void BrokenRearWheel() { rearWheelBroken = true; }
  void RepairWheels() { frontWheelBroken = rearWheelBroken = false; }

  /// Fills the hard nitro pool.
  void SetMaxAmount() { bikeSettings.nitroEnergy = bikeSettings.maxNitroEnergy; }
  void ActiveSoftBooster(float amount, float force);
  void StopNOS();
  /// Spreads the gears over `maxSpeed`.
  void AutoGearSpeeds();
  /// The gear last announced. Announcing one under throttle cuts the drive for a moment.
  int CurrntGearProperty() const { return currentGearTemp_; }
  void SetCurrntGearProperty(int gear);

  static Vec3 RotateVector(Vec3 v, Vec3 axis, float degree) { return AngleAxis(degree, axis) * v; }

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnDestroy() override;
  void OnCollisionEnter(const Collision& collision) override { bikeEvents.BikeCollisionEnter(collision); }
  void OnCollisionStay(const Collision& collision) override { bikeEvents.BikeCollisionStay(collision); }

  // ground.cpp
  void PlaceWheels(float deltaTime);
  void CalculateSurfaceParams();
  void AlignRotator(float deltaTime);
  void AddGravity();
  void CalculateSuspensionParams();
  void AddSuspension(float deltaTime);
  void LiftWhenBottomedOut();
  void ReduceSurfaceNormalDownVelocity(float factor);

  // drive.cpp
  void AddFriction(float deltaTime);
  void HandleAccelerationAndReverse(float deltaTime);
  float HeldBrakeAcceleration() const;
  float DriveAcceleration(float deltaTime);
  void UpdateBonusSpeed(float deltaTime);
  Vec3 DriveDirection() const { return ProjectOnPlane(projectedBikeForward, groundNormal); }
  Vec3 AgainstTravel(float strength) const;
  void AddRollingResistance();
  void ApplyBrake(float scale);
  void HandleBurnoutAndRotation(float fixedDeltaTime);
  void ApplyBurnoutRotation(float deltaTime);

  // steering.cpp
  void SteeringAnimation(float steer, float deltaTime);
  void AddTurning(float steer, float deltaTime);
  void UpdateDriftTurning();
  void LeaningAnimation(float steer, float deltaTime);
  void TireAnimation(float deltaTime);

  // tricks.cpp
  void InAirAnim(float deltaTime);
  void WheelieAnimation(float deltaTime);
  void SnapBody();
  void StoppieAnimation(float deltaTime);
  void NonAnimation(float deltaTime);
  void PitchBody(const Node& pivot, float pitch);
  void RotateToTarget(Node& node, float currentAngle, float target, float deltaTime, float speed);

  // engine.cpp
  void UpdateGearShift();
  Routine ShiftingGear();
  int GearSpeed() const;
  void UpdateEngineRPM(float deltaTime);
  void UpdateNitro(float deltaTime);
  void AddNitroForce(float share, float power, ForceMode mode);

  // sounds.cpp
  void RecordVolumes();
  void UpdateEngineSound(float deltaTime);
  void UpdateBoosterAudio();
  void UpdateSkidSound();

  // tyres.cpp
  void MakeSkidmarks();
  void MakeTireSmoke();
  void CalculateForwardSlips();
  float SideSlip(const Node& anchor, bool grounded) const;
  void CalculateWheelSlips();
  void UpdateSkidmarks();
  void UpdateTireSmoke();

  float ForwardSpeed() const { return localBikeVelocity.z; }
  void Accelerate(Vec3 acceleration) {
    bikeReferences.BikeRb->AddForce(acceleration, ForceMode::Acceleration);
  }

  // Measured on starting.
  float maxFrontRaycastDistance_ = 0.f;
  float maxRearRaycastDistance_ = 0.f;
  float wheelbase_ = 0.f;
  Rotation restRotation_ = kIdentity;

  bool inCrash_ = false;
  bool wasGrounded_ = false;
  bool bikeSnappedToGround_ = false;
  float compressionForSnap_ = 0.f;
  float snapDistance_ = 0.f;

  float currentSteerAngle_ = 0.f;
  float steerSmoother_ = 0.f;
  float leanSmoother_ = 0.f;
  float burnoutLerp_ = 0.f;
  float rotationAmount_ = 0.f;  ///< Degrees of burnout turn in a physics step.
  float rotationDirection_ = 0.f;
  Vec3 currentCenterPoint_ = kZero;
  Ref<Node> lastPivot_;

  int currentGearTemp_ = 0;
  float forwardSlip_frontWheel_ = 0.f;
  float forwardSlip_rearWheel_ = 0.f;
  int skidmarkIndexFront_ = -1;
  int skidmarkIndexRear_ = -1;
};

}  // namespace ks::bike
