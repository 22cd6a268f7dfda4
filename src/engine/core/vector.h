#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/scalar.h"

namespace ks::inline engine {

/// Left-handed: x right, y up, z forward. Metres. Zero by default.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;

inline constexpr Vec3 kZero{0.f, 0.f, 0.f};
inline constexpr Vec3 kOne{1.f, 1.f, 1.f};
inline constexpr Vec3 kRight{1.f, 0.f, 0.f};
inline constexpr Vec3 kLeft{-1.f, 0.f, 0.f};
inline constexpr Vec3 kUp{0.f, 1.f, 0.f};
inline constexpr Vec3 kDown{0.f, -1.f, 0.f};
inline constexpr Vec3 kForward{0.f, 0.f, 1.f};
inline constexpr Vec3 kBack{0.f, 0.f, -1.f};

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float LengthSquared(Vec2 v) { return Dot(v, v); }
inline float LengthSquared(Vec3 v) { return Dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Length(Vec3 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }

/// A vector of this length or less has no direction.
inline constexpr float kTinyLength = 1e-5f;

/// Zero for a vector too short to have a direction.
template <int N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
  const float length = Length(v);
  return length > kTinyLength ? v / length : glm::vec<N, float>();
}
inline Vec3 Normalized(Vec3 v) { return Normalized<3>(v); }

inline Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
/// Turns the direction and blends the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);
Vec3 ClampLength(Vec3 v, float maxLength);
inline Vec3 Min(Vec3 a, Vec3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
inline Vec3 Max(Vec3 a, Vec3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
inline Vec2 Min(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
inline Vec2 Max(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

/// The part of `v` along `axis`, which need not be a unit vector; zero for a zero axis.
inline Vec3 Project(Vec3 v, Vec3 axis) {
  const float square = Dot(axis, axis);
  return square < std::numeric_limits<float>::denorm_min() ? kZero : axis * Dot(v, axis) / square;
}
inline Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }
/// `v` with its height taken out.
inline Vec3 Flat(Vec3 v) { return {v.x, 0.f, v.z}; }

/// Unsigned, in degrees; 0 when either vector is zero.
float Angle(Vec3 from, Vec3 to);
/// Positive when the turn is clockwise as seen from the tip of `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// Less than kTinyLength apart.
inline bool Approximately(Vec3 a, Vec3 b) { return LengthSquared(a - b) < kTinyLength * kTinyLength; }

}  // namespace ks::inline engine
