/*
 * Poses bones on top of the animation. RigBuilder walks its layers in list order and hands each
 * constraint the product of the two weights; Solve then eases the bones from where they are now,
 * so a later constraint builds on the result of an earlier one. LookAtConstraint runs by itself,
 * outside the layers.
 */
#include "engine/animation/constraints.h"

#include <glm/mat3x3.hpp>

#include "engine/animation/humanoid.h"

namespace ks::inline engine {
namespace {

void Turn(Node& bone, Rotation goal, float blend) {
  bone.SetRotation(blend >= 1.f ? goal : Slerp(bone.GetRotation(), goal, blend));
}

/// The rotation of a segment that hangs along `direction` from a hinge. Both are unit vectors.
Rotation SegmentRotation(Vec3 hinge, Vec3 direction) {
  // The columns are the bone's x, y and z axes in the world, so its local -y runs along the
  // segment.
  return glm::quat_cast(glm::mat3(hinge, -direction, Cross(hinge, -direction)));
}

/// The unit vector across `reach` that points most nearly along `toHint`.
Vec3 BendDirection(Vec3 reach, Vec3 toHint) {
  // A hint in line with the limb gives no side to bend to, so forward stands in, and then up: a
  // reach cannot be parallel to both.
  for (const Vec3& wish : {toHint, kForward}) {
    const Vec3 across = ProjectOnPlane(wish, reach);
    if (LengthSquared(across) > 1e-6f) return Normalized(across);
  }
  return Normalized(ProjectOnPlane(kUp, reach));
}

}  // namespace

void ParentConstraint::Solve(float blend) {
  if (!bone || !target) return;
  bone->SetPosition(Lerp(bone->Position(), target->Position(), blend));
  Turn(*bone, target->GetRotation(), blend);
}

void RotationConstraint::Solve(float blend) {
  if (bone && target) Turn(*bone, target->GetRotation(), blend);
}

void AimConstraint::Solve(float blend) {
  if (!bone || !target) return;
  Turn(*bone, LookRotation(target->Position() - bone->Position(), GetNode().Up()) * Euler(offset), blend);
}

void TwoBoneConstraint::Solve(float blend) {
  if (!root || !middle || !tip || !target || !hint) return;
  // Measured once, before the first stretch is written to these same local positions; measuring
  // again would compound it.
  if (restLengths_.x == 0.f) restLengths_ = {Length(middle->LocalPosition()), Length(tip->LocalPosition())};

  const Vec3 origin = root->Position();
  const Vec3 toTarget = target->Position() - origin;
  const float distance = Length(toTarget);
  if (distance <= kTinyLength) return;
  const Vec3 reach = toTarget / distance;

  // Never quite straight: the joint would snap as the limb locks.
  constexpr float kMaxExtension = 0.99f;
  const Vec2 rest = restLengths_ * root->WorldScale().y;
  const float stretch = Clamp(distance / ((rest.x + rest.y) * kMaxExtension), 1.f, maxStretch);
  const float upper = rest.x * stretch;
  const float lower = rest.y * stretch;
  // Kept within what the two segments can form as a triangle. A target nearer than their
  // difference in length is overshot, and the span is never 0.
  const float span = Clamp(distance, std::abs(upper - lower) + 1e-3f, (upper + lower) * kMaxExtension);

  const Vec3 bend = BendDirection(reach, hint->Position() - origin);
  // Law of cosines: with segments of 0.5 and a span of 0.8, the joint lies 0.4 along the reach and
  // 0.3 out to the side.
  const float along = (Square(upper) - Square(lower) + Square(span)) / (2.f * span);
  const Vec3 joint = reach * along + bend * std::sqrt(std::max(Square(upper) - Square(along), 0.f));
  const Vec3 hinge = bendsForward ? Cross(bend, reach) : Cross(reach, bend);

  const Vec2 lengths = restLengths_ * Lerp(1.f, stretch, blend);
  middle->SetLocalPosition(kDown * lengths.x);
  tip->SetLocalPosition(kDown * lengths.y);
  // From the root down, because turning a bone carries its children with it.
  Turn(*root, SegmentRotation(hinge, joint / upper), blend);
  Turn(*middle, SegmentRotation(hinge, (reach * span - joint) / lower), blend);
  Turn(*tip, target->GetRotation(), blend);
}

void RigBuilder::OnPhase() {
  if (NeedsAnimatedPose()) {
    // Without this, a weight of 0.5 on a held pose would close half of the remaining gap each
    // frame, and soon act like 1.
    if (const auto animator = GetNode().Get<HumanoidAnimator>()) animator->ApplyClip();
  }
  for (const RigLayer& layer : layers) {
    for (const Ref<RigConstraint>& constraint : layer.constraints) {
      constraint->lastBlend_ = Clamp01(constraint->weight * layer.weight);
      if (constraint->lastBlend_ > 0.f) constraint->Solve(constraint->lastBlend_);
    }
  }
}

// A full weight overwrites its bones, so a held pose is only laid down again under a constraint that is
// partly on or has just let go.
bool RigBuilder::NeedsAnimatedPose() const {
  for (const RigLayer& layer : layers) {
    for (const Ref<RigConstraint>& constraint : layer.constraints) {
      if (constraint->lastBlend_ > 0.f && constraint->weight * layer.weight < 1.f) return true;
    }
  }
  return false;
}

void LookAtConstraint::OnPhase() {
  Vec3 sum = kZero;
  float totalWeight = 0.f;
  for (const Source& source : sources) {
    if (!source.node) continue;
    sum += source.node->Position() * source.weight;
    totalWeight += source.weight;
  }
  if (totalWeight > 0.f) GetNode().LookAt(sum / totalWeight);
}

}  // namespace ks::inline engine
