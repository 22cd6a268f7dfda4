#pragma once

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace ks::world {

/// A kinematic body that travels between two places at a steady speed. Put it on the node of its trigger.
class MovingPlatform : public Component {
 public:
  Ref<Node> moveTransform;    ///< Its own node, unless set.
  float moveTimeScale = 1.f;  ///< Seconds a metre.
  Ref<Node> startPosition;
  Ref<Node> endPosition;

 protected:
  /// Replaces the running move.
  void MoveTo(Rigidbody& body, const Node& place) const;
  static bool IsInside(Collider& inner, Collider& outer);
};

/// Travels to its end while the player is wholly on it, and back while they are partly off.
class PlatformMoveRig : public MovingPlatform {
 public:
  std::string tagCollider = "Player";
  Ref<Rigidbody> moveRig;  ///< Its own, unless set; likewise the box.
  Ref<BoxCollider> boundCollider;

 private:
  void OnWake() override;
  void OnTriggerStay(Collider& other) override;
};

/// A lift. Once a bike has stood wholly on it for a moment, it adopts the bike and carries it to its end.
class PlatformMoveTrigger : public MovingPlatform {
 public:
  std::string tagCollider = "TriggerContact";
  Ref<BoxCollider> boxCollider;  ///< Its own, unless set; likewise the body.
  Ref<Rigidbody> platformRB;
  float stayTime = 0.5f;

  bool IsMoving() const { return isMoving_; }

 private:
  void OnWake() override;
  void OnDestroy() override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnFixedUpdate() override;

  bool IsPassenger(Collider& other) const;
  void SetDown(Rigidbody& body);

  float staytimeLeft_ = 0.f;
  bool isMoving_ = false;
  Ref<Rigidbody> carried_;
};

}  // namespace ks::world
