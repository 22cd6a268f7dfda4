#pragma once

#include <optional>
#include <vector>

#include "engine/physics/internal/shape.h"

namespace ks::inline engine::sim {

/// Surfaces nearer than this, in metres, are in contact.
inline constexpr float kContactGap = 0.02f;

/// A shape somewhere in the world.
struct Placed {
  const Shape& shape;
  btTransform pose;

  Aabb Bounds() const { return shape.Bounds().Transformed(pose); }
};

/// Where shape A meets shape B, or comes nearest to it.
struct Touch {
  btVector3 pointOnB;
  btVector3 normal;  ///< From B towards A.
  float gap = 0.f;   ///< Negative when they overlap.
};

struct SweepHit {
  float fraction = 0.f;  ///< Of the motion; 0 when the shapes touch from the start.
  Touch touch;           ///< At that moment.
};

/// Which hits a sweep reports.
struct SweepFilter {
  float leastDepth = 0.f;     ///< Metres that A would end up beyond the surface.
  bool skipTouching = false;  ///< Pass over surfaces that A touches from the start.
};

// In the next three A is convex, and B may be a mesh.

/// Appends the points of contact.
void FindTouches(const Placed& a, const Placed& b, std::vector<Touch>& touches);
bool Overlap(const Placed& a, const Placed& b);
/// The first surface of B that A meets when it moves without turning.
std::optional<SweepHit> Sweep(const Placed& a, const btVector3& motion, const Placed& b, SweepFilter filter);

/// The point of the shape nearest to `point`: itself, when it lies inside. A mesh answers for its bounds.
btVector3 ClosestPoint(const Placed& placed, const btVector3& point);

}  // namespace ks::inline engine::sim
