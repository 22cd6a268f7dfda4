#pragma once

#include <array>

#include "engine/core/geometry.h"
#include "engine/core/math.h"

namespace ks::inline engine {

/// The six planes round what a camera sees.
class Frustum {
 public:
  Frustum() = default;
  explicit Frustum(const Mat4& viewProjection);

  /// May say yes to a box just outside a corner; never says no to one inside.
  bool Touches(const Bounds& bounds) const;
  bool Touches(Vec3 centre, float radius) const;

 private:
  std::array<Vec4, 6> planes_{};  ///< Normals point inwards.
};

}  // namespace ks::inline engine
