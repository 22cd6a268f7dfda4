#pragma once

#include <glm/mat4x4.hpp>

#include "engine/core/rotation.h"

namespace ks::inline engine {

using Mat4 = glm::mat4;

/// Scales, then turns, then moves. Nesting poses never shears: scales multiply axis by axis.
struct Pose {
  Vec3 position = kZero;
  Rotation rotation = kIdentity;
  Vec3 scale = kOne;

  Vec3 TransformPoint(Vec3 point) const { return position + rotation * (scale * point); }
  /// An axis of zero scale gives 0.
  Vec3 InverseTransformPoint(Vec3 point) const;
  /// `local` as seen from outside this pose.
  Pose operator*(const Pose& local) const {
    return {TransformPoint(local.position), rotation * local.rotation, scale * local.scale};
  }
  /// The opposite of `*`: `world` as seen from inside this pose.
  Pose ToLocal(const Pose& world) const;
  Mat4 ToMatrix() const;
};

/// An axis-aligned box. Empty by default.
struct Bounds {
  Vec3 min{kInfinity};
  Vec3 max{-kInfinity};

  static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  Vec3 ClosestPoint(Vec3 point) const { return Min(Max(point, min), max); }
  bool Contains(Vec3 point) const { return !IsEmpty() && ClosestPoint(point) == point; }
  void Include(Vec3 point) { *this = {Min(min, point), Max(max, point)}; }
  void Include(const Bounds& other) { *this = {Min(min, other.min), Max(max, other.max)}; }
  /// The box around this one after `pose` has moved it.
  Bounds Transformed(const Pose& pose) const;
};

/// A rectangle from its lower left corner; y is up.
struct Rect {
  float x = 0.f;
  float y = 0.f;
  float width = 0.f;
  float height = 0.f;

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return Min() + Size() * 0.5f; }
  bool Contains(Vec2 point) const {
    return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
  }
  bool operator==(const Rect&) const = default;
};

/// The area that two rectangles share; 0 when they stand apart.
inline float SharedArea(const Rect& a, const Rect& b) {
  const Vec2 low = Max(a.Min(), b.Min());
  const Vec2 high = Min(a.Max(), b.Max());
  return std::max(high.x - low.x, 0.f) * std::max(high.y - low.y, 0.f);
}

}  // namespace ks::inline engine
