#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/humanoid.h"

namespace ks::content {

/// A part of an outfit's picture (assets/textures/riders/<id>.svg), in its 512 units from the top left.
/// Whatever is wrapped around the body has its back, or a limb its outer side, in the middle of its patch.
struct Patch {
  Vec2 corner;
  Vec2 size;

  Vec2 Uv(Vec2 share) const;
};

namespace patches {
inline constexpr Patch kTorso{{0, 0}, {320, 192}};
inline constexpr Patch kCollar{{320, 0}, {64, 64}};
inline constexpr Patch kSkin{{320, 64}, {64, 64}};
inline constexpr Patch kHair{{320, 128}, {64, 64}};
/// From ear to ear across; down it runs from the chin over the crown to the nape.
inline constexpr Patch kHelmet{{384, 0}, {128, 256}};
inline constexpr Patch kArm{{0, 192}, {96, 192}};
inline constexpr Patch kLeg{{96, 192}, {128, 256}};
inline constexpr Patch kBag{{224, 320}, {288, 128}};
inline constexpr Patch kFace{{224, 192}, {160, 128}};
inline constexpr Patch kVisor{{384, 256}, {128, 64}};
inline constexpr Patch kGlove{{0, 448}, {64, 64}};
inline constexpr Patch kBoot{{64, 448}, {64, 64}};
inline constexpr Patch kShoe{{64, 460}, {64, 52}};  ///< The boot, without its cuff.
inline constexpr Patch kSole{{128, 448}, {64, 64}};
inline constexpr Patch kTrim{{192, 448}, {64, 64}};
inline constexpr Patch kAccent{{256, 448}, {64, 64}};
inline constexpr Patch kArmour{{320, 448}, {64, 64}};
}  // namespace patches

/// How shiny a surface is, from 0 to 1.
namespace gloss {
inline constexpr float kCloth = 0.08f;
inline constexpr float kLeather = 0.4f;
inline constexpr float kPlastic = 0.65f;
inline constexpr float kLacquer = 1.f;
}  // namespace gloss

/// A rounded lump fixed to one bone: a pad, a bag, a peak. It is placed on the standing skeleton.
struct Lump {
  HumanBone bone = HumanBone::Hips;
  Patch patch;
  Vec3 center = kZero;
  Vec3 radii = kOne;
  Vec3 euler = kZero;
  float squareness = 2.f;  ///< 2 is an egg; 5 is nearly a box.
  float gloss = gloss::kCloth;
  bool paired = false;  ///< Also on the left side.
};

enum class HelmetStyle { FullFace, OpenFace };

/// Girths, as multiples of the average figure's.
struct Physique {
  float chest = 1.f;
  float waist = 1.f;
  float hips = 1.f;
  float arms = 1.f;
  float legs = 1.f;
};

/// What makes one character out of the common figure.
struct Outfit {
  std::string_view id;
  bool isPassenger = false;
  Physique physique;
  HelmetStyle helmet = HelmetStyle::FullFace;
  float topGloss = gloss::kCloth;
  float legGloss = gloss::kCloth;
  float bootHeight = 0.f;  ///< Metres from the ground; 0 for shoes.
  std::vector<Lump> gear;
};

/// The riders, then the passengers.
std::span<const Outfit> Outfits();

}  // namespace ks::content
