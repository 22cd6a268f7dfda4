// How the wheels find the ground, how the bike follows it, and what holds the body above it.
#include "bike/controller/bike_controller.h"

namespace ks::bike {
namespace {

// High enough to leave the front wheel's rise practically unlimited, while the template limits the
// rear one.
constexpr float kFrontTopLimit = 100.f;
constexpr float kWheelDropSpeed = 20.f;
constexpr float kRearWheelSwing = 15.f;  // Degrees, at the greatest wheelie angle.

constexpr float kTiltedPivot = 3.f;  // Degrees.
constexpr float kSlowKmh = 50.f;
constexpr float kBottomedAlignSlow = 50.f;
constexpr float kBottomedAlignFast = 20.f;

constexpr float kFullClingKmh = 120.f;
constexpr float kLeastDampedCompression = 0.05f;
constexpr float kBottomingLoss = 0.8f;

struct WheelRay {
  const Node& anchor;
  Node& wheel;
  float radius;
  float length;
  float topLimit;
  float parentAngle;  ///< The slant of the wheel's travel on its anchor.
};

/// Moves the wheel onto the ground, or lets it drop when there is none in reach.
bool PlaceWheelOnGround(const WheelRay& ray, LayerBits layers, float deltaTime, RaycastHit& hit,
                        Vec3& normal) {
  const Vec3 up = ray.anchor.Up();
  // The ray starts one radius above the anchor and moves along with the wheel's own z offset, so
  // that it looks for ground under where the wheel is now.
  const Vec3 origin =
      ray.anchor.Position() + up * ray.radius + ray.anchor.Forward() * ray.wheel.LocalPosition().z;
  const std::optional<RaycastHit> found = Physics::Raycast(origin, -up, ray.length, layers);
  // A miss leaves an empty hit and an upright normal, so callers can use both without checking.
  hit = found.value_or(RaycastHit());
  normal = found ? hit.normal : kUp;
  if (found) {
    // A ray of 1 m that hits at 0.8 m raises the wheel by 0.2 m.
    const float rise = std::min(ray.length - hit.distance, ray.topLimit);
    // Turning the rise by the slant gives the wheel a z offset, which the next ray's origin picks
    // up.
    ray.wheel.SetLocalPosition(AngleAxis(ray.parentAngle, kRight) * Vec3(0.f, rise, 0.f));
  } else {
    ray.wheel.SetLocalPosition(Lerp(ray.wheel.LocalPosition(), kZero, kWheelDropSpeed * deltaTime));
  }
  return found.has_value();
}

float Compression(bool grounded, float rayLength, const RaycastHit& hit) {
  // Share of the ray left beyond the hit: a hit at 0.8 m on a ray of 1 m gives 0.2. In the air it
  // is 0, whatever the hit holds.
  return grounded ? Clamp01((rayLength - hit.distance) / rayLength) : 0.f;
}

Vec3 UnitOnPlane(Vec3 v, Vec3 normal) { return Normalized(ProjectOnPlane(v, normal)); }

}  // namespace

void BikeController::PlaceWheels(float deltaTime) {
  const BikeReferences& nodes = bikeReferences;
  const float bodyPitch = nodes.WheelieTransform->LocalEuler().x;
  // Works on any turn of the circle: 340 is -20 from zero and gives 20, while a lowered nose gives
  // 0.
  const float noseUp = std::max(-DeltaAngle(0.f, bodyPitch), 0.f);
  // With the nose 30 degrees up out of 60 the wheel swings 7.5 degrees, less the pitch its anchor
  // already has.
  const float rearAngle =
      kRearWheelSwing * noseUp / bikeSettings.maxWheelieAngle - nodes.RearWheelParent->LocalEuler().x;

  frontWheelIsGrounded =
      PlaceWheelOnGround({*nodes.FrontWheelParent, *nodes.FrontWheel, bikeGeometry.FrontWheelRadius,
                          maxFrontRaycastDistance_, kFrontTopLimit, bodyPitch},
                         bikeSettings.drivableLayerMask, deltaTime, frontWheelHit, groundNormal_front);
  rearWheelIsGrounded =
      PlaceWheelOnGround({*nodes.RearWheelParent, *nodes.RearWheel, bikeGeometry.RearWheelRadius,
                          maxRearRaycastDistance_, bikeGeometry.rearWheelLimitSuppension, rearAngle},
                         bikeSettings.drivableLayerMask, deltaTime, rearWheelHit, groundNormal_rear);
}

void BikeController::CalculateSurfaceParams() {
  const BikeReferences& nodes = bikeReferences;
  // Relies on the flags, normals and wheel positions that `PlaceWheels` leaves behind, so it has
  // to follow it.
  bikeIsGrounded = frontWheelIsGrounded || rearWheelIsGrounded;
  if (frontWheelIsGrounded && rearWheelIsGrounded) {
    groundNormal = Normalized(groundNormal_front + groundNormal_rear);
  } else {
    // With both wheels in the air this takes the rear normal, which `PlaceWheelOnGround` has set
    // straight up.
    groundNormal = frontWheelIsGrounded ? groundNormal_front : groundNormal_rear;
  }

  // During a trick the line through the wheels tilts with the body. Following it would pitch the
  // rotator as well, so only the heading is kept, laid onto the ground.
  const bool onOneWheel = (isDoingWheelie && rearWheelIsGrounded) || (isDoingStoppie && frontWheelIsGrounded);
  if (onOneWheel || !bikeIsGrounded) {
    projectedBikeForward = UnitOnPlane(nodes.Rotator->Forward(), groundNormal);
    projectedBikeUp = kUp;
  } else {
    // The bike takes its pitch from the line through its wheels, and never rolls with the ground.
    const Vec3 right = nodes.Rotator->Right();
    const Vec3 wheelLine = Normalized(nodes.FrontWheel->Position() - nodes.RearWheel->Position());
    projectedBikeForward = UnitOnPlane(wheelLine, right);
    // The inner projection drops the part of the normal that points sideways, which is the roll.
    // The outer one makes the result square to the forward direction.
    projectedBikeUp = UnitOnPlane(UnitOnPlane(groundNormal, UnitOnPlane(right, kUp)), projectedBikeForward);
  }

  // Signals only on a change, so a listener hears each landing and take-off once.
  if (bikeIsGrounded != wasGrounded_) (bikeIsGrounded ? bikeEvents.OnGrounded : bikeEvents.OnTakeOff)();
  wasGrounded_ = bikeIsGrounded;
}

void BikeController::AlignRotator(float deltaTime) {
  Node& rotator = *bikeReferences.Rotator;
  // On a tilted pivot the ground's normal replaces `projectedBikeUp`, which is plain world up on
  // one wheel.
  const bool onTiltedPivot =
      (isDoingWheelie || isDoingStoppie) && bikeReferences.WheeliePivot->LocalEuler().x > kTiltedPivot;
  const Rotation target =
      LookRotation(RotateVector(projectedBikeForward, -rotator.Right(), projectedForwardOffsetAngle),
                   onTiltedPivot ? groundNormal : projectedBikeUp);

  // The rate times the frame time is the share of the turn made now. In a frame of 0.02 s a rate
  // of 10 covers a fifth, and the bottomed-out 50 covers all of it, so that a slow bike meets a
  // sudden slope at once.
  float rate = bikeIsGrounded ? bikeSettings.alignRotatorSpeed_Ground : bikeSettings.alignRotatorSpeed_Air;
  if (compression_Total > bikeSuspension.MaxCompression)
    rate = speedKmh < kSlowKmh ? kBottomedAlignSlow : kBottomedAlignFast;
  rotator.SetRotation(Slerp(rotator.GetRotation(), target, rate * deltaTime));
}

// At speed gravity pulls into the ground rather than down, so that slopes do not slow the bike.
void BikeController::AddGravity() {
  // At 60 km/h the pull lies halfway between straight down and straight into the ground.
  const Vec3 pull = bikeIsGrounded ? Lerp(kDown, -groundNormal, speedKmh / kFullClingKmh) : kDown;
  Accelerate(pull * bikeSettings.gravity);
}

void BikeController::CalculateSuspensionParams() {
  compression_f = Compression(frontWheelIsGrounded, maxFrontRaycastDistance_, frontWheelHit);
  compression_r = Compression(rearWheelIsGrounded, maxRearRaycastDistance_, rearWheelHit);
  // A wheel in the air counts as 0, so one wheel at 0.4 alone gives 0.2.
  compression_Total = Clamp01((compression_f + compression_r) / 2.f);

  const float frontUpright = CosDeg(bikeGeometry.FrontWheelAngle);
  const float rearUpright = CosDeg(bikeGeometry.RearWheelAngle);
  compressionForSnap_ = (compression_f * frontUpright + compression_r * rearUpright) / 2.f;
  // How far the body has sunk beyond the limit, in metres. With two upright rays of 1 m, both
  // compressed to 0.7 against a limit of 0.5, it is 0.2. Below the limit it is negative, and
  // `LiftWhenBottomedOut` does not use it then.
  snapDistance_ = (frontUpright * maxFrontRaycastDistance_ + rearUpright * maxRearRaycastDistance_) / 2.f *
                  (compressionForSnap_ - bikeSuspension.MaxCompression);
}

void BikeController::AddSuspension(float deltaTime) {
  if (!bikeIsGrounded) return;
  const BikeReferences& nodes = bikeReferences;

  // The spring pushes along the ground's normal, less its roll.
  const Vec3 normal = rearWheelIsGrounded ? groundNormal : kUp;
  const Vec3 along = Normalized(nodes.FrontWheelParent->Position() - nodes.RearWheelParent->Position());
  // Normalizing leaves only the sign of the dot product: world up, or world down once the rotator
  // is overturned against the body.
  const Vec3 upright = Normalized(kUp * Dot(nodes.Rotator->Up(), GetNode().Up()));
  const Vec3 springAxis = UnitOnPlane(normal, Normalized(Cross(along, upright)));

  const float rise = Dot(springAxis, nodes.BikeRb->Velocity());
  // A damper stronger than this would reverse the motion instead of stopping it. At 2 m/s with a
  // step of 0.02 s the limit is 100 m/s². Near full extension there is no damping, so it does not
  // hold back wheels that are about to leave the ground.
  const float stopInOneStep = std::abs(rise) / deltaTime;
  const float damper = compression_Total < kLeastDampedCompression
                           ? 0.f
                           : Clamp(rise * bikeSuspension.DamperForce, -stopInOneStep, stopInOneStep);
  // At a compression of 0.3 the defaults give 100 * 0.3 * 0.8 = 24 m/s².
  const float spring =
      bikeSuspension.SpringForce * compression_Total * (1.f - bikeSuspension.groundStickFactor);

  // May cut the velocity, but `rise` was read before, so the damper still answers to the speed of
  // the impact.
  LiftWhenBottomedOut();
  // Leaning weakens the push: at 40 degrees about 0.77 of it is left.
  Accelerate(springAxis * (spring - damper) * CosDeg(nodes.LeanTransform->LocalEuler().z));
}

void BikeController::LiftWhenBottomedOut() {
  const bool bottomedOut = compressionForSnap_ > bikeSuspension.MaxCompression;
  // Lifts once on bottoming out, and not again until the compression has dropped back within the
  // limit. Otherwise the body would be moved on every step.
  if (bottomedOut && !bikeSnappedToGround_) {
    Rigidbody& body = *bikeReferences.BikeRb;
    body.MovePosition(body.Position() + projectedBikeUp * snapDistance_);
    ReduceSurfaceNormalDownVelocity(kBottomingLoss);
  }
  bikeSnappedToGround_ = bottomedOut;
}

void BikeController::ReduceSurfaceNormalDownVelocity(float factor) {
  Rigidbody& body = *bikeReferences.BikeRb;
  // Takes the share off motion along this axis in either direction. Falling at 5 m/s with a factor
  // of 0.8 leaves 1 m/s, and motion along the ground is kept.
  body.SetVelocity(body.Velocity() - Project(body.Velocity(), projectedBikeUp) * factor);
}

}  // namespace ks::bike
