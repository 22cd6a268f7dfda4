/*
 * Builds the constraints that pose a rider or passenger, and the controller that drives them.
 * RigAssembler puts the constraints on one "Rig" node and in one layer, where their order of
 * creation is the order of solving: trunk, limbs, head, neck. Their targets and hints are children
 * of that node and are handed to the controller's side through BikerRigReferences. The figure
 * should be in its bound pose when this runs, because the targets take their starting places from
 * the bones.
 */
#include "content/riders/rider_rig.h"

#include "content/riders/posture.h"
#include "content/riders/skeleton.h"

namespace ks::content {
namespace {

using enum HumanBone;
using namespace skeleton;

/// Adds constraints in the order in which they are solved. Each target starts on its bone.
class RigAssembler {
 public:
  RigAssembler(Node& root, const HumanoidAnimator& figure)
      : builder(root.Add<RigBuilder>()), figure_(figure), node_(root.AddChild("Rig")) {
    // Add writes to layer 0, so it has to exist before the first constraint.
    builder.layers.resize(1);
  }

  template <class T>
  T& AddOnBone(HumanBone bone) {
    T& constraint = Add<T>();
    constraint.bone = figure_.Bone(bone);
    // With the target on the bone itself, the constraint asks for no movement until something
    // moves the target.
    constraint.target = AddTarget(bone, "Target");
    return constraint;
  }

  // Takes the end of the limb and finds the other two bones by walking up the parents: from a foot
  // to the lower leg, then the upper leg. An extra node between them would be taken for a bone.
  TwoBoneConstraint& AddLimb(HumanBone tip, bool isLeg) {
    auto& limb = Add<TwoBoneConstraint>();
    limb.tip = figure_.Bone(tip);
    limb.middle = limb.tip->Parent();
    limb.root = limb.middle->Parent();
    limb.target = AddTarget(tip, "Target");
    // The hint starts on the knee or elbow, the joint whose direction it steers.
    limb.hint = AddTarget(ParentOf(tip), "Hint");
    limb.bendsForward = isLeg;
    // A longer limb goes unnoticed at full lock or in a hard lean; a hand that leaves its grip does not.
    limb.maxStretch = isLeg ? 1.12f : 1.35f;
    return limb;
  }

  // Public because AddRiderRig passes it on to the controller.
  RigBuilder& builder;

 private:
  template <class T>
  T& Add() {
    T& constraint = node_.Add<T>();
    // Appending here is what fixes the solving order, so moving a call to AddOnBone or AddLimb
    // changes the result.
    builder.layers[0].constraints.emplace_back(constraint);
    return constraint;
  }
  Node& AddTarget(HumanBone bone, const char* suffix) {
    const Node& start = *figure_.Bone(bone);
    // The bone's world pose is brought into the rig node's space, so the target starts on the bone
    // wherever the figure stands.
    return node_.AddChild(start.Name() + suffix, node_.WorldPose().ToLocal(start.WorldPose()));
  }

