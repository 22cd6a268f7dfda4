// How the current camera answers the bike in each frame.
#include "bike/camera/camera_controller.h"
#include "bike/controller/bike_controller.h"
#include "engine/physics/rigidbody.h"

namespace ks::bike {
namespace {

using enum CameraController::CameraMode;

constexpr float kSteerSmoothing = 2.f;  // Rates are per second.
constexpr float kResultOffsetRate = 2.f;
constexpr float kAirWideningDelay = 0.5f;  // Seconds.
constexpr float kAirWideningRate = 20.f;   // Degrees.
constexpr float kTravelKnownKmh = 3.f;     // Slower than this, the velocity says little of where it goes.
constexpr float kLeastDive = 1.f;          // Degrees.
// Up to this dive the tilt's goal is zero; only the excess counts.
constexpr float kFreeDive = 5.f;
// Below this, `OnUpdate` stops easing the tilt away.
constexpr float kLeastTilt = 0.01f;

}  // namespace

// The wreck frame comes first because `UpdateBinding` looks at whether the camera follows it, and
// `UpdateResultOffset` uses the pull-back that it works out. A crash that ends, or a change to
// another mode, gives the frame up.
void CameraController::OnUpdate() {
  if (!bikeController) return GetNode().Destroy();
  const BikeController& bike = *bikeController;
  // Kept up in every mode, so first person starts with a current value.
  FPSLeanTime_ = Lerp(FPSLeanTime_, bike.CurrentSteerInput, kSteerSmoothing * Time::Delta());

  if (bike.InCrash() && (mode_ == TPS1 || mode_ == TPS2)) {
    UpdateWreckFrame();
  } else if (wreckShare_ > 0.f) {
    LeaveWreckFrame();
  }
  if (mode_ == TPS1 || mode_ == TPS2) {
    UpdateBinding();
    UpdateFieldOfView();
    UpdateResultOffset();
  } else if (mode_ == FPS) {
    UpdateFirstPerson();
  } else if (mode_ == Cinematic) {
    UpdateCinematic();
  }

  if (!bike.InCrash()) {
    const bool orbiting = Time::Elapsed() - lastOrbit_ < orbitCenterStayTime;
    UpdateOrbitCenter(orbiting);
    // The return matters: falling through would ease the tilt back in the same frame.
    if (!bike.frontWheelIsGrounded && !bike.isDoingWheelie && !orbiting) return UpdateJumpTilt();
  }
  // The threshold lets this end. Easing by shares hardly ever lands on zero, and each call of
  // `EaseTilt` cancels the recentering of the vertical axis.
  if (currentOffset_ >= kLeastTilt) EaseTilt(0.f, offsetOrbitYChangeSpeed * 2.f);
}

FreeLookCamera* CameraController::ThirdPersonCamera() {
  const CameraData& data = CurrentCameraData();
  return data.mode == TPS1 || data.mode == TPS2 ? data.freeLookCamera.Get() : nullptr;
}

void CameraController::UpdateBinding() {
  using enum FreeLookCamera::Binding;
  FreeLookCamera& camera = *CurrentCameraData().freeLookCamera;
  camera.heading = FreeLookCamera::Heading::TargetForward;
  // `TPS2` keeps the binding it already has.
  if (mode_ != TPS1) return;
  // Locked to a tumbling rider, the view would tumble too. A wreck seen whole is filmed from beside it, by a
  // frame that only turns about the upright.
  if (bikeController->InCrash()) {
    camera.binding = camera.follow == wreckFrame_ ? LockToTargetWithWorldUp : FollowWithWorldUp;
  } else if (camera.binding != LockToTarget) {
    camera.binding = LockToTarget;
  }
}

void CameraController::UpdateFieldOfView() {
  const BikeController& bike = *bikeController;
  const float maxSpeed = bike.bikeSettings.maxSpeed;
  // A top speed of zero would otherwise divide by zero.
  const float speedShare = maxSpeed == 0.f ? 0.f : Length(bike.localBikeVelocity) / maxSpeed;
  const bool stoppie = bike.isDoingStoppie && bike.speedKmh > 1.f;
  const float trickBonus = stoppie ? -wheelieBonusPOV : bike.isDoingWheelie ? wheelieBonusPOV : 0.f;
  // With the default values, half the top speed gives 70 degrees, boost makes it 80, and a wheelie
  // on top 83.
  const float goal = Lerp(minFOV, maxFOV, speedShare) + (bike.InBoost ? nitroBonusPOV : 0.f) + trickBonus;
  smoothFOV_ = Lerp(smoothFOV_, goal, Time::Delta() * FOV_smoother);

  smoothAIR_ = bike.bikeIsGrounded ? 0.f : smoothAIR_ + Time::Delta();
  // Added after the easing, which keeps pulling back. At the default smoothing of 5 the two
  // balance where 5 times the excess is 20, so a long jump widens the view by about 4 degrees.
  if (smoothAIR_ > kAirWideningDelay) smoothFOV_ += kAirWideningRate * Time::Delta();
  CurrentCameraData().freeLookCamera->lens.fieldOfView = smoothFOV_;
}

void CameraController::UpdateResultOffset() {
  const CameraData& data = CurrentCameraData();
  if (!data.cameraOffset) return;
  // In a crash the pull-back from the wreck replaces the result screen's offset.
  const Vec3 goal = data.startOffset + (bikeController->InCrash() ? kBack * wreckPullBack_ : cameraOffset_);
  data.cameraOffset->offset = Lerp(data.cameraOffset->offset, goal, kResultOffsetRate * Time::Delta());
}

void CameraController::UpdateFirstPerson() {
  const BikeController& bike = *bikeController;
  // The next line takes zero steering as positive, so a lean time left over from steering the
  // other way loses its sign. With input -1 and a time of -0.4, the curve is read at 0.4.
  if (bike.CurrentSteerInput == 0.f) FPSLeanTime_ = std::abs(FPSLeanTime_);
  const float blend = FPSLeanCurve.Evaluate(bike.CurrentSteerInput >= 0.f ? FPSLeanTime_ : -FPSLeanTime_);

  const float maxLean = bike.bikeSettings.maxLeanAngle;
  const float roll = DeltaAngle(0.f, bike.bikeReferences.LeanTransform->LocalEuler().z);
  // A signed share of the full lean: a roll of 20 degrees with a maximum of 40 is about 0.5.
  // `DeltaAngle` first turns a roll of 350 into -10.
  const float lean = Lerp(roll, bike.currentLeanAngle, blend * Time::Delta() * leanSpeed) / maxLean;
  // The sideways part changes sign with the lean; the other two are the same on both sides.
  const Vec3 byLean{lean, std::abs(lean), std::abs(lean)};
  // Only the size of the pitch counts: 350 becomes 10, which at a `maxWheelieAngle` of 60 is a
  // share of about 0.17.
  const float pitch = bike.wheelAnimationAngle > 180.f ? std::abs(bike.wheelAnimationAngle - 360.f)
                                                       : bike.wheelAnimationAngle;
  const float wheelie = Clamp01(pitch / maxWheelieAngle);

  // Rolls against the lean. At a full lean of 40 degrees with an angle offset of 10, it turns back
  // 30 and leaves 10 in view.
  FPSFollow_->SetLocalEuler({FPSFollow_->LocalEuler().x, 0.f, -lean * (maxLean - FPSFollowerAngleOffset)});
  VirtualCamera& camera = *CurrentCameraData().normalCamera;
  camera.body.followOffset =
      FPSFollowLeanOffset * byLean + wheelie * wheelieFollowOffset + fpsStartFollowOffset_;
  camera.aim.trackedObjectOffset = wheelie * wheelieAimOffset + FPSAimOffset * byLean + fpsStartAimOffset_;
  camera.lens = {Lerp(centerFOV, leanMaxFOV, byLean.y),
                 Lerp(centerNearClipPlane, leanMaxFOVNearClipPlane, byLean.y)};
}

void CameraController::UpdateCinematic() {
  if (!CinematicFollow || !cinematicParent) return;
  // The start position is read as local to the present parent, so a new target moves the camera
  // along. It is placed before it turns, as the direction depends on the place.
  CinematicFollow->SetPosition(cinematicParent->TransformPoint(cinematicFollowStartPosition_));
  CinematicFollow->LookAt(cinematicParent->Position());
}

void CameraController::OnOrbitUpdate(Vec2 delta) {
  FreeLookCamera* camera = ThirdPersonCamera();
  if (!camera) return;
  camera->xAxis.value += delta.x;
  camera->yAxis.value += delta.y;
  camera->xAxis.CancelRecentering();
  camera->yAxis.CancelRecentering();
  // Starts the stay time again, during which `OnUpdate` holds the orbit centre and the jump tilt
  // is not raised.
  lastOrbit_ = Time::Elapsed();
}

// The chase view aims ahead of the bike. The further a drag swings it, the more it turns about the bike
// itself.
void CameraController::UpdateOrbitCenter(bool orbiting) {
  CameraData& data = CurrentCameraData();
  if (!data.isUpdateOrbitCenter) return;
  Node& aim = *data.initialLookAt;
  Node& follow = *data.initialFollow;
  if (!orbiting) {
    data.isMaxAngle = false;
    // Eases from the present position, so that the end of a drag causes no jump.
    aim.SetLocalPosition(Lerp(aim.LocalPosition(), data.aimStartPosition, Time::Delta()));
    follow.SetLocalPosition(Lerp(follow.LocalPosition(), data.followStartPosition, Time::Delta()));
    return;
  }
  const float swing = std::abs(data.freeLookCamera->xAxis.value) / angleToCenter;
  // A swing of 30 degrees out of 60 blends halfway. Once 60 is reached the flag holds the blend at
  // 1, even if the drag swings back, until the stay time runs out.
  if (swing >= 1.f) data.isMaxAngle = true;
  const float blend = data.isMaxAngle ? 1.f : swing;
  aim.SetLocalPosition(Lerp(data.aimStartPosition, data.orbitCenter, blend));
  follow.SetLocalPosition(Lerp(data.followStartPosition, data.orbitCenter, blend));
}

// As the bike falls the camera rises, to show where it will land.
void CameraController::UpdateJumpTilt() {
  const BikeController& bike = *bikeController;
  const Node& rotator = *bike.bikeReferences.Rotator;
  const Vec3 travel =
      Lerp(rotator.Forward(), bike.bikeReferences.BikeRb->Velocity(), bike.speedKmh / kTravelKnownKmh);
  const float dive = SignedAngle(rotator.Forward(), travel, rotator.Right());
  // With the default values, a dive of 17.5 degrees gives (17.5 - 5) / 25 = 0.5 of the full tilt,
  // or 0.125 on the axis. At 1 degree or less, as while still rising, the tilt is left as it is.
  if (dive > kLeastDive)
    EaseTilt(Clamp01((dive - kFreeDive) / maxSpeedAngle) * maxOrbitOffset, offsetOrbitYChangeSpeed);
}

void CameraController::EaseTilt(float goal, float rate) {
  const float before = std::exchange(currentOffset_, Lerp(currentOffset_, goal, Time::Delta() * rate));
  if (FreeLookCamera* camera = ThirdPersonCamera()) {
    // Adds only this frame's change, so that what a drag has put on the axis is kept.
    camera->yAxis.value += currentOffset_ - before;
    camera->yAxis.CancelRecentering();
  }
}

}  // namespace ks::bike
