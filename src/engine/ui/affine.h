#pragma once

#include <glm/common.hpp>

#include "engine/core/geometry.h"

namespace ks::inline engine {

/// A map from a widget's plane to the screen.
struct Affine {
  Vec2 x{1.f, 0.f};
  Vec2 y{0.f, 1.f};
  Vec2 origin;

  static Affine Scaling(float scale, Vec2 origin) { return {{scale, 0.f}, {0.f, scale}, origin}; }
  /// The pose as seen along z.
  static Affine Of(const Pose& pose) {
    return {Vec2(pose.rotation * kRight) * pose.scale.x, Vec2(pose.rotation * kUp) * pose.scale.y,
            Vec2(pose.position)};
  }

  Vec2 Turn(Vec2 direction) const { return x * direction.x + y * direction.y; }
  Vec2 operator*(Vec2 point) const { return origin + Turn(point); }
  Affine operator*(const Affine& local) const { return {Turn(local.x), Turn(local.y), *this * local.origin}; }
  float Determinant() const { return x.x * y.y - x.y * y.x; }

  /// Zero when the map is flat.
  Vec2 ToLocal(Vec2 point) const {
    if (Determinant() == 0.f) return {};
    const Vec2 p = point - origin;
    return Vec2(p.x * y.y - p.y * y.x, p.y * x.x - p.x * x.y) / Determinant();
  }

  /// The upright rectangle around the mapped one.
  Rect Around(const Rect& rect) const {
    const Vec2 size = glm::abs(x * rect.width) + glm::abs(y * rect.height);
    const Vec2 corner = *this * rect.Center() - size * 0.5f;
    return {corner.x, corner.y, size.x, size.y};
  }
};

}  // namespace ks::inline engine
