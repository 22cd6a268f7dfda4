/*
 * Builds rotations from angles, axes and directions, reads angles back, and blends between
 * rotations. Constructions that involve division or rounding end in Normalized, which keeps
 * results at unit length; Inverse relies on that, since it only conjugates.
 */
#include "engine/core/rotation.h"

namespace ks::inline engine {
namespace {

// `axis` must have unit length, or the result is no unit quaternion.
Rotation AboutUnitAxis(float degrees, Vec3 axis) {
  const float half = degrees * kDegToRad * 0.5f;
  return {std::cos(half), axis * std::sin(half)};
}

/// Rounding noise just below zero must read back as 0, not as 359.99999.
float WrapDegrees(float degrees) {
  constexpr float kNoise = 1e-4f;
  if (degrees > 0.f) return degrees;
  return degrees < -kNoise ? degrees + 360.f : 0.f;
}

// A quaternion and its negative are the same rotation. Picking the sign on the side of `to` makes
// a blend take the short way.
Rotation Nearer(Rotation rotation, Rotation to) {
  return glm::dot(rotation, to) < 0.f ? -rotation : rotation;
}

}  // namespace

Rotation Euler(float pitch, float yaw, float roll) {
  return AboutUnitAxis(yaw, kUp) * AboutUnitAxis(pitch, kRight) * AboutUnitAxis(roll, kForward);
}

Vec3 EulerAngles(Rotation rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 right = axes[0], up = axes[1], forward = axes[2];
  const float level = Length(Flat(forward));
  // `level` is never negative, so pitch lies within 90 degrees of level: Euler(100, 0, 0) reads
  // back as pitch 80 with yaw and roll at 180.
  const float pitch = Atan2Deg(-forward.y, level);
  // Pointing straight up or down, yaw and roll are the same turn; yaw takes it all.
  if (level < 1e-4f) return {WrapDegrees(pitch), WrapDegrees(Atan2Deg(-right.z, right.x)), 0.f};
  return {WrapDegrees(pitch), WrapDegrees(Atan2Deg(forward.x, forward.z)),
          WrapDegrees(Atan2Deg(right.y, up.y))};
}

Rotation AngleAxis(float degrees, Vec3 axis) {
  axis = Normalized(axis);
  return axis == kZero ? kIdentity : AboutUnitAxis(degrees, axis);
}

Rotation LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == kZero) return kIdentity;
  const Vec3 right = Normalized(Cross(Normalized(up), forward));
  if (right == kZero) return FromToRotation(kForward, forward);
  // The up axis is computed afresh, because the given `up` may lean towards `forward` and the
  // matrix needs perpendicular axes.
  return Normalized(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Rotation FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  const float cosine = Dot(from, to);
  // One plus the cosine, with the cross product, is the half-angle quaternion up to scale. For
  // opposite directions both parts vanish, so those fall through.
  if (cosine > -1.f + 1e-6f) return Normalized(Rotation(1.f + cosine, Cross(from, to)));
  // Any axis perpendicular to `from` will do for a half turn; `kUp` is replaced when `from` is
  // nearly parallel to it.
  return AngleAxis(180.f, ProjectOnPlane(std::abs(from.y) < 0.9f ? kUp : kRight, from));
}

Rotation Normalized(Rotation rotation) {
  const float length = glm::length(rotation);
  // NaN fails both comparisons and so gives the identity.
  return length > 1e-10f && length < kInfinity ? rotation / length : kIdentity;
}

Rotation Lerp(Rotation from, Rotation to, float t) {
  t = Clamp01(t);
  return Normalized(from * (1.f - t) + Nearer(to, from) * t);
}

Rotation Slerp(Rotation from, Rotation to, float t) { return SlerpUnclamped(from, to, Clamp01(t)); }

Rotation SlerpUnclamped(Rotation from, Rotation to, float t) {
  to = Nearer(to, from);
  const float cosine = glm::dot(from, to);
  // Over a tiny arc the sines lose precision, and a cosine rounded above 1 would make acos return
  // NaN.
  if (cosine > 0.9995f) return Normalized(from * (1.f - t) + to * t);
  const float arc = std::acos(cosine);
  // The usual division by sin(arc) is left to Normalized.
  return Normalized(from * std::sin((1.f - t) * arc) + to * std::sin(t * arc));
}

float Angle(Rotation a, Rotation b) {
  const Rotation turn = Inverse(a) * b;
  return 2.f * Atan2Deg(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w));
}

}  // namespace ks::inline engine
