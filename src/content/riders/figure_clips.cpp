/*
 * Poses the figure by turning its bones and packs the poses into two named clips. Waving and
 * Sitting each return a whole pose, with TurnBoth setting the limbs that match on both sides.
 * AddFigureClips takes the clips from the cache, so figures share them, and then starts the seated
 * one.
 */
#include "content/riders/figure_clips.h"

#include "content/riders/skeleton.h"
#include "engine/scene/resources.h"

namespace ks::content {
namespace {

using enum HumanBone;
using namespace skeleton;

// The angles are given for the right limb; EulerOnSide adapts them to the left.
void TurnBoth(HumanPose& pose, HumanBone right, Vec3 euler) {
  for (const float side : kSides) pose.rotations[OnSide(right, side)] = Euler(EulerOnSide(euler, side));
}

/// One hand on the hip and the other in the air; `swing` runs from -1 to 1 through the wave.
HumanPose Waving(float swing) {
  HumanPose pose{kHips + Vec3(-0.012f * swing, -0.006f, 0.f)};
  TurnBoth(pose, RightUpperLeg, {-4.f, 8.f, 5.f});
  TurnBoth(pose, RightLowerLeg, {7.f, 0.f, 0.f});
  TurnBoth(pose, RightFoot, {-3.f, 0.f, -5.f});
  pose.rotations[Spine] = Euler(0.f, 0.f, 2.f - 1.5f * swing);
  pose.rotations[Chest] = Euler(-2.f, 0.f, 3.f);
  pose.rotations[Head] = Euler(-3.f, 0.f, -4.f - 2.f * swing);

  // The arm hangs down at rest, so a turn about the vertical, applied first, twists it about its
  // own length. The elbow stays put, but the forearm then bends in another plane.
  const Rotation elbowOut = AngleAxis(-80.f, kUp);
  // From -1 to 1 the upper arm goes from 136 to 120 degrees while the forearm opens from -68 to
  // -16.
  pose.rotations[RightUpperArm] = AngleAxis(128.f - 8.f * swing, kForward) * Inverse(elbowOut);
  pose.rotations[RightLowerArm] = AngleAxis(-42.f + 26.f * swing, kRight);
  pose.rotations[LeftUpperArm] = AngleAxis(-40.f, kForward) * Inverse(elbowOut);
  pose.rotations[LeftLowerArm] = AngleAxis(-82.f, kRight);
  return pose;
}

HumanPose Sitting() {
  HumanPose pose{kHips};
  TurnBoth(pose, RightUpperLeg, {-72.f, 22.f, 0.f});
  TurnBoth(pose, RightLowerLeg, {96.f, 0.f, 0.f});
  TurnBoth(pose, RightUpperArm, {-28.f, 0.f, 10.f});
  TurnBoth(pose, RightLowerArm, {-48.f, 0.f, 0.f});
  pose.rotations[Spine] = AngleAxis(8.f, kRight);
  // Lifted, so that the head does not sink between the shoulders over the tank.
  pose.rotations[Neck] = AngleAxis(-14.f, kRight);
  // Spine, neck and head turn about the same axis by 8, -14 and 6, which add up to 0: the face
  // stays level though the back leans. A change to one needs a matching change in another.
  pose.rotations[Head] = AngleAxis(6.f, kRight);
  return pose;
}

}  // namespace

void AddFigureClips(HumanoidAnimator& animator) {
  animator.clips = {
      Resources::Cached<HumanClip>("Characters/standing",
                                   [] {
                                     return std::make_shared<HumanClip>(
                                         HumanClip{"standing", {Waving(-1.f), Waving(1.f)}, 0.36f});
                                   }),
      Resources::Cached<HumanClip>(
          "Characters/Sitting",
          [] { return std::make_shared<HumanClip>(HumanClip{"Sitting", {Sitting()}}); }),
  };
  // Found by the clip's name, so the clips must be in place first.
  animator.Play("Sitting");
}

}  // namespace ks::content
