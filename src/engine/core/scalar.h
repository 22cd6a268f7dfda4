#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace ks::inline engine {

inline constexpr float kPi = 3.14159274f;
inline constexpr float kDegToRad = kPi / 180.f;
inline constexpr float kRadToDeg = 57.29578f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Tests the lower bound first, and so tolerates `min` > `max`.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }
/// 1 for zero.
constexpr float Sign(float value) { return value >= 0.f ? 1.f : -1.f; }
constexpr float Square(float value) { return value * value; }

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
/// Clamped; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0.f : Clamp01((value - from) / (to - from));
}
constexpr float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return LerpUnclamped(from, to, t * t * (3.f - 2.f * t));
}
inline float MoveTowards(float current, float target, float maxDelta) {
  return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}
/// A critically damped spring that takes about `smoothTime` seconds. The caller keeps `velocity`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);
/// One step of the same spring, started from rest, with the decay e^-x taken as the cubic
/// 1 / (1 + x + 0.48 x² + 0.235 x³). The bike's tricks come down by it, so its rate is part of their feel.
/// A `smoothTime` under 0.0001 s counts as 0.0001 s; a result that would pass the target is the target.
float SmoothDampFromRest(float current, float target, float smoothTime, float deltaTime);

/// Wraps into [0, length].
inline float Repeat(float value, float length) {
  return Clamp(value - std::floor(value / length) * length, 0.f, length);
}

/// The shortest signed turn from one angle to another, in (-180, 180].
inline float DeltaAngle(float from, float to) {
  const float delta = Repeat(to - from, 360.f);
  return delta > 180.f ? delta - 360.f : delta;
}
inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }
inline float SinDeg(float degrees) { return std::sin(degrees * kDegToRad); }
inline float CosDeg(float degrees) { return std::cos(degrees * kDegToRad); }
inline float Atan2Deg(float y, float x) { return std::atan2(y, x) * kRadToDeg; }

/// Cuts towards zero. Saturates, and takes NaN to 0, where a plain cast would be undefined.
constexpr int TruncateToInt(float value) {
  if (value >= 2147483648.f) return std::numeric_limits<int>::max();
  if (value <= -2147483648.f) return std::numeric_limits<int>::min();
  return value == value ? static_cast<int>(value) : 0;
}
inline int FloorToInt(float value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(float value) { return TruncateToInt(std::ceil(value)); }
/// Halves go to the even neighbour.
inline float Round(float value) { return std::nearbyint(value); }
inline int RoundToInt(float value) { return TruncateToInt(Round(value)); }

/// Equal within a millionth of the larger magnitude.
inline bool Approximately(float a, float b) {
  return std::abs(b - a) <
         std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

/// Smooth gradient noise in about [0, 1]. The same for every seed.
float Noise(float x, float y);

}  // namespace ks::inline engine
