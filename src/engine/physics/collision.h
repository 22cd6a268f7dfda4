#pragma once

#include <span>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace ks::inline engine {

struct ContactPoint {
  Vec3 point;
  Vec3 normal;  ///< Towards the receiver.
};

/// One pair of colliders in one physics step, as its receiver sees it. Valid only during the hook.
struct Collision {
  Ref<Collider> collider;  ///< The other one.
  Ref<Rigidbody> body;     ///< The other body; none for scenery.
  Ref<Node> node;          ///< The other body's node, or the other collider's when it has no body.
  Vec3 impulse;            ///< What the receiver took along the normals, in newton seconds.
  Vec3 relativeVelocity;   ///< The other's velocity less the receiver's, before the hit.
  /// The hardest pressed first. Empty only when the collision ends.
  std::span<const ContactPoint> contacts;
};

}  // namespace ks::inline engine
