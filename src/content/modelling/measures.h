#pragma once

#include "engine/core/math.h"

namespace ks::content {

/// `part` of `whole`; 0 of nothing.
constexpr float Fraction(int part, int whole) {
  return whole == 0 ? 0.f : static_cast<float>(part) / static_cast<float>(whole);
}

/// The point of the unit circle at that angle from the x axis.
inline Vec2 OnCircle(float degrees) { return {CosDeg(degrees), SinDeg(degrees)}; }

/// A unit vector, or zero. Unlike Normalized it takes the tiny cross products of small faces.
inline Vec3 Direction(Vec3 v) {
  const float length = Length(v);
  return length > 1e-18f ? v / length : kZero;
}

/// The level direction to the right of someone looking along `ahead`; +x when that is straight up or down.
inline Vec3 RightOf(Vec3 ahead) {
  const Vec3 right = Normalized(Cross(kUp, Direction(ahead)));
  return right == kZero ? kRight : right;
}

}  // namespace ks::content
