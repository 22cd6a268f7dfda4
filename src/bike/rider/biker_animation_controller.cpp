// Binding a rider to a seat, and reading the bike. The parts of the body are in biker_animation_body.cpp.
#include "bike/rider/biker_animation_controller.h"

#include "bike/camera/camera_controller.h"
#include "bike/controller/bike_controller.h"

namespace ks::bike {

void BikerAnimationController::OnStart() {
  // Makes the first pose update jump to its goals instead of blending from wherever the rig stood.
  firstTime_ = true;
  InitConfigs();
}

void BikerAnimationController::InitConfigs() {
  // A set controller marks the rider as bound, so calling this again does not bind twice.
  if (bikeController_) return;
  config_ = GetNode().GetInParents<BikerAnimationTargets>();
  if (config_) BindToSeat();
  // Copies only the tuning part of this object. It follows BindToSeat because binding replaces
  // customAnimConfigs with the seat's own, and the values would otherwise come from the wrong
  // asset.
  if (customAnimConfigs) static_cast<BikerPoseTuning&>(*this) = *customAnimConfigs;
}

void BikerAnimationController::BindToSeat() {
  UpdateFrameStep = config_->UpdateFrameStep;
  customAnimConfigs = config_->customAnimConfigs;
  isFriend = config_->isFriend;
  isUpdateLegRevese = config_->isUpdateLegRevese;
  bikeController_ = config_->controller;
  config_->currentAnimController = this;

  rig_ = GetNode().GetInChildren<BikerRigReferences>();
  // Published on the seat so that a passenger whose mainConfigs refers to it can hold on to this
  // rider.
  config_->friendLeftHandTarget = rig_->friendLeftHandTarget;
  config_->friendRightHandTarget = rig_->friendRightHandTarget;
  ChooseGrips();
  // Parented to the bone, the passenger's hand targets move along with this rider's body.
  if (useAttachFriendHandToBone) {
    const Ref<Node> bone = GetNode().Get<HumanoidAnimator>()->Bone(attachFriendHandToBone);
    rig_->friendLeftHandTarget->SetParent(bone);
    rig_->friendRightHandTarget->SetParent(bone);
  }
  TakeIdlePose();

  // A saved first-person view is announced before the rider has started, and so before it can hear.
  if (isFriend || !bikeController_) return;
  const Ref<CameraController> camera = bikeController_->bikeReferences.cameraController;
  if (camera && camera->Mode() == CameraController::CameraMode::FPS) SetFPSNeck(true);
}

// Chosen again after every update: a passenger may be seated before the rider is, or outlast a change of
// rider.
void BikerAnimationController::ChooseGrips() {
  if (!isFriend) {
    leftGrip_ = config_->leftHandTarget;
    rightGrip_ = config_->rightHandTarget;
    leftReverseGrip_ = config_->leftHandReverseTarget;
    rightReverseGrip_ = config_->rightHandReverseTarget;
  } else if (config_->mainConfigs) {
    // A passenger holds the rider and not the bars, so the same targets serve forwards and in
    // reverse.
    leftGrip_ = leftReverseGrip_ = config_->mainConfigs->friendLeftHandTarget;
    rightGrip_ = rightReverseGrip_ = config_->mainConfigs->friendRightHandTarget;
  }
}

// Puts the targets into the idle pose at once, before any update has run. The hands are left out
// because UpdateHands places them.
void BikerAnimationController::TakeIdlePose() {
  rig_->hipTarget->SetLocalPosition(config_->hipIdleTarget->LocalPosition());
  rig_->hipTarget->SetLocalRotation(config_->hipIdleTarget->LocalRotation());
  rig_->spineRootTarget->SetLocalRotation(config_->spineIdleTarget->LocalRotation());
  rig_->spineTipTarget->SetLocalRotation(config_->spineIdleTarget->LocalRotation());
  rig_->rightLegTarget->SetLocalPosition(config_->rightlegIdleTarget->LocalPosition());
  rig_->leftLegTarget->SetLocalPosition(config_->leftlegIdleTarget->LocalPosition());
}

// Stops both halves together: OnUpdate no longer moves the targets, and the first rig layer loses
// its influence on the body.
void BikerAnimationController::BlockUpdateIK(bool block) {
  updateIK_ = !block;
  rigBuilder->layers.at(0).weight = block ? 0.f : 1.f;
}

void BikerAnimationController::SetFPSNeck(bool on) {
  // Looked up here too, because the view can be chosen before this rider has started.
  const Ref<BikerRigReferences> rig = rig_ ? rig_ : GetNode().GetInChildren<BikerRigReferences>();
  if (rig && rig->NeckRig) rig->NeckRig->weight = on ? 1.f : 0.f;
  // Remembered even when no rig is found, since ReadBike uses it to choose between real and
  // substitute speed and lean.
  isFPSMode_ = on;
}

void BikerAnimationController::OnUpdate() {
  if (!updateIK_ || !bikeController_) return;
  deltaTime_ = Time::Delta();
  // Counts down the frames to skip. An UpdateFrameStep of 2 poses the rider on one frame in three,
  // and 0 on every frame.
  if (frameCount_ > 0) {
    --frameCount_;
    return;
  }
  frameCount_ = UpdateFrameStep;

  // Speed and lean come first, because the choice of pace and all the lean offsets rest on them.
  // The record is chosen next, as each body part asks RecordPart for it.
  ReadBike();
  ChooseRecord();
  UpdateLeaning();
  UpdateHip();
  UpdateSpine();
  UpdateFeet();
  UpdateHands();
  UpdateKnees();
  if (isUpdateLegRevese) UpdateReverseWalk();
  ChooseGrips();
  // Cleared only after all parts have moved, so that each of them makes its first jump.
  firstTime_ = false;
}

void BikerAnimationController::ReadBike() {
  const Vec3 velocity = bikeController_->localBikeVelocity;
  // The full length of the velocity with the sign of its forward part: (3, 0, -4) gives -5.
  currentSpeed_ =
      isFPSMode_ && config_->useFakeFPSSpeed ? config_->FPSFakeSpeed : Length(velocity) * Sign(velocity.z);
  currentLeanAngle_ =
      isFPSMode_ && config_->useFakeFPSLean ? config_->FPSfakeLeanAngle : bikeController_->currentLeanAngle;
}

void BikerAnimationController::ChooseRecord() {
  currentAnimation_ = nullptr;
  // The first record that applies wins, so the list's order is its priority. A forced record is
  // reached only if none before it applies. The index advances past each record that fails its
  // condition and so matches the position in the list.
  for (int index = 0; const Ref<BikeAnimationDatas>& record : config_->bikeAnimations) {
    if (record->DoAnimationCondition(*bikeController_) || index++ == forceAnimIndex) {
      currentAnimation_ = record;
      return;
    }
  }
}

bool BikerAnimationController::IsBackingUp() const {
  constexpr float kReverseSpeed = -0.5f;  // Metres a second.
  // The margin below zero keeps a slight roll backwards from counting as reversing. A burnout
  // never counts.
  return currentSpeed_ < kReverseSpeed && !bikeController_->isDoingBurnout;
}

BikerAnimationController::Pace BikerAnimationController::CurrentPace() const {
  // With the default thresholds of 1 and 10, a speed of 0.5 is Idle, 5 is Normal and 10 is High. A
  // speed of -2 is Reverse when the leg animation is enabled, and Idle otherwise.
  if (currentSpeed_ < normalSpeedThreshold)
    return IsBackingUp() && useReverseLegAnimation ? Pace::Reverse : Pace::Idle;
  return currentSpeed_ < highSpeedThreshold ? Pace::Normal : Pace::High;
}

const BikeAnimationData* BikerAnimationController::RecordPart(
    BikeAnimationData BikeAnimationDatas::* part) const {
  const BikeAnimationDatas* record = currentAnimation_.Get();
  // Null covers both no active record and a skipped part, and tells the caller to use the usual
  // reference. Otherwise the pointer leads into the record itself, not to a copy.
  return record && !(record->*part).skip ? &(record->*part) : nullptr;
}

}  // namespace ks::bike
