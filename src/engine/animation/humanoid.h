#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/phased_component.h"
#include "engine/scene/node.h"

namespace ks::inline engine {

/// Every bone comes after its parent.
enum class HumanBone : uint8_t {
  Hips,
  LeftUpperLeg,
  LeftLowerLeg,
  LeftFoot,
  RightUpperLeg,
  RightLowerLeg,
  RightFoot,
  Spine,
  Chest,
  LeftUpperArm,
  LeftLowerArm,
  LeftHand,
  RightUpperArm,
  RightLowerArm,
  RightHand,
  Neck,
  Head,
};
inline constexpr int kHumanBoneCount = static_cast<int>(HumanBone::Head) + 1;

/// One `T` for each bone.
template <class T>
struct PerBone : std::array<T, kHumanBoneCount> {
  using std::array<T, kHumanBoneCount>::operator[];
  T& operator[](HumanBone bone) { return (*this)[static_cast<size_t>(bone)]; }
  const T& operator[](HumanBone bone) const { return (*this)[static_cast<size_t>(bone)]; }
};

/// Each relative to the bone's parent.
struct HumanPose {
  Vec3 hipsPosition = kZero;
  PerBone<Rotation> rotations{};
};

/// A loop that eases from each pose to the next. A single pose is simply held.
struct HumanClip {
  std::string name;
  std::vector<HumanPose> poses;
  float poseTime = 1.f;  ///< Seconds from one pose to the next.
};

/// Names the bones of a human figure, and plays its clips.
class HumanoidAnimator : public PhasedComponent {
 public:
  HumanoidAnimator() : PhasedComponent(Phase::Animation) {}

  PerBone<Ref<Node>> bones;  ///< A figure need not have them all.
  std::vector<std::shared_ptr<const HumanClip>> clips;

  Ref<Node> Bone(HumanBone bone) const { return bones[bone]; }
  /// Takes the clip's first pose at once. An unknown name is logged, and changes nothing.
  void Play(std::string_view clipName);
  /// Puts the bones back where the clip has them now.
  void ApplyClip();
  /// Gives every bone that both figures have the other's world rotation.
  void CopyRotationsFrom(const HumanoidAnimator& other);

 private:
  void OnPhase() override;

  std::shared_ptr<const HumanClip> clip_;
  float time_ = 0.f;
};

}  // namespace ks::inline engine
