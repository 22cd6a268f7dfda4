#pragma once

#include "engine/engine.h"
#include "engine/physics/collision.h"

namespace ks::world {

/// Makes one prop solid while the player is near. Once hit, the prop falls, shows its loose parts and is
/// removed a little later. It sits on a trigger below the prop, wide enough for the bike's longest step: 3 m
/// all round.
///
///     trigger.Add<SphereCollider>(4.f);
///     trigger.Add<TriggerActiveRigid>().Prepare();
class TriggerActiveRigid : public Component {
 public:
  Ref<Node> target;  ///< The prop.
  Ref<Collider> targetCollider;
  Ref<Rigidbody> body;  ///< Added when first needed.
  float mass = 45.f;
  Ref<Collider> activeCollider;  ///< The trigger.
  bool isImpacted = false;
  std::vector<Ref<Node>> interactiveGameOjects;     ///< Shown once it is hit.
  std::vector<Ref<Collider>> interactiveColliders;  ///< Enabled once it is hit.
  bool activeByOtherTrigger = false;                ///< Another prop's trigger wakes it too.

  /// For a template, once the prop has its colliders: finds what is not set above, and puts the prop to
  /// sleep.
  void Prepare();
  void ActiveRigid(bool active);
  /// The prop has been hit.
  void OnImpact(const Collision& collision);
  static bool IsPlayer(const Collider& other);

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

/// On the prop itself: passes the player's hit on to the trigger below it.
class TriggerActiveRigidOnCollisionEnter : public Component {
 public:
  Ref<TriggerActiveRigid> triggerActiveRigid;

 private:
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace ks::world
