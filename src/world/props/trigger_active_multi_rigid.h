#pragma once

#include "engine/engine.h"
#include "engine/physics/collision.h"

namespace ks::world {

/// One prop of a group. It hangs where it is until something first touches it.
class TriggerActiveMultiItem : public Component {
 public:
  bool isImpacted = false;
  Ref<Rigidbody> rig;
  std::function<void(const Collision&)> collisionAction;  ///< For its first collision.

  float Mass() const { return rig->mass; }
  void SetMass(float mass) { rig->mass = mass; }
  bool DetectCollisions() const { return rig->DetectsCollisions(); }
  void SetDetectCollisions(bool detect) { rig->SetDetectCollisions(detect); }
  bool IsKinematic() const { return rig->IsKinematic(); }
  void SetIsKinematic(bool kinematic) { rig->SetKinematic(kinematic); }
  bool UseGravity() const { return rig->UsesGravity(); }
  void SetUseGravity(bool useGravity) { rig->SetUseGravity(useGravity); }

 private:
  void OnCollisionEnter(const Collision& collision) override;
};

/// On a trigger around a group of props: makes them physical while the player is near, and for good once all
/// have been hit. Any contact counts as a hit, so leave 3 cm between them, and between them and the ground.
class TriggerActiveMultiRigid : public Component {
 public:
  std::vector<Ref<Node>> targets;  ///< By default this node's children.
  float mass = 75.f;               ///< Of each.
  bool isImpacted = false;
  std::vector<Ref<TriggerActiveMultiItem>> rigidbodies;  ///< Made when first needed.
  int itemImpactCount = 0;

  void ActiveRigid(bool active);

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void AddRigids();
  void CountImpact();
};

}  // namespace ks::world
