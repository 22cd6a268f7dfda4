#pragma once

#include "engine/engine.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"

namespace ks::world {

/// Drives a body to and fro along its own y axis. A SliderJoint on the same node keeps it on its track.
class PistonItem : public Component {
 public:
  Ref<Node> hingePoint;
  Ref<Rigidbody> rigid;
  float length = 1.f;  ///< The peak acceleration, in metres a second squared.
  float speed = 1.f;   ///< Radians a second.

  /// Makes a fixed body at the hinge point, and ties the joint to it.
  void CreateHinge();
  void AttachHinge(Rigidbody& hingeRigid);

 private:
  void OnFixedUpdate() override;
  Ref<Joint> FindJoint() const;
};

/// Spins a body up until its drag or its speed limit holds it.
class SpinItem : public Component {
 public:
  enum class SpinAround { X, Y, Z };

  Ref<Rigidbody> body;
  float torque = 0.f;  ///< Radians a second, added in every physics step.
  SpinAround spinAround = SpinAround::X;

 private:
  void OnFixedUpdate() override;
};

}  // namespace ks::world
