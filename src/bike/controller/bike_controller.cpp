// The controller's life, the order of its work, and its link to the crash.
#include "bike/controller/bike_controller.h"

#include "bike/camera/camera_controller.h"
#include "bike/controller/skidmark_controller.h"
#include "bike/crash/ragdoll_activator.h"
#include "bike/rider/biker_animation_targets.h"

namespace ks::bike {
namespace {

// Sets the order in which the bike is moved, and links it to the ragdoll that throws the rider.
// Starting measures the bike at rest, each frame places the wheels and poses the nodes, and each
// physics step reads the velocity and then applies the forces. The two loops share the state held
// in the controller, such as the steering, the speed and whether the bike is grounded. Crashing
// and getting back on are left to the ragdoll activator.
constexpr float kToKmh = 3.6f;

// Grows with the angle: a radius of 0.3 gives 0.6 at 0 degrees and 0.9 at 60. The angle has to
// stay below 90, where the cosine reaches 0.
float RayLength(float radius, float wheelAngle) { return radius * (1.f + 1.f / CosDeg(wheelAngle)); }

}  // namespace

void BikeController::OnWake() {
  MakeSkidmarks();
  MakeTireSmoke();
  if (bikeReferences.cameraController) bikeReferences.cameraController->GetNode().SetActive(false);
  RecordVolumes();  // Already now, because a bike without health crashes before it starts.
}

void BikeController::OnStart() {
  const BikeReferences& nodes = bikeReferences;
  // The bike gets its gravity from AddGravity in each physics step, so the engine's own must not
  // be added to it.
  nodes.BikeRb->SetUseGravity(false);
  wasGrounded_ = bikeIsGrounded;
  bikeSettings.nitroSoftEnergy = 0.f;

  maxFrontRaycastDistance_ = RayLength(bikeGeometry.FrontWheelRadius, bikeGeometry.FrontWheelAngle);
  maxRearRaycastDistance_ = RayLength(bikeGeometry.RearWheelRadius, bikeGeometry.RearWheelAngle);
  wheelbase_ = Distance(nodes.FrontWheel->Position(), nodes.RearWheel->Position());
  projectedBikeForward = nodes.Rotator->Forward();
  projectedBikeUp = nodes.Rotator->Up();
  projectedForwardOffsetAngle =
      Angle(projectedBikeForward, nodes.FrontWheelParent->Position() - nodes.RearWheelParent->Position());
  if (skidmarkController) skidmarkController->SkidmarkWidth = bikeGeometry.RearWheelWidth;

  // The rest pose has to be taken before the first frame's tricks can move this node.
  initWheelAnimationLocalPoint = nodes.WheelieTransform->LocalPosition();
  restRotation_ = nodes.WheelieTransform->LocalRotation();
  SetCurrentCenterPoint(bikeSettings.centerPoint);
}

void BikeController::OnUpdate() {
  const float deltaTime = Time::Delta();
  PlaceWheels(deltaTime);
  CalculateSurfaceParams();
  // With air animation on, wheelie or stoppie input suspends the alignment, which would otherwise
  // turn the same bike against the rider's wish.
  if (!bikeSettings.canInAirAnimation || WheelieInput() + StoppieInput() == 0.f) AlignRotator(deltaTime);

  CurrentSteerInput = SteeringInput();
  SteeringAnimation(CurrentSteerInput, deltaTime);
  AddTurning(CurrentSteerInput, deltaTime);
  if (bikeSettings.canInAirAnimation) InAirAnim(deltaTime);
  // Steering in the air leans the bike only if the settings allow it, but with the steering at 0
  // this runs in the air too.
  if (CurrentSteerInput == 0.f || bikeIsGrounded || bikeSettings.canLeanInAir)
    LeaningAnimation(CurrentSteerInput, deltaTime);

  ApplyBurnoutRotation(deltaTime);
  WheelieAnimation(deltaTime);
  StoppieAnimation(deltaTime);
  NonAnimation(deltaTime);
  TireAnimation(deltaTime);

  UpdateEngineSound(deltaTime);
  CalculateWheelSlips();
  UpdateSkidmarks();
  UpdateTireSmoke();
  UpdateSkidSound();
}

void BikeController::OnFixedUpdate() {
  const float deltaTime = Time::Delta();
  bikeVelocity = bikeReferences.BikeRb->Velocity();
  // Taken in the Rotator's frame, because the body itself does not turn. The direction below
  // depends on it.
  localBikeVelocity = bikeReferences.Rotator->InverseTransformDirection(bikeVelocity);
  // A bike standing still counts as going forwards.
  direction = ForwardSpeed() < 0.f ? -1 : 1;
  // The whole velocity counts, sideways and falling included: 10 metres a second in any direction
  // gives 36.
  speedKmh = Length(bikeVelocity) * kToKmh;

  AddGravity();
  CalculateSuspensionParams();
  AddSuspension(deltaTime);
  AddFriction(deltaTime);
  HandleAccelerationAndReverse(deltaTime);
  HandleBurnoutAndRotation(deltaTime);

  UpdateGearShift();
  UpdateEngineRPM(deltaTime);
  UpdateNitro(deltaTime);
}

void BikeController::OnDestroy() {
  if (skidmarkController) skidmarkController->GetNode().Destroy();
}

void BikeController::SetInCrash(bool crashed) {
  // The new value is stored even as the old one is compared, so a repeated call does not switch
  // the camera again.
  if (std::exchange(inCrash_, crashed) == crashed) return;
  const Ref<CameraController>& camera = bikeReferences.cameraController;
  if (!camera || camera != *CameraController::instance) return;
  using enum CameraController::CameraMode;
  CameraController::SetCamera(crashed ? Crash : None);
}

void BikeController::ActiveRagdoll() {
  // A second throw during a crash is ignored. The velocity is the one read in the last physics
  // step.
  if (!inCrash_) bikeReferences.ragdollActivator->ActivateRagdoll(bikeVelocity, 1.f);
}

void BikeController::ResetBike() { bikeReferences.ragdollActivator->ReEnableBike(); }

float BikeController::GetRagdollSpeed() const {
  return bikeReferences.ragdollActivator->GetBodySpeed() * kToKmh;
}

float BikeController::MainCharacterRagdollSpeed() const {
  const Ref<BikerAnimationTargets>& rider = bikeReferences.ragdollActivator->main;
  // Without a rider or a hip body this gives 0, which UpdateAutoReset takes for a rider at rest.
  return rider && rider->hipRig ? Length(rider->hipRig->Velocity()) : 0.f;
}

}  // namespace ks::bike
