#pragma once

#include "engine/animation/constraints.h"

namespace ks::bike {

/// Names the constraints of a rider model and the targets that they follow.
class BikerRigReferences : public Component {
 public:
  Ref<ParentConstraint> hipRig;
  Ref<RotationConstraint> spineRootRig, spineTipRig;
  Ref<TwoBoneConstraint> RightLegRig, LeftLegRig;
  Ref<TwoBoneConstraint> RightHandRig, LeftHandRig;
  Ref<AimConstraint> headRig;
  Ref<AimConstraint> NeckRig;  ///< Bends the head out of the first-person view.

  Ref<Node> hipTarget;
  Ref<Node> spineRootTarget, spineTipTarget;
  Ref<Node> rightLegTarget, rightLegHint;
  Ref<Node> leftLegTarget, leftLegHint;
  Ref<Node> rightHandTarget, rightHandHint;
  Ref<Node> leftHandTarget, leftHandHint;
  Ref<Node> headLookAtTarget;
  Ref<Node> friendLeftHandTarget, friendRightHandTarget;  ///< Where a passenger holds on to this rider.
};

}  // namespace ks::bike
