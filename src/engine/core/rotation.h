#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/core/vector.h"

namespace ks::inline engine {

/// A unit quaternion, the identity by default. `a * b` turns by b first; `a * v` turns a vector.
using Rotation = glm::quat;

inline constexpr Rotation kIdentity{1.f, 0.f, 0.f, 0.f};

/// Degrees, applied as roll (z), pitch (x), yaw (y). Positive pitch is nose down, positive yaw turns right.
Rotation Euler(float pitch, float yaw, float roll);
inline Rotation Euler(Vec3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
/// Each in [0, 360). A pitch beyond 90 degrees folds back, and yaw and roll take up the half turn.
Vec3 EulerAngles(Rotation rotation);

/// The identity for a zero axis.
Rotation AngleAxis(float degrees, Vec3 axis);
/// The identity for a zero `forward`; the shortest turn to it when `up` is zero or parallel.
Rotation LookRotation(Vec3 forward, Vec3 up = kUp);
Rotation FromToRotation(Vec3 from, Vec3 to);

inline Rotation Inverse(Rotation rotation) { return glm::conjugate(rotation); }
/// The identity for a zero or broken quaternion.
Rotation Normalized(Rotation rotation);
/// Both clamp `t` and take the short way round.
Rotation Lerp(Rotation from, Rotation to, float t);
Rotation Slerp(Rotation from, Rotation to, float t);
Rotation SlerpUnclamped(Rotation from, Rotation to, float t);
/// In degrees, at most 180.
float Angle(Rotation a, Rotation b);

}  // namespace ks::inline engine
