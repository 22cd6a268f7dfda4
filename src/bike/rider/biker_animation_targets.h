#pragma once

#include <memory>
#include <vector>

#include "bike/rider/bike_animation_datas.h"
#include "bike/rider/biker_animation_config.h"
#include "engine/engine.h"

namespace ks::inline engine {
class HumanoidAnimator;
class Rigidbody;
}  // namespace ks::inline engine

namespace ks::bike {

class BikeController;
class BikerAnimationController;

/// One seat of a bike: where its occupant's hips, spine, feet and hands belong in each way of riding.
/// The rider model goes below this node, and is thrown from here in a crash.
class BikerAnimationTargets : public Component {
 public:
  Ref<BikeController> controller;          ///< When unset, found above this node on waking.
  bool isFriend = false;                   ///< This is the passenger's seat.
  Ref<BikerAnimationTargets> mainConfigs;  ///< For the passenger: the seat of the rider to hold on to.
  std::shared_ptr<const BikerAnimationConfig> customAnimConfigs;
  std::vector<Ref<BikeAnimationDatas>> bikeAnimations;  ///< The first whose condition holds applies.

  Ref<Node> hipIdleTarget, hipNormalSpeedTarget, hipHighSpeedTarget, hipInAirTarget, hipReverseTarget;
  Ref<Node> spineIdleTarget, spineNormalSpeedTarget, spineHighSpeedTarget, spineReverseTarget;
  Ref<Node> leftlegIdleTarget, leftlegInMotionTarget, leftlegReverseTarget, leftlegHintTarget;
  Ref<Node> rightlegIdleTarget, rightlegInMotionTarget, rightlegReverseTarget, rightlegHintTarget;
  Ref<Node> leftHandTarget, leftHandReverseTarget, lefthandHintTarget;
  Ref<Node> rightHandTarget, rightHandReverseTarget, rightHandHintTarget;

  bool isUpdateLegRevese = true;  ///< The feet walk the bike backwards.
  /// In first person, pose for a fixed speed or lean so that the body stays out of the view.
  bool useFakeFPSSpeed = false;
  bool useFakeFPSLean = false;
  float FPSfakeLeanAngle = 0.f;  ///< Degrees.
  float FPSFakeSpeed = 50.f;     ///< Metres a second.
  int UpdateFrameStep = -1;      ///< Frames skipped after each pose update.

  // Set by the occupant when it binds.
  Ref<BikerAnimationController> currentAnimController;
  Ref<Node> friendLeftHandTarget, friendRightHandTarget;

  Ref<HumanoidAnimator> characterAnimator;
  Ref<Node> characterRagdollInstance;  ///< During a crash.
  Ref<Rigidbody> hipRig;               ///< The ragdoll's first body.
  Vec3 leftlegReverseTargetInitialPos = kZero;
  Vec3 rightlegReverseTargetInitialPos = kZero;

  void SetFrameUpdate(int v);
  /// Throws a ragdoll of `currentAnimController`, in the pose that the rider has now.
  void ActiveRagdoll(Vec3 bikePosition, Rotation bikeRotation, Vec3 bikeVelocity, Vec3 bikeAngularVelocity);
  void DestroyRagdollInstance();
  /// Shows a hidden occupant again, and makes it the current one.
  void RestoreInactiveAim();

 private:
  void OnWake() override;
  void OnDestroy() override { DestroyRagdollInstance(); }
};

}  // namespace ks::bike
