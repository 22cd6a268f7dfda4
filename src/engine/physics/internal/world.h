#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <array>
#include <span>

#include "engine/physics/internal/contact.h"
#include "engine/physics/internal/proxy_tree.h"

namespace ks::inline engine::sim {

/// The simulation, with no knowledge of the scene. Shapes, distance searches, trees, joints and the solver
/// are Bullet's; the step is ours, because Bullet's visits every object in the world several times a step,
/// and its continuous collision loses the impulse of the hit. This one touches only what is awake.
class World {
 public:
  struct ProxyHit {
    Proxy* proxy = nullptr;
    RayHit hit;
  };

  World();

  /// Its colliders, wheels and links must have left first.
  void Remove(Body& body);
  void Wake(Body& body);
  /// Puts a body somewhere without passing through the space between.
  void Teleport(Body& body, const btTransform& pose);

  void Add(Proxy& proxy);
  void Remove(Proxy& proxy);
  /// Hands a collider to another body, or to none. It stays inside the triggers that it is in.
  void Reattach(Proxy& proxy, Body* body, const btTransform& mount);
  void Remount(Proxy& proxy, const btTransform& mount);
  /// Has whatever lies against the collider look at it again.
  void Disturb(const Proxy& proxy);

  void Add(Link& link);
  void Remove(Link& link);
  /// What a link or a contact holds on to when it has no second body.
  btRigidBody& Ground() { return ground_; }

  void SetLayersMeet(int a, int b, bool meet);
  uint32_t LayersMeeting(int layer) const { return layerMatrix_[static_cast<size_t>(layer)]; }
  void SetIgnored(const Proxy& a, const Proxy& b, bool ignored);
  uint32_t NextProxyId() { return ++lastProxyId_; }

  void Step(float dt);
  std::span<Body* const> AwakeBodies() const { return awake_; }
  /// Lets the bodies that have come to rest fall asleep. Comes after the step's results have been read.
  void Settle(float dt);
  PairList<Contact>& Contacts() { return contacts_; }
  PairList<Pair>& Overlaps() { return overlaps_; }

  std::optional<ProxyHit> Raycast(Ray ray, uint32_t layers, const Body* skipped = nullptr) const;
  /// The solid colliders that reach into a shape, and the triggers too when asked, in order of id.
  void FindOverlapping(const Placed& probe, uint32_t layers, bool withTriggers,
                       std::vector<Proxy*>& found) const;
  void BalanceTrees();

 private:
  ProxyTree& TreeOf(const Proxy& proxy) {
    return proxy.isTrigger ? triggers_ : proxy.body ? movers_ : scenery_;
  }
  template <class Visit>
  void ForEachSolidIn(const Aabb& region, const Visit& visit) const {
    scenery_.ForEachIn(region, visit);
    movers_.ForEachIn(region, visit);
  }
  void Detach(Proxy& proxy);
  void Rouse(Body& body);
  void MarkRemounted(Proxy& proxy);
  bool MayMeet(const Proxy& a, const Proxy& b) const;
  bool MayCollide(const Proxy& a, const Proxy& b) const;

  void Prepare(Body& body, float dt);
  void FindContacts(float dt);
  void AdvanceToImpacts();
  void Solve(float dt);
  void Move(Body& body, float dt);
  btVector3 SlideAlongScenery(const Body& body, btVector3 travel) const;
  void FindOverlaps();

  ProxyTree scenery_;
  ProxyTree movers_;
  ProxyTree triggers_;
  std::vector<Body*> awake_;
  std::vector<Proxy*> remounted_;
  PairList<Contact> contacts_;
  PairList<Pair> overlaps_;
  std::array<uint32_t, 32> layerMatrix_{};
  std::vector<uint64_t> ignored_;  ///< Pair keys, sorted.
  uint32_t lastProxyId_ = 0;

  btRigidBody ground_;
  btSequentialImpulseConstraintSolver solver_;
  // Kept between steps only for their capacity.
  std::vector<Touch> touches_;
  std::vector<btCollisionObject*> solverBodies_;
  std::vector<btPersistentManifold*> solverManifolds_;
  std::vector<btTypedConstraint*> solverLinks_;
};

}  // namespace ks::inline engine::sim
