/*
 * Models the rider as one skinned mesh out of sleeves, which are skins stretched over stacks of
 * rings, and solid lumps fixed to a bone. BuildFigureMesh passes a single SkinBuilder through the
 * parts from torso to helmet, adds the outfit's gear and lets the builder finish the mesh. Limbs
 * are written for the right side, and the closing `true` asks for the left as well. The parts are
 * separate surfaces that hide their ends inside one another, so a change of size in one must keep
 * it overlapping its neighbours.
 */
#include "content/riders/figure_mesh.h"

#include "content/riders/helmet_mesh.h"
#include "content/riders/skeleton.h"

namespace ks::content {
namespace {

using enum HumanBone;
using namespace gloss;
using namespace patches;
using namespace skeleton;

/// A ring of the average figure, made stouter or slimmer.
BodyRing Ring(float y, float halfWidth, float halfDepth, float z, float girth) {
  // Height and forward offset are left alone, so the rings stay level with the joints whatever the
  // physique.
  return {y, halfWidth * girth, halfDepth * girth, z};
}

void AddTorso(SkinBuilder& skin, const Outfit& outfit) {
  const auto [chest, waist, hips, arms, legs] = outfit.physique;
  // Listed from the top down. Where two regions meet, the girth is their mean: a chest of 1.2 over
  // a waist of 1 gives 1.1 between them. The last ring has no width and closes the bottom.
  const std::array rings{
      BodyRing{1.52f, 0.05f, 0.05f, 0.f},
      BodyRing{1.49f, 0.1f, 0.078f, -0.006f},
      BodyRing{1.445f, 0.178f, 0.1f * chest, -0.006f},  // Always out to the shoulder joints.
      Ring(1.37f, 0.184f, 0.12f, 0.f, chest),
      Ring(1.28f, 0.172f, 0.124f, 0.006f, chest),
      Ring(1.18f, 0.162f, 0.113f, 0.008f, (chest + waist) / 2.f),
      Ring(1.08f, 0.15f, 0.104f, 0.008f, waist),
      Ring(1.015f, 0.16f, 0.112f, 0.002f, (waist + hips) / 2.f),
      Ring(0.95f, 0.17f, 0.118f, -0.01f, hips),
      Ring(0.875f, 0.15f, 0.102f, -0.014f, hips),
      BodyRing{0.84f, 0.f, 0.f, 0.f},
  };
  // The bones take over from one another down the body: the chest yields to the spine between 1.32
  // and 1.14, and the spine to the hips from there to 0.98.
  skin.AddSleeve({kTorso, outfit.topGloss, Chest, {{Spine, 1.32f, 1.14f}, {Hips, 1.14f, 0.98f}}}, 0.f, rings,
                 {20, 15}, 2.5f);

  const std::array neck{BodyRing{1.6f, 0.052f, 0.056f, 0.01f}, BodyRing{1.47f, 0.056f, 0.06f, 0.f}};
  skin.AddSleeve({kSkin, kCloth, Head, {{Neck, 1.59f, 1.54f}, {Chest, 1.53f, 1.48f}}}, 0.f, neck, {8, 2});
  // The upper edge, 0.05 wide, lies inside the neck, which is about 0.054 there, and the lower one
  // is sunk in the torso, so neither edge shows.
  const std::array collar{BodyRing{1.542f, 0.05f, 0.054f, 0.f}, BodyRing{1.536f, 0.072f, 0.076f, -0.002f},
                          BodyRing{1.47f, 0.086f, 0.086f, 0.f}};
  skin.AddSleeve({kCollar, outfit.topGloss, Chest}, 0.f, collar, {12, 2});
}

// Each limb starts in a ball around its joint, sunk into the torso, so no pose opens a gap.
void AddArms(SkinBuilder& skin, const Outfit& outfit) {
  const float girth = outfit.physique.arms;
  const std::array rings{
      Ring(1.466f, 0.f, 0.f, 0.f, girth),       Ring(1.448f, 0.044f, 0.05f, 0.f, girth),
      Ring(1.395f, 0.064f, 0.068f, 0.f, girth), Ring(1.28f, 0.055f, 0.06f, 0.f, girth),
      Ring(1.17f, 0.049f, 0.052f, 0.f, girth),  Ring(1.12f, 0.049f, 0.052f, -0.002f, girth),
      Ring(1.06f, 0.05f, 0.051f, 0.f, girth),   Ring(0.96f, 0.043f, 0.042f, 0.f, girth),
      Ring(0.85f, 0.033f, 0.03f, 0.f, girth),
  };
  // The elbow bends between 1.18 and 1.06, where three rings lie close together to round the bend.
  skin.AddSleeve({kArm, outfit.topGloss, RightUpperArm, {{RightLowerArm, 1.18f, 1.06f}}, true}, kShoulder.x,
                 rings, {10, 12});
}

void AddHands(SkinBuilder& skin, const Outfit& outfit) {
  const float girth = outfit.physique.arms;
  const float finish = outfit.isPassenger ? kCloth : kLeather;
  const float cuff = outfit.isPassenger ? 0.86f : 1.12f;  // A glove goes over the sleeve; a wrist, under it.
  // At the second ring the sleeve is about 0.039 wide for a girth of 1. A glove's 0.043 * 1.12 =
  // 0.048 covers it, and a bare wrist's 0.043 * 0.86 = 0.037 slips inside.
  const std::array rings{
      Ring(0.918f, 0.03f, 0.03f, 0.f, girth),   Ring(0.912f, 0.043f, 0.041f, 0.f, girth * cuff),
      Ring(0.85f, 0.036f, 0.033f, 0.f, girth),  BodyRing{0.805f, 0.045f, 0.027f, 0.f},
      BodyRing{0.76f, 0.044f, 0.022f, -0.004f},
  };
  skin.AddSleeve({kGlove, finish, RightLowerArm, {{RightHand, 0.88f, 0.82f}}, true}, kWrist.x, rings, {8, 4});

  // The fist is closed about the point where the hand holds the bar, so these lumps move with
  // kGripInHand.
  const Vec3 bar = kWrist + kGripInHand;
  skin.AddLump({RightHand, kGlove, bar, {0.038f, 0.047f, 0.038f}, {0, 0, 90}, 2.8f, finish, true});
  skin.AddLump({RightHand,
                kGlove,
                bar + Vec3(-0.044f, 0.026f, -0.008f),
                {0.016f, 0.038f, 0.017f},
                {30, 0, -14},
                2.f,
                finish,
                true});
}

void AddLegs(SkinBuilder& skin, const Outfit& outfit) {
  const float girth = outfit.physique.legs;
  // The top of the thigh takes the mean of leg and hips, so that slim legs still meet broad hips:
  // 1 and 1.2 give 1.1.
  const float seat = (girth + outfit.physique.hips) / 2.f;
  const std::array rings{
      Ring(1.005f, 0.f, 0.f, 0.f, seat),           Ring(0.98f, 0.06f, 0.068f, 0.f, seat),
      Ring(0.9f, 0.089f, 0.098f, 0.f, seat),       Ring(0.74f, 0.081f, 0.088f, 0.002f, girth),
      Ring(0.57f, 0.064f, 0.068f, 0.002f, girth),  Ring(0.495f, 0.061f, 0.066f, 0.004f, girth),
      Ring(0.42f, 0.059f, 0.064f, -0.002f, girth), Ring(0.32f, 0.057f, 0.064f, -0.008f, girth),
      Ring(0.09f, 0.041f, 0.044f, 0.f, girth),
  };
  skin.AddSleeve({kLeg, outfit.legGloss, RightUpperLeg, {{RightLowerLeg, 0.58f, 0.41f}}, true}, kHipJoint.x,
                 rings, {12, 13});
}

void AddFeet(SkinBuilder& skin, const Outfit& outfit) {
  const float x = kAnkle.x;
  skin.AddLump({RightFoot, kShoe, {x, 0.066f, 0.008f}, {0.05f, 0.062f, 0.082f}, {}, 2.5f, kLeather, true});
  skin.AddLump(
      {RightFoot, kShoe, {x, 0.046f, 0.092f}, {0.05f, 0.041f, 0.1f}, {7, 0, 0}, 2.5f, kLeather, true});
  skin.AddLump({RightFoot, kSole, {x, 0.014f, 0.058f}, {0.055f, 0.015f, 0.14f}, {}, 3.2f, kCloth, true});
  // A height of zero or less means shoes without a shaft.
  if (outfit.bootHeight <= 0.f) return;

  const float top = outfit.bootHeight;
  const float girth = outfit.physique.legs;
  // A higher boot must go round a thicker part of the calf: 0.05 at a height of 0.1, 0.059 at 0.21
  // and 0.068 at 0.32, where the leg itself is 0.057.
  const float calf = Lerp(0.05f, 0.068f, InverseLerp(0.1f, 0.32f, top));
  // The first ring is drawn in by 0.015, so that the rim folds in toward the leg. The last ignores
  // the girth, because the shoe it runs into has one size for all.
  const std::array shaft{
      Ring(top, calf - 0.015f, calf - 0.012f, -0.005f, girth),
      Ring(top - 0.008f, calf, calf + 0.006f, -0.005f, girth),
      Ring((top + 0.07f) / 2.f, calf - 0.005f, calf, -0.005f, girth),
      Ring(0.07f, 0.05f, 0.058f, 0.f, 1.f),
  };
  skin.AddSleeve({kBoot, kLeather, RightLowerLeg, {{RightFoot, 0.14f, 0.06f}}, true}, x, shaft, {10, 3});
}

}  // namespace

MeshData BuildFigureMesh(const Outfit& outfit, Detail detail) {
  SkinBuilder skin(detail);
  AddTorso(skin, outfit);
  AddArms(skin, outfit);
  AddHands(skin, outfit);
  AddLegs(skin, outfit);
  AddFeet(skin, outfit);
  AddHelmet(skin, outfit.helmet);
  // Each piece of gear names its own bone, so new gear needs no code here.
  for (const Lump& lump : outfit.gear) skin.AddLump(lump);
  return skin.Finish();
}

}  // namespace ks::content
