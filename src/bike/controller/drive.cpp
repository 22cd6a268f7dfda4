// Grip, throttle, brakes, the burnout and the jump.
#include "bike/controller/bike_controller.h"

namespace ks::bike {
namespace {

constexpr float kStandstillKmh = 1.f;
constexpr float kQuickStopUntil = 0.1f;  // Metres a second.
constexpr float kQuickStopScale = 0.75f;
constexpr float kLeastQuickStop = 1.75f;

constexpr float kBonusShare = 0.2f;
constexpr float kBonusFadeSpeed = 2.f;

constexpr float kCoastingFrom = 1.f;  // Metres a second.
constexpr float kCoastingDrag = 4.f;
constexpr float kLevelGround = 0.9f;  // The cosine of the slope.

constexpr float kBurnoutDeadZone = 0.1f;
constexpr float kBurnoutTurnBelow = 1.f;  // Metres a second.

}  // namespace

void BikeController::AddFriction(float deltaTime) {
  // The burnout turn sets a sideways velocity of its own, which grip would cancel.
  if (!bikeIsGrounded || isBournoutRotating) return;
  const float handbrake = HandbrakeInput();
  const float drift = handbrake > 0.f ? bikeSettings.driftFrictionFactor * handbrake : 1.f;
  const float sideways = localBikeVelocity.x;
  const float grip = bikeCurves.FrictionCurve.Evaluate(std::abs(sideways / bikeSettings.maxSpeed));
  // Dividing by the step gives the acceleration that would stop the slide in one step, and the
  // coefficient takes a share of it. Sliding at 2 m/s with a step of 0.02 s and a coefficient of
  // 0.5 gives 50 m/s², which removes 1 m/s, before the curve lowers it.
  const float push = bikeSettings.frictionCoefficient * -sideways / deltaTime * grip;
  Accelerate(bikeReferences.Rotator->Right() * push * drift);
}

void BikeController::HandleAccelerationAndReverse(float deltaTime) {
  // A gear change clears `canAccelerate`, which pauses the brakes here along with the throttle. A
  // burnout brakes by itself in `HandleBurnoutAndRotation`.
  if (!bikeIsGrounded || !canAccelerate || isDoingBurnout) return;
  isApplyingFrontBrake = StoppieInput() > 0.f && frontWheelIsGrounded;
  isApplyingHandBrake = HandbrakeInput() > 0.f && rearWheelIsGrounded;
  // A quick stop overrides the held brakes and does its braking in `DriveAcceleration`.
  const bool held = (isApplyingFrontBrake || isApplyingHandBrake) && !quickStop;
  Accelerate(DriveDirection() * (held ? HeldBrakeAcceleration() : DriveAcceleration(deltaTime)));
}

float BikeController::HeldBrakeAcceleration() const {
  const BikeSettings& tuning = bikeSettings;
  if (ForwardSpeed() <= 0.f) return tuning.handBrakeDeceleration;
  // With the default tuning this is 5000 / (10 * 80), or 6.25 m/s².
  if (isApplyingFrontBrake) return -tuning.stoppieDecelerationForce / (tuning.acceleration * tuning.maxSpeed);
  // Braking on below walking pace could push the bike backwards within a step.
  if (speedKmh <= kStandstillKmh) return 0.f;
  return -tuning.handBrakeDeceleration * std::max(HandbrakeInput(), StoppieInput());
}

float BikeController::DriveAcceleration(float deltaTime) {
  const BikeSettings& tuning = bikeSettings;
  const float forward = ForwardSpeed();
  const float speed = Length(localBikeVelocity);
  const bool rollingBack = forward < 0.f;
  // Has to come first, because the top speed below includes the bonus.
  UpdateBonusSpeed(deltaTime);

  // In either direction, no step passes the top speed.
  if (const float throttle = quickStop ? 0.f : AccelerationInput(); throttle > 0.f) {
    // Throttle while rolling backwards works as a brake, with the full deceleration instead of the
    // engine's pull.
    isApplyingBrake = rollingBack;
    if (rollingBack) return throttle * tuning.deceleration;
    const float top = tuning.maxSpeed + bonusSpeed;
    const float pull = tuning.accelerationBySpeed.Evaluate(Clamp01(forward / tuning.maxSpeed)) *
                       tuning.acceleration * bikeCurves.AccelerationCurve.Evaluate(speed / top);
    // The second term is what reaches the top speed in exactly one step: at 79.9 of 80 m/s with a
    // step of 0.02 s it is 5 m/s². Above the top speed, as after a bonus fades, it is negative and
    // slows the bike.
    return throttle * std::min(pull, (top - forward) / deltaTime);
  }

  // A quick stop needs no input down to 0.1 m/s. Below that, only the rider's own brake input
  // leads in here.
  if (float brake = quickStop && forward > kQuickStopUntil ? 1.f : ReverseInput(); brake > 0.f) {
    if (quickStop) brake = 1.f;
    isApplyingBrake = !rollingBack;
    if (rollingBack) {
      const float pull = bikeCurves.ReverseAccelerationCurve.Evaluate(speed / tuning.reverseMaxSpeed) *
                         -tuning.reverseAcceleration;
      // Both values are negative, so the maximum picks the weaker pull. At -2.9 m/s with a limit
      // of 3 and a step of 0.02 s, it is held to -5 m/s².
      return brake * std::max(pull, -(forward + tuning.reverseMaxSpeed) / deltaTime);
    }
    // The default tuning gives 80 / 40 * 0.75 = 1.5, which is raised to 1.75 and so brakes at 70
    // m/s². A top speed of 120 would give 2.25.
    const float urgency =
        quickStop ? std::max(tuning.maxSpeed / tuning.deceleration * kQuickStopScale, kLeastQuickStop) : 1.f;
    return brake * urgency * -tuning.deceleration;
  }

  // Reached only with neither throttle nor brake, so resistance never adds to either of them.
  AddRollingResistance();
  isApplyingBrake = false;
  // A normal with a y of 0.9 is a slope of about 26 degrees. On anything steeper the bike rolls
  // freely.
  const bool engineBrakes = forward > kCoastingFrom && rearWheelIsGrounded && groundNormal.y > kLevelGround;
  return engineBrakes ? -kCoastingDrag * tuning.maxSpeed * deltaTime : 0.f;
}

void BikeController::UpdateBonusSpeed(float deltaTime) {
  const BikeSettings& tuning = bikeSettings;
  // Charge left in either pool is enough, whether or not it is burning. The default tuning gives
  // the smaller of 20 and 0.2 * 80, so 16 m/s.
  bonusSpeed = tuning.nitroEnergy + tuning.nitroSoftEnergy > 0.f
                   ? std::min(tuning.maxNitroBonusSpeed, kBonusShare * tuning.maxSpeed)
                   : Lerp(bonusSpeed, 0.f, kBonusFadeSpeed * deltaTime);
}

// Fades out below a metre a second, so that it brings the bike to rest and no further.
Vec3 BikeController::AgainstTravel(float strength) const {
  // At 0.5 m/s a strength of 40 is capped at 20. At zero speed the cap is zero too, so the sign
  // does not matter there.
  return ClampLength(DriveDirection() * (-Sign(ForwardSpeed()) * strength),
                     strength * std::abs(ForwardSpeed()));
}

void BikeController::AddRollingResistance() { Accelerate(AgainstTravel(bikeSettings.rollingResistance)); }

void BikeController::ApplyBrake(float scale) { Accelerate(AgainstTravel(bikeSettings.deceleration) * scale); }

void BikeController::HandleBurnoutAndRotation(float fixedDeltaTime) {
  const float brake = ReverseInput();
  const float steer = SteeringInput();
  const bool straining = AccelerationInput() > 0.f && brake > kBurnoutDeadZone;
  isDoingBurnout = straining && frontWheelIsGrounded && rearWheelIsGrounded;
  isBournoutRotating = straining && std::abs(steer) > kBurnoutDeadZone && HandbrakeInput() > 0.f &&
                       ForwardSpeed() < kBurnoutTurnBelow;
  // The flags above are refreshed even in a crash, since other methods read them. Only the braking
  // and turning stop.
  if (!isDoingBurnout || inCrash_) return;

  ApplyBrake(brake);
  isApplyingBrake = true;
  if (!isBournoutRotating) {
    // Lets the next turn fade in from nothing again.
    burnoutLerp_ = rotationAmount_ = 0.f;
    return;
  }

  // The body slides out as it turns, so that the bike swings about its front wheel.
  rotationDirection_ = Sign(steer);
  burnoutLerp_ = MoveTowards(burnoutLerp_, 1.f, bikeSettings.burnoutSmoothness * fixedDeltaTime);
  // In degrees for one physics step: 10 degrees a second with a step of 0.02 s is 0.2.
  rotationAmount_ = bikeSettings.burnoutRotationSpeed * fixedDeltaTime;
  const Node& rotator = *bikeReferences.Rotator;
  const float reach = Distance(rotator.Position(), bikeReferences.FrontWheel->Position());
  // Replaces the whole velocity instead of adding a force, so whatever the bike was doing before
  // is dropped.
  bikeReferences.BikeRb->SetVelocity(rotator.Right() * -rotationDirection_ * reach * rotationAmount_ *
                                     burnoutLerp_);
}

void BikeController::ApplyBurnoutRotation(float deltaTime) {
  if (!isBournoutRotating) return;
  // The turn was worked out for a physics step, and this scales it to the time passed. A frame of
  // 0.01 s is half a step of 0.02 s, so 0.2 degrees becomes 0.1.
  const float steps = deltaTime / Time::FixedDelta();
  bikeReferences.Rotator->RotateWorld(
      AngleAxis(steps * burnoutLerp_ * rotationDirection_ * rotationAmount_, kUp));
}

void BikeController::DoJump() {
  // As an acceleration over a step of 0.02 s, the default 350 adds 7 m/s. Each further call on the
  // ground adds as much again.
  if (!inCrash_ && bikeIsGrounded) Accelerate(bikeReferences.Rotator->Up() * bikeSettings.jumpForce);
}

}  // namespace ks::bike