  const HumanoidAnimator& figure_;
  Node& node_;
};

// Goes from parent to child, since turning the hips carries the spine and chest along. The hips
// follow a position and a rotation; the other two just turn.
void AddTrunk(RigAssembler& rig, bike::BikerRigReferences& references) {
  references.hipRig = rig.AddOnBone<ParentConstraint>(Hips);
  references.spineRootRig = rig.AddOnBone<RotationConstraint>(Spine);
  references.spineTipRig = rig.AddOnBone<RotationConstraint>(Chest);
  references.hipTarget = references.hipRig->target;
  references.spineRootTarget = references.spineRootRig->target;
  references.spineTipTarget = references.spineTipRig->target;
}

// Follows the trunk: shoulders and hips hang from it, so a trunk solved later would pull hands and
// feet off their targets.
void AddLimbs(RigAssembler& rig, bike::BikerRigReferences& references) {
  references.RightLegRig = rig.AddLimb(RightFoot, true);
  references.LeftLegRig = rig.AddLimb(LeftFoot, true);
  references.RightHandRig = rig.AddLimb(RightHand, false);
  references.LeftHandRig = rig.AddLimb(LeftHand, false);
  references.rightLegTarget = references.RightLegRig->target;
  references.rightLegHint = references.RightLegRig->hint;
  references.leftLegTarget = references.LeftLegRig->target;
  references.leftLegHint = references.LeftLegRig->hint;
  references.rightHandTarget = references.RightHandRig->target;
  references.rightHandHint = references.RightHandRig->hint;
  references.leftHandTarget = references.LeftHandRig->target;
  references.leftHandHint = references.LeftHandRig->hint;
}

void AddHead(RigAssembler& rig, bike::BikerRigReferences& references) {
  constexpr Vec3 kRoadAhead{0.f, 0.6f, 12.f};
  references.headRig = rig.AddOnBone<AimConstraint>(Head);
  references.headLookAtTarget = references.headRig->target;
  // Moves the target off the bone to a point 12 m ahead. Left on the head, it would give the aim
  // no direction.
  references.headLookAtTarget->SetLocalPosition(kRoadAhead);

  // Solved last, so that it takes the head back with it.
  references.NeckRig = rig.AddOnBone<AimConstraint>(Neck);
  references.NeckRig->target->SetLocalPosition(kRoadAhead);
  references.NeckRig->offset = {-55.f, 0.f, 0.f};
  // Without weight the neck constraint has no effect, so its offset shows once the weight is
  // raised.
  references.NeckRig->weight = 0.f;
}

/// The passenger's wrists, with the palms against the rider's flanks.
void AddHandholds(Node& chest, bike::BikerRigReferences& references) {
  // A side of 1 is the right and -1 the left; it flips the offset across and the turns that differ
  // between the hands. As children of the chest, the holds follow the rider's lean.
  const auto hold = [&](const char* name, float side) -> Node& {
    const Rotation palmInward = AngleAxis(-90.f * side, kForward) * AngleAxis(-90.f, kRight);
    return chest.AddChild(
        name, {OnSide(Vec3(0.2f, -0.09f, -0.075f), side), AngleAxis(-12.f * side, kUp) * palmInward});
  };
  references.friendRightHandTarget = hold("PassengerRightHand", 1.f);
  references.friendLeftHandTarget = hold("PassengerLeftHand", -1.f);
}

void Tune(bike::BikerAnimationController& controller) {
  controller.maxHipPosOffset = {0.12f, 0.045f, 0.f};
  controller.maxHipRotOffset = 10.f;
  controller.maxSpineRotOffset = 13.f;
  controller.maxKneeOffset = 0.3f;
  // The same bend that OnChest assumes when it finds the lean for the arms. With another value
  // here, the shoulders would not be where the postures put them.
  controller.spineTipOffset = Posture::kChestCurl;
  // Half at 0 and full at 1, so 0.5 gives 0.75.
  controller.spineLeanRotateCurve = Curve::Linear({{0.f, 0.5f}, {1.f, 1.f}});
  controller.leanHighSpeedRotateOffset = -3.f;  // Down into the bend.
  controller.highSpeedThreshold = 24.f;
  controller.transitionHipPositionSpeedScale = 2.f;
  controller.hipPositionSpeedBackScale = 1.f;
  controller.reverseStepHeight = 0.12f;
  controller.reverseStepDistance = 0.2f;
  controller.reverseStepSpeed = 7.f;
}

}  // namespace

// The trunk, limbs and head must be added in this order. The handholds add plain nodes and no
// constraint, so they take no part in the solving.
bike::BikerAnimationController& AddRiderRig(Node& root, const HumanoidAnimator& figure) {
  RigAssembler rig(root, figure);
  auto& references = root.Add<bike::BikerRigReferences>();
  AddTrunk(rig, references);
  AddLimbs(rig, references);
  AddHead(rig, references);
  AddHandholds(*figure.Bone(Chest), references);

  auto& controller = root.Add<bike::BikerAnimationController>();
  controller.rigBuilder = rig.builder;
  Tune(controller);
  return controller;
}

}  // namespace ks::content
