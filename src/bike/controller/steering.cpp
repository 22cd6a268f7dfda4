// The handlebar, the turn, the lean and the spinning wheels.
#include "bike/controller/bike_controller.h"

namespace ks::bike {
namespace {

constexpr float kLeastSteering = 0.01f;  // Radians.
constexpr float kDriftLean = 10.f;       // Degrees.
constexpr float kLeanInputSpeed = 10.f;
constexpr float kWheelspinBelow = 1.f;  // Metres a second.

void Spin(Node& wheel, float metres, float radius) {
  // Rolling distance over radius is the angle in radians: 0.5 m on a 0.5 m wheel turns it 1
  // radian, about 57 degrees.
  const Rotation spun = AngleAxis(metres / radius * kRadToDeg, kRight) * wheel.LocalRotation();
  // Dropping y and z keeps the wheel turning about its axle alone, so no wobble can build up.
  wheel.SetLocalRotation(Rotation(spun.w, spun.x, 0.f, 0.f));
}

}  // namespace

void BikeController::SteeringAnimation(float steer, float deltaTime) {
  const float speedShare = std::abs(ForwardSpeed()) / bikeCurves.maxSpeedApplySteeringCurve;
  // AddTurning steers by this angle. The counter-steer below changes only the handlebar that is
  // shown.
  currentSteerAngle_ = bikeSettings.maxTurnAngle * bikeCurves.SteeringCurve.Evaluate(speedShare);

  float handlebar = currentSteerAngle_;
  if (HandbrakeInput() > 0.f || isDoingWheelie || lowSpeedDrift) {
    const float balance = isDoingWheelie ? std::abs(currentLeanAngle / bikeSettings.maxLeanAngle) : 0.f;
    const float counterSteer =
        lowSpeedDrift ? std::abs(CurrentSteerInput) : std::max(HandbrakeInput(), balance);
    // The minus sign turns the bar against the steering: with a maxTurnAngle of 30, half hand
    // brake and full steer, it heads for 15 degrees the other way.
    handlebar = -bikeSettings.maxTurnAngle * counterSteer;
  }
  Node& steering = *bikeReferences.BikeSteering;
  steering.SetLocalRotation(Slerp(steering.LocalRotation(), AngleAxis(handlebar * steer, kUp),
                                  bikeSettings.steeringAnimationSpeed * deltaTime));
}

void BikeController::AddTurning(float steer, float deltaTime) {
  // Both are reset before the airborne return, so a jump ends a drift; UpdateDriftTurning sets
  // them again on the ground.
  lowSpeedDrift = false;
  driftTurningFactorCurrent = 1.f;
  steerSmoother_ = bikeSettings.useLerpTurning
                       ? MoveTowards(steerSmoother_, steer, bikeSettings.turnLerpSpeed * deltaTime)
                       : steer;

  Node& rotator = *bikeReferences.Rotator;
  if (!bikeIsGrounded) {
    if (bikeSettings.canSteerInAir)
      rotator.RotateWorld(AngleAxis(steerSmoother_ * bikeSettings.turnSpeedInAir * deltaTime, kUp));
    return;
  }

  UpdateDriftTurning();
  const float wheelAngle = steerSmoother_ * currentSteerAngle_ * kDegToRad;
  // Straight ahead the tangent is zero and the radius has no finite value. The limit is about 0.6
  // degrees.
  if (std::abs(wheelAngle) < kLeastSteering) return;
  // The turning circle comes from wheelbase and wheel angle: 1.4 m at 10 degrees gives about 7.9
  // m, which at 10 m/s is a yaw of some 72 degrees a second. A negative speed reverses the yaw.
  const float turnRadius = wheelbase_ / std::tan(wheelAngle);
  const float yaw = ForwardSpeed() / turnRadius * deltaTime * kRadToDeg;
  rotator.RotateWorld(AngleAxis(yaw * driftTurningFactorCurrent, projectedBikeUp));
}

void BikeController::UpdateDriftTurning() {
  if (HandbrakeInput() > 0.f || isDoingStoppie)
    driftTurningFactorCurrent = bikeSettings.driftTurnFactor * std::max(HandbrakeInput(), StoppieInput());

  // The longer a stoppie has been held, the more it turns: stoppieTime is in seconds, so half a
  // second halves the factor and two double it.
  if (isDoingStoppie && stoppieTime > 0.f) {
    driftTurningFactorCurrent *= stoppieTime;
  } else if (SteeringInput() != 0.f && AccelerationInput() != 0.f && driftTurningFactorCurrent == 1.f &&
             std::abs(DeltaAngle(0.f, bikeReferences.LeanTransform->LocalEuler().z)) > kDriftLean) {
    // Reached only while the factor is still 1, with throttle, steering and more than 10 degrees
    // of lean. The curve must give more than 1 for it to count as a drift.
    driftTurningFactorCurrent = bikeSettings.lowSpeedDriftScaleFactor.Evaluate(speedKmh);
    lowSpeedDrift = driftTurningFactorCurrent > 1.f;
  }
}

void BikeController::LeaningAnimation(float steer, float deltaTime) {
  // At 10 a second, going from full lean on one side to the other takes 0.2 s.
  leanSmoother_ = MoveTowards(leanSmoother_, steer, kLeanInputSpeed * deltaTime);
  const float speedShare = Length(localBikeVelocity) / bikeSettings.maxSpeed;
  // This is the lean aimed for; the node follows it more slowly through the Slerp below.
  currentLeanAngle = -bikeSettings.maxLeanAngle * bikeCurves.LeanCurve.Evaluate(speedShare) * leanSmoother_;
  Node& lean = *bikeReferences.LeanTransform;
  lean.SetLocalRotation(Slerp(lean.LocalRotation(), AngleAxis(currentLeanAngle, kForward),
                              bikeSettings.leaningAnimationSpeed * deltaTime));
}

void BikeController::TireAnimation(float deltaTime) {
  const float front = HandbrakeInput() > 0.f ? 0.f : ForwardSpeed();
  float rear = isApplyingBrake && ReverseInput() == 1.f ? 0.f : ForwardSpeed();
  // Comes after the brake's lock so that a burnout at a standstill still spins the rear wheel.
  if (isDoingBurnout && std::abs(ForwardSpeed()) < kWheelspinBelow) rear = bikeSettings.maxSpeed;
  Spin(*bikeReferences.FrontWheel, front * deltaTime, bikeGeometry.FrontWheelRadius);
  Spin(*bikeReferences.RearWheel, rear * deltaTime, bikeGeometry.RearWheelRadius);
}

}  // namespace ks::bike
