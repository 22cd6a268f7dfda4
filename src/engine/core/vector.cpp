/*
 * Blends, steps, limits and measures vectors, with guards for lengths near zero; it keeps no state
 * of its own.
 */
#include "engine/core/vector.h"

#include "engine/core/rotation.h"

namespace ks::inline engine {

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  const float fromLength = Length(from);
  const float toLength = Length(to);
  if (fromLength <= kTinyLength || toLength <= kTinyLength) return Lerp(from, to, t);
  // Direction and length are blended apart: halfway between vectors of lengths 2 and 4 at a right
  // angle, the result has length 3 at 45 degrees.
  return Slerp(kIdentity, FromToRotation(from, to), t) * (from / fromLength) * Lerp(fromLength, toLength, t);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
  const float distance = Distance(current, target);
  // The test for zero keeps a negative `maxDistance`, which moves away from the target, from
  // dividing by zero.
  if (distance == 0.f || distance <= maxDistance) return target;
  return current + (target - current) / distance * maxDistance;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
  for (int axis = 0; axis < 3; ++axis) {
    // `velocity` carries over between calls, so the caller must keep it for each value being
    // smoothed.
    current[axis] = SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
  }
  return current;
}

Vec3 ClampLength(Vec3 v, float maxLength) {
  // A zero vector never passes this test, so the division by its length is not reached.
  return LengthSquared(v) > Square(maxLength) ? v / Length(v) * maxLength : v;
}

float Angle(Vec3 from, Vec3 to) {
  const float lengths = std::sqrt(LengthSquared(from) * LengthSquared(to));
  // Rounding can push the quotient slightly past 1, for which acos returns NaN.
  return lengths < 1e-15f ? 0.f : std::acos(Clamp(Dot(from, to) / lengths, -1.f, 1.f)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

}  // namespace ks::inline engine
