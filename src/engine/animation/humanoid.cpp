/*
 * Plays looping clips by easing between neighbouring poses. Play picks the clip and rewinds it,
 * OnPhase moves the time on, and both leave the writing of bones to ApplyClip, which RigBuilder
 * also calls to undo partial constraints.
 */
#include "engine/animation/humanoid.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace ks::inline engine {

void HumanoidAnimator::Play(std::string_view clipName) {
  const auto found = std::ranges::find_if(clips, [&](const auto& clip) { return clip->name == clipName; });
  if (found == clips.end() || (*found)->poses.empty()) {
    Log::Warning("{} has no animation \"{}\"", GetNode().Name(), clipName);
    return;
  }
  clip_ = *found;
  time_ = 0.f;
  ApplyClip();
}

void HumanoidAnimator::ApplyClip() {
  if (!clip_) return;
  const std::vector<HumanPose>& poses = clip_->poses;
  // With three poses 0.5 s apart, a time of 1.25 gives 2.5: halfway from the last pose back to the
  // first.
  const float progress = time_ / clip_->poseTime;
  const auto index = static_cast<size_t>(progress);
  const HumanPose& from = poses[index % poses.size()];
  const HumanPose& to = poses[(index + 1) % poses.size()];
  const float blend = SmoothStep(0.f, 1.f, progress - std::floor(progress));

  if (Node* hips = bones[HumanBone::Hips].Get()) {
    hips->SetLocalPosition(Lerp(from.hipsPosition, to.hipsPosition, blend));
  }
  for (size_t i = 0; i < bones.size(); ++i) {
    if (Node* bone = bones[i].Get()) bone->SetLocalRotation(Lerp(from.rotations[i], to.rotations[i], blend));
  }
}

void HumanoidAnimator::CopyRotationsFrom(const HumanoidAnimator& other) {
  // Parents come first in the order of bones, so a later turn does not disturb a world rotation
  // already set.
  for (size_t i = 0; i < bones.size(); ++i) {
    if (bones[i] && other.bones[i]) bones[i]->SetRotation(other.bones[i]->GetRotation());
  }
}

void HumanoidAnimator::OnPhase() {
  if (!clip_ || clip_->poses.size() == 1) return;
  time_ = Repeat(time_ + Time::Delta(), clip_->poseTime * static_cast<float>(clip_->poses.size()));
  ApplyClip();
}

}  // namespace ks::inline engine
