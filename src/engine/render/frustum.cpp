/*
 * Cuts six planes from a view-projection matrix and tests boxes and spheres against them.
 */
#include "engine/render/frustum.h"

namespace ks::inline engine {

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int i = 0; i < 6; ++i) {
    // Clip space holds -w <= x <= w, so w + x and w - x give one pair of planes.
    const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
    planes_[i] = plane / Length(Vec3(plane));
  }
}

bool Frustum::Touches(const Bounds& bounds) const {
  if (bounds.IsEmpty()) return false;
  const Vec3 centre = bounds.Center();
  const Vec3 half = bounds.Size() * 0.5f;
  return std::ranges::all_of(planes_, [&](const Vec4& plane) {
    // The right side is the box's reach along the normal.
    return Dot(Vec3(plane), centre) + plane.w >= -Dot(glm::abs(Vec3(plane)), half);
  });
}

bool Frustum::Touches(Vec3 centre, float radius) const {
  return std::ranges::all_of(
      planes_, [&](const Vec4& plane) { return Dot(Vec3(plane), centre) + plane.w >= -radius; });
}

}  // namespace ks::inline engine
