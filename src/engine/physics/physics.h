#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collision.h"

namespace ks::inline engine {

struct RaycastHit {
  Vec3 point;
  Vec3 normal;
  float distance = 0.f;
  Ref<Collider> collider;
  Ref<Rigidbody> body;  ///< None for scenery.
  Ref<Node> node;       ///< The body's node, or the collider's when it has no body.
};

/// Whether a query sees trigger volumes as well as solid colliders.
enum class QueryTriggers { Ignore, Collide };

/// Questions to the physics world, and its rules. Casts never see triggers; an overlap may be asked to.
class Physics {
 public:
  static constexpr float kGravity = 9.81f;

  /// The nearest hit. It ignores any collider that it starts inside; `direction` need not be of unit length.
  static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                           LayerBits layers = kAllLayers);
  static std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerBits layers = kAllLayers);
  /// The colliders that reach into the sphere, oldest first. A radius of 0 asks what holds the point.
  static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerBits layers = kAllLayers,
                                                  QueryTriggers triggers = QueryTriggers::Ignore);

  /// Whether colliders on the two layers collide and set off each other's triggers. At first all do.
  static void SetLayersMeet(Layer a, Layer b, bool meet);
  /// An exception to the layers, for as long as both colliders exist.
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
};

}  // namespace ks::inline engine
