/*
 * Holds the table of characters and turns a place on a picture patch into texture coordinates. The
 * lumps are shared constants, placed in metres on the standing skeleton, with x to the right, y up
 * and z forward. Each outfit copies the lumps it wears into its own gear list, so one pad can
 * serve several characters. Outfits builds the table on its first call and returns a view of that
 * same storage afterwards.
 */
#include "content/riders/outfit.h"

namespace ks::content {
namespace {

using enum HumanBone;
using namespace gloss;
using namespace patches;

// Paired lumps are given for the right side, so the bone is a right one and x is positive.
const Lump kShoulderPads{
    RightUpperArm, kArmour, {0.194f, 1.408f, 0.f}, {0.062f, 0.066f, 0.073f}, {0, 0, 18}, 2.4f,
    kPlastic,      true};
const Lump kElbowPads{RightLowerArm, kArmour, {0.189f, 1.085f, -0.022f}, {0.043f, 0.066f, 0.04f}, {}, 2.4f,
                      kPlastic,      true};
const Lump kKneePads{RightLowerLeg, kArmour, {0.092f, 0.455f, 0.036f}, {0.055f, 0.085f, 0.046f}, {}, 2.5f,
                     kPlastic,      true};
// Sits 5.6 cm further out than the knee pad (x 0.148 against 0.092), so it shows on the outer side
// of the knee.
const Lump kKneeSliders{
    RightLowerLeg, kAccent, {0.148f, 0.42f, 0.018f}, {0.02f, 0.05f, 0.036f}, {0, -20, 0}, 3.5f,
    kPlastic,      true};
const Lump kSpeedHump{Chest, kBag,    {0.f, 1.385f, -0.098f}, {0.068f, 0.105f, 0.062f}, {8, 0, 0},
                      2.3f,  kLeather};
const Lump kHood{Chest, kCollar, {0.f, 1.455f, -0.085f}, {0.115f, 0.052f, 0.072f}, {-28, 0, 0}, 2.3f};
const Lump kSpoiler{Head, kAccent, {0.f, 1.715f, -0.118f}, {0.07f, 0.013f, 0.048f}, {-8, 0, 0},
                    3.5f, kLacquer};
const Lump kPeak{Head, kAccent, {0.f, 1.742f, 0.135f}, {0.098f, 0.011f, 0.1f}, {-12, 0, 0}, 3.2f, kPlastic};
const Lump kNeckBrace{Chest, kArmour, {0.f, 1.478f, -0.012f}, {0.122f, 0.022f, 0.128f}, {10, 0, 0},
                      2.6f,  kPlastic};
// Only 1.1 cm in radius across but 14.5 cm from front to back, which makes a blade along the
// middle of the shell.
const Lump kCrest{Head, kAccent, {0.f, 1.735f, -0.04f}, {0.011f, 0.075f, 0.145f}, {-18, 0, 0}, 2.f, kLacquer};
const Lump kEarFins{Head,     kAccent, {0.126f, 1.68f, -0.055f}, {0.01f, 0.032f, 0.1f}, {28, 0, 0}, 1.6f,
                    kLacquer, true};
const Lump kSatchel{Spine, kBag,    {0.02f, 1.115f, -0.128f}, {0.135f, 0.08f, 0.045f}, {0, 0, -14},
                    4.f,   kLeather};
const Lump kBackpack{Chest, kBag, {0.f, 1.255f, -0.175f}, {0.14f, 0.185f, 0.085f}, {}, 3.6f};
const Lump kBedroll{Chest, kAccent, {0.f, 1.05f, -0.17f}, {0.05f, 0.175f, 0.05f}, {0, 0, 90}, 3.f};
const Lump kBriefcase{Chest, kBag,    {0.f, 1.22f, -0.165f}, {0.165f, 0.115f, 0.036f}, {0, 0, 16},
                      7.f,   kLeather};
const Lump kCoatTails{Hips, kAccent, {0.f, 0.975f, -0.03f}, {0.188f, 0.07f, 0.125f}, {}, 3.f};
const Lump kScarf{Chest, kAccent, {0.f, 1.48f, 0.f}, {0.098f, 0.038f, 0.102f}, {12, 0, 0}, 2.5f};
// Before its tilt it runs from z -0.335 to -0.065, so its front end is hidden inside the scarf,
// whose back is at about -0.1.
const Lump kScarfEnd{Chest, kAccent, {0.04f, 1.45f, -0.2f}, {0.038f, 0.009f, 0.135f}, {-18, -14, 20}, 3.5f};
const Lump kScarfShortEnd{Chest,          kAccent, {-0.03f, 1.415f, -0.14f}, {0.034f, 0.009f, 0.095f},
                          {-48, 18, -10}, 3.5f};
const Lump kPonytail{Head, kHair,   {0.f, 1.525f, -0.175f}, {0.04f, 0.115f, 0.036f}, {38, 0, 0},
                     1.8f, kLeather};
const Lump kLongHair{Head, kHair, {0.f, 1.5f, -0.112f}, {0.098f, 0.125f, 0.045f}, {22, 0, 0}, 2.3f, kLeather};
const Lump kCurls{Head, kHair, {0.062f, 1.548f, -0.07f}, {0.056f, 0.042f, 0.058f}, {}, 2.f, kCloth, true};
const Lump kFlower{Head, kAccent, {0.112f, 1.715f, 0.02f}, {0.016f, 0.04f, 0.04f}, {0, 0, 32}};

}  // namespace

// Shares run from 0 to 1 over the patch, and those outside are held at its border. The middle of
// kTorso is (160, 96) in the picture, which gives (0.3125, 0.1875). A patch must be more than 6
// units wide and high, or the two limits of the clamp would cross.
Vec2 Patch::Uv(Vec2 share) const {
  constexpr float kPictureSize = 512.f;
  constexpr float kMargin = 3.f;  // Keeps the neighbours from bleeding in.
  const Vec2 inside = corner + size * share;
  // Clamped in picture units, after scaling, so the margin is the same 3 units on a large patch
  // and a small one. The far corner of kBag, (512, 448), becomes (509, 445).
  return Vec2(Clamp(inside.x, corner.x + kMargin, corner.x + size.x - kMargin),
              Clamp(inside.y, corner.y + kMargin, corner.y + size.y - kMargin)) /
         kPictureSize;
}

// The factories in riders.cpp keep references to these elements, so the table must stay in place
// and unchanged once it is built.
std::span<const Outfit> Outfits() {
  // Values go by position: chest, waist, hips, arms, legs.
  constexpr Physique kSlight{0.92f, 0.84f, 1.f, 0.86f, 0.94f};
  constexpr HelmetStyle kOpen = HelmetStyle::OpenFace;
  // Fields left out keep the defaults of Outfit: "ace" has average girths, cloth legs and a
  // full-face helmet, and "pip" wears shoes because its boot height stays 0. The id also names the
  // texture, the template and the cached meshes, so it must be unique.
  static const std::vector<Outfit> outfits{
      {.id = "ace", .topGloss = kLeather, .bootHeight = 0.22f, .gear = {kShoulderPads, kElbowPads}},
      {.id = "juno", .physique = kSlight, .bootHeight = 0.26f, .gear = {kSatchel, kPonytail, kKneePads}},
      {.id = "dusty",
       .physique = {1.02f, 1.06f, 1.02f, 1.08f, 1.06f},
       .bootHeight = 0.4f,
       .gear = {kPeak, kNeckBrace, kKneePads}},
      {.id = "rook",
       .physique = {1.1f, 1.12f, 1.04f, 1.16f, 1.06f},
       .topGloss = kLeather,
       .legGloss = kLeather,
       .bootHeight = 0.32f,
       .gear = {kShoulderPads}},
      {.id = "blitz",
       .physique = {1.f, 0.92f, 0.97f, 0.98f, 0.98f},
       .topGloss = kLeather,
       .legGloss = kLeather,
       .bootHeight = 0.34f,
       .gear = {kSpeedHump, kSpoiler, kShoulderPads, kElbowPads, kKneePads, kKneeSliders}},
      {.id = "nova",
       .physique = kSlight,
       .topGloss = kPlastic,
       .legGloss = kPlastic,
       .bootHeight = 0.4f,
       .gear = {kCrest, kEarFins, kShoulderPads, kKneePads}},
      {.id = "pip",
       .isPassenger = true,
       .physique = {0.96f, 1.04f, 0.96f, 1.f, 0.88f},
       .helmet = kOpen,
       .gear = {kHood, kBackpack, kBedroll}},
      {.id = "coral",
       .isPassenger = true,
       .physique = {0.88f, 0.78f, 0.98f, 0.76f, 0.88f},
       .helmet = kOpen,
       .gear = {kLongHair, kFlower}},
      {.id = "baxter",
       .isPassenger = true,
       .physique = {1.04f, 1.2f, 1.06f, 1.02f, 1.f},
       .helmet = kOpen,
       .gear = {kBriefcase, kCoatTails}},
      {.id = "marigold",
       .isPassenger = true,
       .physique = {0.98f, 1.16f, 1.12f, 0.96f, 0.96f},
       .helmet = kOpen,
       .bootHeight = 0.24f,
       .gear = {kScarf, kScarfEnd, kScarfShortEnd, kCurls}},
  };
  return outfits;
}

}  // namespace ks::content
