#pragma once

#include <memory>

#include "bike/rider/biker_animation_targets.h"
#include "bike/rider/biker_rig_references.h"
#include "engine/animation/humanoid.h"

namespace ks::bike {

/// Poses a rider model on its seat, by moving the targets of its rig as the bike speeds, leans and jumps.
class BikerAnimationController : public Component, public BikerPoseTuning {
 public:
  TemplateRef ragdollDummyTemplate;
  std::shared_ptr<const BikerAnimationConfig> customAnimConfigs;  ///< The seat's replaces it on binding.
  Ref<RigBuilder> rigBuilder;

  float hipPositionSpeedBackScale = 0.75f;  ///< Slows the hips' return while not steering.
  float leanHighSpeedRotateOffset = 5.f;    ///< Degrees taken off the spine's pitch at full lean.
  bool useReverseLegAnimation = true;
  float reverseStepHeight = 0.25f;
  float reverseStepDistance = 0.5f;
  float reverseStepSpeed = 5.f;  ///< Radians a second.
  bool useAttachFriendHandToBone = true;
  HumanBone attachFriendHandToBone = HumanBone::Chest;
  int forceAnimIndex = -1;  ///< A pose record that applies whatever its condition says.
  bool skipUpdateHead = false;

  // Taken from the seat on binding.
  bool isFriend = false;
  bool isUpdateLegRevese = false;
  int UpdateFrameStep = -1;

  /// Binds to the nearest seat above this model. Does nothing once bound to a bike.
  void InitConfigs();
  /// While blocked the pose is not updated, and the model's own animation shows.
  void BlockUpdateIK(bool block);
  void SetFPSNeck(bool on);

  bool IsFPSMode() const { return isFPSMode_; }
  /// The pose record that applied in the latest update, if any.
  Ref<BikeAnimationDatas> CurrentAnimation() const { return currentAnimation_; }

 private:
  enum class Pace { Reverse, Idle, Normal, High };

  void OnStart() override;
  void OnUpdate() override;

  void BindToSeat();
  void ChooseGrips();
  void TakeIdlePose();

  void ReadBike();
  void ChooseRecord();
  bool IsBackingUp() const;
  Pace CurrentPace() const;
  /// That part of the current record, unless there is none or it is skipped.
  const BikeAnimationData* RecordPart(BikeAnimationData BikeAnimationDatas::* part) const;

  void UpdateLeaning();
  void UpdateHip();
  void UpdateSpine();
  void UpdateFeet();
  void UpdateHands();
  void UpdateKnees();
  void UpdateReverseWalk();

  /// One step toward a point and turn in the space of `frame`.
  void MoveToward(Node& target, const Node& frame, Vec3 position, Vec3 euler,
                  float positionScale = 1.f) const;
  void MoveToward(Node& target, const Node& frame, const BikeAnimationData& part) const;

  Ref<BikeController> bikeController_;
  Ref<BikerAnimationTargets> config_;
  Ref<BikerRigReferences> rig_;
  Ref<Node> leftGrip_, rightGrip_, leftReverseGrip_, rightReverseGrip_;
  Ref<BikeAnimationDatas> currentAnimation_;

  float deltaTime_ = 0.f;
  float currentSpeed_ = 0.f;
  float currentLeanAngle_ = 0.f;
  float leanLerp_ = 0.f;
  Vec3 leanPosOffsetForHip_ = kZero;
  Vec3 leanRotOffsetForHip_ = kZero;
  Vec3 leanRotOffsetForSpine_ = kZero;
  int frameCount_ = 0;
  bool updateIK_ = true;
  bool firstTime_ = true;
  bool isFPSMode_ = false;
};

}  // namespace ks::bike
