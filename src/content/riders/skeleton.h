#pragma once

#include "engine/animation/humanoid.h"

/// The one skeleton of every rider and passenger. It is drawn up standing straight, arms hanging with the
/// palms to the back, every bone unturned. Sided values are the right side's.
namespace ks::content::skeleton {

inline constexpr Vec3 kHips{0.f, 0.96f, 0.f};
inline constexpr Vec3 kSpine{0.f, 1.05f, 0.f};
inline constexpr Vec3 kChest{0.f, 1.22f, 0.f};
inline constexpr Vec3 kNeck{0.f, 1.475f, 0.f};
inline constexpr Vec3 kHead{0.f, 1.555f, 0.01f};
inline constexpr Vec3 kShoulder{0.182f, 1.405f, 0.f};
inline constexpr Vec3 kElbow{0.182f, 1.12f, 0.f};
inline constexpr Vec3 kWrist{0.182f, 0.85f, 0.f};
inline constexpr Vec3 kHipJoint{0.09f, 0.92f, 0.f};
inline constexpr Vec3 kKnee{0.09f, 0.495f, 0.f};
inline constexpr Vec3 kAnkle{0.09f, 0.085f, 0.f};

inline constexpr float kArmLength = kShoulder.y - kWrist.y;
inline constexpr Vec3 kGripInHand{0.f, -0.085f, -0.022f};  ///< The middle of the bar that the fist holds.
inline constexpr Vec3 kPegUnderFoot{0.f, -0.098f, 0.055f};

/// The skin is bound with knees and elbows half bent, so that they neither pinch on the bike nor standing.
inline constexpr float kBoundKnee = 65.f;
inline constexpr float kBoundElbow = -35.f;

/// +1 is the right side, -1 the left.
inline constexpr std::array kSides{1.f, -1.f};
inline Vec3 OnSide(Vec3 right, float side) { return {right.x * side, right.y, right.z}; }
inline Vec3 EulerOnSide(Vec3 right, float side) { return {right.x, right.y * side, right.z * side}; }
/// The left twin of a right limb's bone; any other bone is its own.
HumanBone OnSide(HumanBone right, float side);

HumanBone ParentOf(HumanBone bone);
/// Adds the bones in the pose that the skin is bound in, and an animator on `root` that names them.
HumanoidAnimator& AddBones(Node& root);

}  // namespace ks::content::skeleton
