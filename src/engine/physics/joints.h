#pragma once

#include <memory>

#include "engine/physics/rigidbody.h"

class btGeneric6DofSpring2Constraint;

namespace ks::inline engine {

namespace sim {
struct Link;
}

struct JointRange {
  float min = 0.f;
  float max = 0.f;
};

/// Ties the Rigidbody of its node to another, and the two no longer collide. The pose in which they stand
/// when the joint wakes is its rest pose, so a ragdoll may be posed right after it is made.
class Joint : public PhysicsComponent {
 public:
  Joint();
  ~Joint() override;

  Ref<Rigidbody> connectedBody;  ///< None ties it to the world.
  Vec3 anchor = kZero;           ///< In this node's frame.
  Vec3 axis = kRight;            ///< In this node's frame.

 private:
  friend class Rigidbody;

  /// A second direction across `axis`, which fixes the joint's frame: x is `axis`, z is this.
  virtual Vec3 CrossAxis() const = 0;
  virtual void SetLimits(btGeneric6DofSpring2Constraint& constraint, float mass) const = 0;

  void OnWake() override;
  void OnEnable() override { MarkChanged(); }
  void OnDisable() override { Release(); }
  void CatchUp() override;
  void Release();

  std::unique_ptr<sim::Link> link_;
  Pose ownRest_;
  Ref<Rigidbody> restBody_;
  Pose connectedRest_;
};

/// A ball joint with limits, in degrees from the rest pose. The angles are those of AngleAxis: with `axis` to
/// the right, a hanging shin bends backwards by a positive angle.
class RagdollJoint final : public Joint {
 public:
  Vec3 twistAxis = kUp;           ///< Along the limb, in this node's frame.
  JointRange bend{-45.f, 45.f};   ///< About `axis`; within 170 either way.
  JointRange swing{-20.f, 20.f};  ///< About Cross(twistAxis, axis); within 80 either way.
  JointRange twist{-20.f, 20.f};
  float stiffness = 0.15f;  ///< Friction in the joint, in newton metres for each kilogram of this limb.

 private:
  Vec3 CrossAxis() const override { return twistAxis; }
  void SetLimits(btGeneric6DofSpring2Constraint& constraint, float mass) const override;
};

/// Lets the body slide along `axis` and nothing else.
class SliderJoint final : public Joint {
 public:
  JointRange travel{-1.f, 1.f};  ///< Metres from the rest pose.

 private:
  Vec3 CrossAxis() const override;
  void SetLimits(btGeneric6DofSpring2Constraint& constraint, float mass) const override;
};

}  // namespace ks::inline engine
