/*
 * Represents a box by its least and greatest corners; the operations return new boxes and leave
 * the original as it was.
 */
#pragma once

#include <LinearMath/btTransform.h>

namespace ks::inline engine::sim {

/// An axis-aligned box.
struct Aabb {
  btVector3 min{0, 0, 0};
  btVector3 max{0, 0, 0};

  static Aabb Around(const btVector3& centre, const btVector3& half) {
    return {centre - half, centre + half};
  }

  btVector3 Centre() const { return (min + max) * 0.5f; }
  btVector3 Half() const { return (max - min) * 0.5f; }
  Aabb Grown(float margin) const { return Around(Centre(), Half() + btVector3(margin, margin, margin)); }

  /// Everything the box covers on its way along `motion`.
  Aabb Swept(const btVector3& motion) const {
    Aabb swept = *this;
    // The box only ever extends: 0 to 1 along an axis with a motion of 2 becomes 0 to 3.
    swept.min.setMin(min + motion);
    swept.max.setMax(max + motion);
    return swept;
  }

  Aabb Transformed(const btTransform& pose) const {
    // Absolute matrix entries give the half size that still encloses the turned box: (1, 1, 1)
    // turned 45 degrees about y needs about (1.41, 1, 1.41).
    return Around(pose(Centre()), pose.getBasis().absolute() * Half());
  }

  bool Overlaps(const Aabb& other) const {
    // Boxes that merely touch count as overlapping.
    return min.x() <= other.max.x() && max.x() >= other.min.x() && min.z() <= other.max.z() &&
           max.z() >= other.min.z() && min.y() <= other.max.y() && max.y() >= other.min.y();
  }
};

}  // namespace ks::inline engine::sim
