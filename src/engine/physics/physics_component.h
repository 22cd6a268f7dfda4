#pragma once

#include "engine/scene/node.h"

namespace ks::inline engine {

class PhysicsSystem;

/// What colliders, bodies, wheels and joints share: they catch up with the scene at the next physics step or
/// query after a change, so a field set right after Add still counts.
class PhysicsComponent : public Component {
 protected:
  /// Queues CatchUp.
  void MarkChanged();

 private:
  friend class PhysicsSystem;
  friend class Rigidbody;

  virtual void CatchUp() = 0;

  bool changed_ = false;
};

}  // namespace ks::inline engine
