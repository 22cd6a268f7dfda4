// Where each part of a rider's body goes in one update.
#include "bike/controller/bike_controller.h"
#include "bike/rider/biker_animation_controller.h"

namespace ks::bike {
namespace {

// Applied to the lean while wheelie input is held: 20 degrees then count as 8.
constexpr float kWheelieLeanShare = 0.4f;
constexpr float kHipDropShare = 0.5f;  // Of the hips' sideways shift.
constexpr float kHeadPitchByLean = 0.2f;
constexpr float kHeadRollByLean = -0.5f;  // The eyes stay nearer the horizon than the bike.

using Record = BikeAnimationDatas;

// Copies the pose at once, without blending. The hands use it because a blended hand would trail
// behind a grip that moves with the bike.
void PlaceOn(Node& target, const Node& reference) {
  target.SetPositionAndRotation(reference.Position(), reference.GetRotation());
}

}  // namespace

// Position and angles are given in the frame's space. The first update uses t = 1 and lands on the
// goal, so a new rider does not drift into place. After that, a transitionSpeed of 5 and a step of
// 0.02 s close a tenth of the remaining gap. positionScale speeds up the position only, not the
// rotation.
void BikerAnimationController::MoveToward(Node& target, const Node& frame, Vec3 position, Vec3 euler,
                                          float positionScale) const {
  const float t = firstTime_ ? 1.f : transitionSpeed * deltaTime_;
  const Rotation goal = euler == kZero ? frame.GetRotation() : frame.GetRotation() * Euler(euler);
  target.SetPositionAndRotation(Lerp(target.Position(), frame.TransformPoint(position), t * positionScale),
                                Slerp(target.GetRotation(), goal, t));
}

void BikerAnimationController::MoveToward(Node& target, const Node& frame,
                                          const BikeAnimationData& part) const {
  MoveToward(target, frame, part.position, part.rotation);
}

// Stores the offsets that UpdateHip and UpdateSpine read, so it has to run before them.
void BikerAnimationController::UpdateLeaning() {
  const BikeController& bike = *bikeController_;
  // Eases towards 1 while there is steering input and back to 0 without it. Only the hips' roll is
  // scaled by it, so they come upright when steering stops even if the bike still leans.
  leanLerp_ = Lerp(leanLerp_, bike.CurrentSteerInput != 0.f ? 1.f : 0.f, deltaTime_ * leanSpeed);

  const bool pullingUp = bike.arcadeInputConnect && bike.arcadeInputConnect->wheelie > 0.f;
  const float lean = currentLeanAngle_ * (pullingUp ? kWheelieLeanShare : 1.f);
  const float share = lean / bike.bikeSettings.maxLeanAngle;
  const float size = std::abs(share);
  // `share` keeps the side of the lean and `size` only its amount. At half lean with the default x
  // of 0.2, the hips move 0.1 sideways against the sign of the lean and drop by 0.05.
  leanPosOffsetForHip_ = {-share * maxHipPosOffset.x,
                          size * maxHipPosOffset.y - std::abs(kHipDropShare * share * maxHipPosOffset.x),
                          size * maxHipPosOffset.z};
  leanRotOffsetForHip_ = {0.f, 0.f, share * maxHipRotOffset * leanLerp_};
  // The curve is read by amount alone, and multiplying by `share` brings the side back, so one
  // curve serves both directions.
  leanRotOffsetForSpine_ = {-size * leanHighSpeedRotateOffset, 0.f,
                            spineLeanRotateCurve.Evaluate(size) * share * maxSpineRotOffset};

  if (skipUpdateHead) return;
  Vec3& aim = rig_->headRig->offset;
  // The y offset is left as it was. A lean of 30 degrees gives a pitch of 6 plus headAimXOffset,
  // and a roll of -15.
  aim = {kHeadPitchByLean * lean + headAimXOffset, aim.y, kHeadRollByLean * lean};
}

void BikerAnimationController::UpdateHip() {
  const BikerAnimationTargets& seat = *config_;
  Node& hip = *rig_->hipTarget;
  // A record's pose comes first, then the airborne reference, and the pace decides only when
  // neither applies.
  if (const BikeAnimationData* part = RecordPart(&Record::hip)) {
    MoveToward(hip, *seat.hipIdleTarget->Parent(), *part);
  } else if (!bikeController_->bikeIsGrounded) {
    MoveToward(hip, *seat.hipInAirTarget, kZero, kZero);
  } else {
    // Indexed by the value of Pace, so the entries must stay in the order of that enum. The
    // spine's array follows the same order.
    const std::array byPace{&seat.hipReverseTarget, &seat.hipIdleTarget, &seat.hipNormalSpeedTarget,
                            &seat.hipHighSpeedTarget};
    const bool steering = bikeController_->RawSteering() != 0.f;
    MoveToward(hip, **byPace[static_cast<size_t>(CurrentPace())], leanPosOffsetForHip_, leanRotOffsetForHip_,
               steering ? transitionHipPositionSpeedScale : hipPositionSpeedBackScale);
  }
}

void BikerAnimationController::UpdateSpine() {
  const BikerAnimationTargets& seat = *config_;
  // The tip gets the root's lean plus a fixed pitch, which bends the chest further than the base
  // of the spine.
  const Vec3 tipOffset = leanRotOffsetForSpine_ + Vec3(spineTipOffset, 0.f, 0.f);
  if (const BikeAnimationData* part = RecordPart(&Record::spine)) {
    const Node& frame = *seat.spineIdleTarget->Parent();
    MoveToward(*rig_->spineRootTarget, frame, *part);
    // The lean is added even to a record's pose, so the chest still follows the bike while the
    // root holds the recorded angles.
    MoveToward(*rig_->spineTipTarget, frame, part->position, part->rotation + tipOffset);
    return;
  }
  const std::array byPace{&seat.spineReverseTarget, &seat.spineIdleTarget, &seat.spineNormalSpeedTarget,
                          &seat.spineHighSpeedTarget};
  const Node& reference = **byPace[static_cast<size_t>(CurrentPace())];
  MoveToward(*rig_->spineRootTarget, reference, kZero, leanRotOffsetForSpine_);
  MoveToward(*rig_->spineTipTarget, reference, kZero, tipOffset);
}

void BikerAnimationController::UpdateFeet() {
  const BikerAnimationTargets& seat = *config_;
  // In the air the feet take the in-motion references whatever the speed, so a slow hop does not
  // bring them down to the idle ones.
  const Pace pace = bikeController_->bikeIsGrounded ? CurrentPace() : Pace::Normal;
  const auto byPace = [pace](const Ref<Node>& reverse, const Ref<Node>& idle,
                             const Ref<Node>& inMotion) -> Node& {
    return *(pace == Pace::Reverse ? reverse : pace == Pace::Idle ? idle : inMotion);
  };
  const auto move = [this](Node& foot, const BikeAnimationData* part, const Node& besideFrame,
                           const Node& reference) {
    if (part) {
      MoveToward(foot, *besideFrame.Parent(), *part);
    } else {
      // Half the hips' scale: with the default of 4, the feet's position closes in at twice the
      // rate of their rotation.
      MoveToward(foot, reference, kZero, kZero, 0.5f * transitionHipPositionSpeedScale);
    }
  };
  move(*rig_->rightLegTarget, RecordPart(&Record::rightLeg), *seat.leftlegInMotionTarget,
       byPace(seat.rightlegReverseTarget, seat.rightlegIdleTarget, seat.rightlegInMotionTarget));
  move(*rig_->leftLegTarget, RecordPart(&Record::leftLeg), *seat.rightlegIdleTarget,
       byPace(seat.leftlegReverseTarget, seat.leftlegIdleTarget, seat.leftlegInMotionTarget));
}

void BikerAnimationController::UpdateHands() {
  // A passenger has no grips until ChooseGrips finds mainConfigs. Until then hands and elbow hints
  // stay where they are.
  if (!leftReverseGrip_ || !rightReverseGrip_) return;
  const auto move = [this](Node& hand, const BikeAnimationData* part, const Node& grip) {
    if (part) {
      MoveToward(hand, *rightReverseGrip_->Parent(), *part);
    } else {
      PlaceOn(hand, grip);
    }
  };
  // Asked directly instead of through CurrentPace, so the hands change grips even when
  // useReverseLegAnimation is off.
  const bool backingUp = IsBackingUp();
  move(*rig_->rightHandTarget, RecordPart(&Record::rightHand), *(backingUp ? rightReverseGrip_ : rightGrip_));
  move(*rig_->leftHandTarget, RecordPart(&Record::leftHand), *(backingUp ? leftReverseGrip_ : leftGrip_));
  PlaceOn(*rig_->leftHandHint, *config_->lefthandHintTarget);
  PlaceOn(*rig_->rightHandHint, *config_->rightHandHintTarget);
}

void BikerAnimationController::UpdateKnees() {
  // The hints are left alone only when the record poses both legs. With one leg posed, both are
  // still moved.
  if (RecordPart(&Record::leftLeg) && RecordPart(&Record::rightLeg)) return;
  const float share = std::abs(currentLeanAngle_ / bikeController_->bikeSettings.maxLeanAngle);
  // Grows with the square of the lean up to full lean, then linearly. With a maxKneeOffset of 0.2,
  // a share of 0.5 gives 0.05, 1 gives 0.2 and 1.5 gives 0.3. The share is unsigned, so both knees
  // open whichever way the bike leans.
  const float shift = maxKneeOffset * share * std::min(share, 1.f);
  const auto open = [&](Node& hint, const Node& rest, Vec3 outward) {
    hint.SetLocalPosition(
        Lerp(hint.LocalPosition(), rest.LocalPosition() + outward * shift, deltaTime_ * leanSpeed));
  };
  open(*rig_->leftLegHint, *config_->leftlegHintTarget, kLeft);
  open(*rig_->rightLegHint, *config_->rightlegHintTarget, kRight);
}

// Moves the reverse references, not the feet. UpdateFeet follows them only at the Reverse pace,
// and since it runs earlier in the update, it sees this stride the next time round.
void BikerAnimationController::UpdateReverseWalk() {
  const auto stride = [this](float phase) {
    // The height is cut off at 0, so a foot is raised for half of the cycle and stays at its base
    // height for the other half. At phase 0 it is a full step distance forward, at a quarter cycle
    // at its highest, and at half a cycle fully back.
    return Vec3(0.f, reverseStepHeight * std::max(0.f, std::sin(phase)),
                reverseStepDistance * std::cos(phase));
  };
  const float phase = Time::Elapsed() * reverseStepSpeed;
  // Added to the stored initial position and not to the current one, so the stride cannot drift.
  config_->leftlegReverseTarget->SetLocalPosition(config_->leftlegReverseTargetInitialPos + stride(phase));
  // Half a cycle apart, so one foot is raised while the other is down.
  config_->rightlegReverseTarget->SetLocalPosition(config_->rightlegReverseTargetInitialPos +
                                                   stride(phase + kPi));
}

}  // namespace ks::bike
