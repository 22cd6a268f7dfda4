#pragma once

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/wheel_collider.h"
#include "foundation/layers.h"

namespace ks::world {

/// Keeps a parked car cheap until the player's bike is near enough to push it. It sits on a trigger around
/// the car. Never put it on a moving car, which it would freeze.
class ActiveWheelCollider : public Component {
 public:
  std::string playerTag{foundation::tags::kPlayer};
  Ref<Node> parent;     ///< The car. By default the top of this tree.
  Ref<Rigidbody> body;  ///< Added when first needed.
  Ref<Collider> bodyCollider;
  int bodyMass = 1500;
  std::vector<Ref<WheelCollider>> wheelColliders;
  std::vector<Ref<Node>> wheelTransforms;
  std::vector<Ref<Collider>> wheelMeshColliders;  ///< What it stands on while its wheel colliders are off.
  bool isInteractive = false;

  /// For a template: finds what is not set above under `parent`, by the names "Body", "... - WheelTransform"
  /// and
  /// "... - WheelModel".
  void FindParts();
  /// The lower graphics tiers wake the body but not the wheels, unless forced.
  void SetActivePhysic(bool active, bool force);

 private:
  void OnWake() override;
  void OnEnable() override { SetActivePhysic(false, false); }
  void OnLateUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void SetBodyConvex(bool convex);
  void Switch(bool active, bool force);
};

}  // namespace ks::world
