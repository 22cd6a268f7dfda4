#pragma once

#include <array>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/physics/internal/world.h"
#include "engine/scene/contact_hooks.h"

namespace ks::inline engine {

/// Tells components what met in a step. Everything is noted first, because a hook may change the world at
/// will.
class ContactReporter {
 public:
  void Collect(sim::World& world);
  void Deliver();

 private:
  /// One side of a pair. Its collider's node hears, and so does its body's.
  struct Side {
    explicit Side(const sim::Proxy& proxy);
    template <class Notify>
    void ForEachReceiver(const Notify& notify) const;

    Ref<Collider> collider;
    Ref<Rigidbody> body;
    Ref<Node> colliderNode;
    Ref<Node> bodyNode;  ///< The collider's node when it has no body.
  };
  struct TriggerEvent {
    ContactPhase phase;
    Side a;
    Side b;
  };
  /// As `a` receives it.
  struct CollisionEvent : TriggerEvent {
    Vec3 impulse = kZero;
    Vec3 relativeVelocity = kZero;
    std::array<ContactPoint, MANIFOLD_CACHE_SIZE> points{};
    size_t pointCount = 0;
  };

  void Note(const sim::Contact& contact, ContactPhase phase);
  static void Send(const CollisionEvent& event);

  std::vector<TriggerEvent> triggers_;
  std::vector<CollisionEvent> collisions_;
};

}  // namespace ks::inline engine
