// The body's pitch: in the air, in a wheelie, in a stoppie, and back to rest. Positive is nose down.
#include "bike/controller/bike_controller.h"
#include "foundation/helpers/gameplay_utilities.h"

namespace ks::bike {
namespace {

using foundation::GameplayUtilities;

constexpr float kMaxAirPitch = 45.f;  // Any further, and the wheels' rays would miss the landing.

constexpr float kMaxWheelieSlope = 15.f;
constexpr float kLeastWheelieRoom = 1.f;
constexpr float kSnapSlope = 35.f;
constexpr float kSnapSlopeChange = 20.f;
constexpr float kSnapAdvance = 0.117f;  // Metres.

constexpr float kLeastStoppieSpeed = 0.5f;  // Metres a second.
constexpr float kStoppedSpeed = 0.1f;
constexpr float kStoppieSteeringCost = 0.25f;
constexpr float kMaxLoweringTime = 1.f;

constexpr float kSteepSlope = 20.f;
constexpr float kSteepSettleSpeed = 20.f;
constexpr float kCenterSettleSpeed = 5.f;

Rotation Pitch(float degrees) { return AngleAxis(degrees, kRight); }
// Brings an Euler angle into the range of half a turn either way: 350 becomes -10, so nose up
// reads as negative.
float Signed(float angle) { return DeltaAngle(0.f, angle); }
float Slope(Vec3 normal) { return Angle(normal, kUp); }

/// One frame of a body coming down. The hand brake and the curve's `haste` both speed it up.
float Lower(float pitch, float target, float stopSpeed, float handbrake, float haste, float deltaTime) {
  // The time is counted in frames, since deltaTime is a factor: a stopSpeed of 5 gives 25 frames,
  // full hand brake 20, and a haste of 0.5 halves either.
  const float smoothTime = (stopSpeed - handbrake) * deltaTime * stopSpeed * (1.f - haste);
  // Adding the difference to the pitch takes the short way round: from 350 to 0 the target is 360,
  // not a turn back through 180.
  return SmoothDampFromRest(pitch, pitch + DeltaAngle(pitch, target), smoothTime, deltaTime);
}

}  // namespace

// Keeps the stored point and the optional node in step, so the point should be changed through
// here.
void BikeController::SetCurrentCenterPoint(Vec3 point) {
  currentCenterPoint_ = point;
  if (centerTransform) centerTransform->SetLocalPosition(point);
}

bool BikeController::IsAirDoingAnimation() const {
  return !bikeIsGrounded && bikeSettings.canInAirAnimation && (StoppieInput() > 0.f || WheelieInput() > 0.f);
}

void BikeController::InAirAnim(float deltaTime) {
  if (bikeIsGrounded || inCrash_) return;
  SetCurrentCenterPoint(Lerp(currentCenterPoint_, bikeSettings.centerPoint, deltaTime));
  // Equal stoppie and wheelie input cancel out, and the body keeps its pitch.
  const float control = Clamp(StoppieInput() - WheelieInput(), -1.f, 1.f);
  if (control == 0.f) return;

  Node& body = *bikeReferences.WheelieTransform;
  const float pitch = Signed(body.LocalEuler().x);
  const float step = control * bikeSettings.inAirBodyAnimationSpeed * deltaTime;
  // Past 45 degrees only a step that brings the body back is let through: at 50, a step of -1
  // passes and one of +1 is refused. So a body that took off steeper is not stuck.
  if (std::abs(pitch + step) > std::max(kMaxAirPitch, std::abs(pitch))) return;
  GameplayUtilities::RotateLocalAround(body, currentCenterPoint_, Pitch(step));
}

// Starting, handing over to a ramp and ending are settled first, in that order, so a wheelie
// cancelled by SnapBody goes no further this frame. What is left either raises the body or lowers
// it, and the result is applied about the rear pivot.
void BikeController::WheelieAnimation(float deltaTime) {
  if (isDoingStoppie) return;
  const BikeReferences& nodes = bikeReferences;
  const BikeSettings& tuning = bikeSettings;
  const float input = WheelieInput();
  if (input > 0.f && rearWheelIsGrounded && Slope(groundNormal_rear) < kMaxWheelieSlope)
    isDoingWheelie = true;
  if (isDoingWheelie && frontWheelIsGrounded) SnapBody();
  // Letting go is not enough: the wheelie lasts until the front wheel is down, so the lowering
  // branch can finish.
  if ((input == 0.f && frontWheelIsGrounded) || (!rearWheelIsGrounded && tuning.canInAirAnimation))
    isDoingWheelie = false;
  if (!isDoingWheelie) return;

  const float pitch = nodes.WheelieTransform->LocalEuler().x;
  // With a maxWheelieAngle of 50 and an Over of 1.5, the rider falls beyond 75 degrees.
  if (std::abs(Signed(pitch)) > tuning.maxWheelieAngleOver * tuning.maxWheelieAngle) return ActiveRagdoll();

  float next = 0.f;
  if (input > 0.f && ForwardSpeed() > 0.f) {
    lastPivot_ = nodes.WheeliePivot;
    // An uphill slope already lifts the nose, so it is taken off the allowance: 50 degrees on a
    // slope of 10 leaves 40.
    const float room = std::max(tuning.maxWheelieAngle - Slope(groundNormal_rear), 0.f);
    if (room < kLeastWheelieRoom) isDoingWheelie = false;
    wheelieTime += deltaTime;
    next = LerpAngle(
        pitch, -input * room,
        tuning.wheelieAnimationSpeed * deltaTime * tuning.wheelieAnimationSpeedCurve.Evaluate(wheelieTime));
  } else {
    // A long wheelie enters the stop curve at 1 second at most, and the time then runs backwards
    // along it.
    wheelieTime = std::min(wheelieTime, kMaxLoweringTime);
    // The target is the reverse of the Rotator's own pitch: a Rotator at 350, ten degrees nose up,
    // gives a body ten degrees nose down.
    next = Lower(pitch, -nodes.Rotator->LocalEuler().x, tuning.wheelieStopSpeed, HandbrakeInput(),
                 tuning.wheelieAnimationStopSpeedCurve.Evaluate(wheelieTime), deltaTime);
    wheelieTime -= deltaTime;
  }

  PitchBody(*nodes.WheeliePivot, next);
  nodes.RearWheelParent->SetLocalRotation(Pitch(-next));
  // The centre slides towards the pivot as the nose rises: at -25 degrees of 50 it is halfway. The
  // minus sign makes nose up count as positive.
  SetCurrentCenterPoint(
      Lerp(tuning.centerPoint, nodes.WheeliePivot->LocalPosition(), -Signed(pitch) / tuning.maxWheelieAngle));
}

// A front wheel that comes down on a ramp hands the wheelie's pitch over to the bike's orientation.
void BikeController::SnapBody() {
  const float frontSlope = Slope(groundNormal_front);
  // Flat ground leaves the wheelie alone. Slopes of 30 in front and 5 behind differ by 25 and
  // snap; 30 and 15 do not.
  if (frontSlope <= kSnapSlope && std::abs(frontSlope - Slope(groundNormal_rear)) <= kSnapSlopeChange) return;
  isDoingWheelie = false;

  Node& body = *bikeReferences.WheelieTransform;
  // Heading and offset are taken before the body is zeroed, which would lose the pitch they are
  // built from.
  const Vec3 forward = body.Forward();
  const Vec3 offset =
      body.GetRotation() * (body.LocalPosition() + kUp * (0.5f * bikeGeometry.RearWheelRadius));
  bikeReferences.Rotator->SetRotation(LookRotation(forward));
  bikeReferences.BikeRb->SetPosition(bikeReferences.BikeRb->Position() + forward * kSnapAdvance + offset);
  // The Rotator now carries the pitch; left on the body as well, it would count twice.
  body.SetLocalRotation(kIdentity);
  body.SetLocalPosition(kZero);
}

void BikeController::StoppieAnimation(float deltaTime) {
  if (isDoingWheelie) return;
  const BikeReferences& nodes = bikeReferences;
  const BikeSettings& tuning = bikeSettings;
  const float input = StoppieInput();
  if (input > 0.f && frontWheelIsGrounded) isDoingStoppie = true;
  if ((input == 0.f && rearWheelIsGrounded) || (!frontWheelIsGrounded && tuning.canInAirAnimation))
    isDoingStoppie = false;
  if (!isDoingStoppie) return;

  const float pitch = nodes.WheelieTransform->LocalEuler().x;
  if (std::abs(Signed(pitch)) > tuning.maxStoppieAngleOver * tuning.maxStoppieAngle) return ActiveRagdoll();

  float next = 0.f;
  // Any hand brake sends the stoppie to the lowering branch, even with the input still held.
  if (input > 0.f && ForwardSpeed() > kLeastStoppieSpeed && HandbrakeInput() == 0.f) {
    lastPivot_ = nodes.StoppiePivot;
    stoppieTime += deltaTime;
    next = LerpAngle(pitch, tuning.maxStoppieAngle * input, tuning.stoppieAnimationSpeed * deltaTime);
  } else {
    // The time is capped only once the bike has all but stopped; while it rolls, a long stoppie
    // keeps its full time.
    if (ForwardSpeed() <= kStoppedSpeed) stoppieTime = std::min(stoppieTime, kMaxLoweringTime);
    next = Lower(pitch, 0.f, tuning.stoppieStopSpeed, HandbrakeInput(),
                 tuning.stoppieAnimationStopSpeedCurve.Evaluate(stoppieTime), deltaTime);
    if (stoppieTime > 0.f) stoppieTime -= deltaTime;
    // Full steering costs a further 0.25 s each second. As UpdateDriftTurning multiplies by this
    // time, steering uses up the extra turn.
    stoppieTime -= std::abs(SteeringInput() * kStoppieSteeringCost) * deltaTime;
  }

  PitchBody(*nodes.StoppiePivot, next);
  nodes.FrontWheelParent->SetLocalRotation(Pitch(-next));
  SetCurrentCenterPoint(
      Lerp(tuning.centerPoint, nodes.StoppiePivot->LocalPosition(), Signed(pitch) / tuning.maxWheelieAngle));
}

void BikeController::NonAnimation(float deltaTime) {
  if (!bikeIsGrounded || isDoingWheelie || isDoingStoppie) return;
  const BikeReferences& nodes = bikeReferences;
  const BikeSettings& tuning = bikeSettings;
  // Settling goes about the pivot of the last trick, so the body comes down over the wheel it rose
  // on. Before the first trick there is none.
  if (!lastPivot_) lastPivot_ = nodes.WheeliePivot;
  // The next trick must start its curves and its turning from zero.
  wheelieTime = stoppieTime = 0.f;

  const float pitch = nodes.WheelieTransform->LocalEuler().x;
  PitchBody(*lastPivot_, LerpAngle(pitch, 0.f, tuning.wheelieAnimationSpeed * deltaTime));
  const bool steep =
      std::max({Slope(groundNormal_rear), Slope(groundNormal_front), Slope(groundNormal)}) > kSteepSlope;
  // Both anchors start from the pitch read before PitchBody moved the body. Each call overwrites
  // wheelAnimationAngle, so the front one's value is what stays.
  RotateToTarget(*nodes.RearWheelParent, pitch, 0.f, deltaTime,
                 steep ? kSteepSettleSpeed : tuning.wheelieAnimationSpeed);
  RotateToTarget(*nodes.FrontWheelParent, pitch, 0.f, deltaTime, tuning.stoppieAnimationSpeed);
  SetCurrentCenterPoint(Lerp(currentCenterPoint_, tuning.centerPoint, kCenterSettleSpeed * deltaTime));
}

void BikeController::PitchBody(const Node& pivot, float pitch) {
  // The pitch is a whole angle from the rest pose, not a step added to the last frame's, so errors
  // do not add up.
  wheelAnimationAngle = pitch;
  GameplayUtilities::RotateLocalAroundFrom(*bikeReferences.WheelieTransform, initWheelAnimationLocalPoint,
                                           restRotation_, pivot.LocalPosition(), Pitch(pitch));
}

// Turns a wheel's anchor against the body's pitch, so that its ray keeps pointing at the ground.
void BikeController::RotateToTarget(Node& node, float currentAngle, float target, float deltaTime,
                                    float speed) {
  wheelAnimationAngle = LerpAngle(currentAngle, target, deltaTime * speed);
  node.SetLocalRotation(Pitch(-wheelAnimationAngle));
}

}  // namespace ks::bike
