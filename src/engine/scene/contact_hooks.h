#pragma once

#include "engine/scene/node.h"

namespace ks::inline engine {

enum class ContactPhase { Enter, Stay, Exit };

/// How physics reaches the contact hooks of every woken component on an active node.
class ContactHooks {
 public:
  static void SendCollision(Node& receiver, ContactPhase phase, const Collision& collision);
  /// Stops early if a hook destroys the other collider, whose lifetime is `otherLifetime`.
  static void SendTrigger(Node& receiver, ContactPhase phase, Collider& other, const Lifetime& otherLifetime);
  /// Whether it is worth describing a lasting collision to this node.
  static bool WantsCollisionStay(const Node& receiver);
};

}  // namespace ks::inline engine
