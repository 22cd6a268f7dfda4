/*
 * Builds the humanoid bone tree from one table that holds each bone's parent and its standing
 * position. AddBones walks the table in order and turns the absolute positions into offsets from
 * the parents. ParentOf reads the same table, so the skin's bending agrees with the tree.
 */
#include "content/riders/skeleton.h"

namespace ks::content::skeleton {
namespace {

using enum HumanBone;

struct BoneRow {
  const char* name;
  HumanBone parent;
  Vec3 position;
  float boundPitch = 0.f;
};

// Rows are looked up by HumanBone value, so they must keep the enum's order, with each parent
// above its children. Hips is its own parent.
const PerBone<BoneRow> kBones{{{
    {"Hips", Hips, kHips},
    {"LeftUpperLeg", Hips, OnSide(kHipJoint, -1.f)},
    {"LeftLowerLeg", LeftUpperLeg, OnSide(kKnee, -1.f), kBoundKnee},
    {"LeftFoot", LeftLowerLeg, OnSide(kAnkle, -1.f)},
    {"RightUpperLeg", Hips, kHipJoint},
    {"RightLowerLeg", RightUpperLeg, kKnee, kBoundKnee},
    {"RightFoot", RightLowerLeg, kAnkle},
    {"Spine", Hips, kSpine},
    {"Chest", Spine, kChest},
    {"LeftUpperArm", Chest, OnSide(kShoulder, -1.f)},
    {"LeftLowerArm", LeftUpperArm, OnSide(kElbow, -1.f), kBoundElbow},
    {"LeftHand", LeftLowerArm, OnSide(kWrist, -1.f)},
    {"RightUpperArm", Chest, kShoulder},
    {"RightLowerArm", RightUpperArm, kElbow, kBoundElbow},
    {"RightHand", RightLowerArm, kWrist},
    {"Neck", Chest, kNeck},
    {"Head", Neck, kHead},
}}};

}  // namespace

HumanBone OnSide(HumanBone right, float side) {
  constexpr int kBonesInLimb = 3;
  const bool sided =
      (right >= RightUpperLeg && right <= RightFoot) || (right >= RightUpperArm && right <= RightHand);
  // Relies on the enum placing each left limb's three bones right before the right limb's.
  return sided && side < 0.f ? static_cast<HumanBone>(static_cast<int>(right) - kBonesInLimb) : right;
}

HumanBone ParentOf(HumanBone bone) { return kBones[bone].parent; }

HumanoidAnimator& AddBones(Node& root) {
  auto& animator = root.Add<HumanoidAnimator>();
  animator.bones[Hips] = root.AddChild(kBones[Hips].name, {.position = kHips});
  for (size_t i = 1; i < kBones.size(); ++i) {
    const BoneRow& row = kBones[i];
    // The knee lies 0.425 below the hip joint and is pitched 65 degrees; the foot, its child,
    // swings along.
    animator.bones[i] = animator.bones[row.parent]->AddChild(
        row.name, {row.position - kBones[row.parent].position, AngleAxis(row.boundPitch, kRight)});
  }
  return animator;
}

}  // namespace ks::content::skeleton
