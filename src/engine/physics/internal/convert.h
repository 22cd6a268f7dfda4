#pragma once

#include <LinearMath/btTransform.h>

#include "engine/scene/node.h"

// Quaternions and cross products read the same in either handedness, so values pass to Bullet as they are.
namespace ks::inline engine::sim {

inline btVector3 ToSim(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToSim(Rotation r) { return {r.x, r.y, r.z, r.w}; }
/// Leaves the scale out.
inline btTransform ToSim(const Pose& pose) { return btTransform(ToSim(pose.rotation), ToSim(pose.position)); }

inline Vec3 FromSim(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Pose FromSim(const btTransform& transform) {
  const btQuaternion r = transform.getRotation();
  return {FromSim(transform.getOrigin()), Rotation(r.w(), r.x(), r.y(), r.z())};
}

/// Where a node sits on a body's node, in metres. Made from local poses alone, so it stays the same to the
/// last bit while the body moves.
inline Pose PoseOn(const Node& bodyNode, const Node& node) {
  if (&node == &bodyNode) return {.scale = node.WorldScale()};
  return PoseOn(bodyNode, *node.Parent()) * node.LocalPose();
}

}  // namespace ks::inline engine::sim
