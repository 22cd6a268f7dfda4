/*
 * Undoes, converts and applies poses, for points, other poses, matrices and boxes.
 */
#include "engine/core/geometry.h"

namespace ks::inline engine {
namespace {

Vec3 Unscale(Vec3 v, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] == 0.f ? 0.f : v[axis] / scale[axis];
  return v;
}

}  // namespace

Vec3 Pose::InverseTransformPoint(Vec3 point) const {
  // Undoes the steps of TransformPoint in reverse: move, turn, scale.
  return Unscale(Inverse(rotation) * (point - position), scale);
}

Pose Pose::ToLocal(const Pose& world) const {
  return {InverseTransformPoint(world.position), Inverse(rotation) * world.rotation,
          Unscale(world.scale, scale)};
}

Mat4 Pose::ToMatrix() const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // glm matrices are built column by column: three scaled axes, then the position.
  return {Vec4(axes[0] * scale.x, 0.f), Vec4(axes[1] * scale.y, 0.f), Vec4(axes[2] * scale.z, 0.f),
          Vec4(position, 1.f)};
}

Bounds Bounds::Transformed(const Pose& pose) const {
  // An empty box has infinite corners, whose centre would be NaN.
  if (IsEmpty()) return {};
  const glm::mat3 axes = glm::mat3_cast(pose.rotation);
  const Vec3 size = Size() * pose.scale;
  // Adds up how far each turned edge reaches along each world axis. A 2 x 1 x 1 box turned 90
  // degrees about z becomes 1 x 2 x 1.
  return Around(pose.TransformPoint(Center()),
                glm::abs(axes[0] * size.x) + glm::abs(axes[1] * size.y) + glm::abs(axes[2] * size.z));
}

}  // namespace ks::inline engine
