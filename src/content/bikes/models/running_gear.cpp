/*
 * Adds wheels, brakes, fork, bars, dash, swingarm, pegs and number plate to a bike. Each part
 * names the bone that moves it: wheel parts spin, the caliper and lower fork legs ride on the
 * slider, and the bars and dash turn with the steering. `AddCockpit` and `AddPegs` take their
 * positions from `mounts.seats`, so the mounts must be set before they are called. Several parts
 * meet only because their numbers agree, such as chain and sprocket or disc and caliper.
 */
#include "content/bikes/models/workshop.h"

namespace ks::content::workshop {
namespace {

// Shared by tyre, hoop and spokes, so the three stay joined if it changes. The tyre's middle
// radii, 0.252 to 0.309, are fixed and must stay between this and `kWheelRadius`.
constexpr float kRimRadius = 0.222f;
constexpr float kForkSpread = 0.1f;

/// A profile of (radius, x) points turned about the axle.
Shape Turned(const std::vector<Vec2>& profile, int sides) {
  // A lathe turns about the y axis; this rotation lays that axis along x, so a profile point
  // (0.155, 0.066) becomes a ring of radius 0.155 at x 0.066.
  return shapes::Lathe(profile, sides).Rotate(Vec3(0.f, 0.f, -90.f));
}

// A flat ring has one visible face, so a flipped copy supplies the other. Without `Copy()` the
// flip would act on `face` itself.
Shape Disc(float inner, float outer, float x, int sides) {
  const Shape face = Turned({{inner, x}, {outer, x}}, sides).Flat();
  return face + face.Copy().InsideOut();
}

Shape Spokes(Wheels::Spokes style) {
  // Ends at radius 0.207, between the hoop's innermost 0.192 and its lip at 0.226, which buries
  // the tip in the rim.
  const auto blade = [](float hubZ, float rimZ, float width) {
    return shapes::Beam({0.f, 0.03f, hubZ}, {0.f, kRimRadius - 0.015f, rimZ}, {0.026f, width});
  };
  switch (style) {
    case Wheels::kWire:
      return (shapes::Rod({0.04f, 0.04f, 0.03f}, {0.f, 0.2f, -0.03f}, 0.0035f, 3) +
              shapes::Rod({-0.04f, 0.04f, -0.03f}, {0.f, 0.2f, 0.015f}, 0.0035f, 3))
          .Radial(14, kRight);
    case Wheels::kSplitFive:
      return (blade(0.004f, 0.038f, 0.014f) + blade(-0.004f, -0.038f, 0.014f)).Radial(5, kRight);
    case Wheels::kTenBlade: return blade(-0.02f, 0.03f, 0.013f).Radial(10, kRight);
    case Wheels::kSixStar: return blade(0.f, 0.f, 0.026f).Radial(6, kRight);
    case Wheels::kSolid: break;
  }
  // `kSolid` arrives here too: seven broad blades that merge at the hub but leave gaps at the rim.
  return blade(0.f, 0.f, 0.075f).Radial(7, kRight);
}

}  // namespace

Shape TyreShape(float width, int sides, bool isNear) {
  const float w = width / 2;
  const std::vector<Vec2> tyre = {{kRimRadius, -0.8f * w}, {0.252f, -w},        {0.282f, -0.97f * w},
                                  {0.309f, -0.58f * w},    {kWheelRadius, 0.f}, {0.309f, 0.58f * w},
                                  {0.282f, 0.97f * w},     {0.252f, w},         {kRimRadius, 0.8f * w}};
  if (isNear) return Turned(tyre, sides);
  // Keeps every other point: both beads, both shoulders and the crown. The widest points go, so
  // the tyre comes out at 0.97 of its width.
  return Turned({tyre[0], tyre[2], tyre[4], tyre[6], tyre[8]}, sides);
}

// The lips reach 4 mm past the tyre's inner radius and slightly outside its beads, which covers
// the seam. The surface is flipped because the hoop is seen from the axle side.
Shape RimHoopShape(float width, int sides) {
  const float w = width / 2;
  const float lip = kRimRadius + 0.004f;
  return Turned({{lip, -0.86f * w},
                 {lip - 0.02f, -0.78f * w},
                 {lip - 0.034f, 0.f},
                 {lip - 0.02f, 0.78f * w},
                 {lip, 0.86f * w}},
                sides)
      .InsideOut();
}

void Bike::AddWheel(Bone bone, float width, const Wheels& wheels) {
  const Vec3 axle = bone == kFrontWheel ? kFrontAxle : kRearAxle;
  const int sides = Sides(26);
  Add(TyreShape(width, sides, near_).Move(axle), kRubber, bone);
  Add(RimHoopShape(width, sides).Move(axle), kRimMetal, bone);
  // With `near_` false each style is drawn as the six-spoke star, but the material still follows
  // the chosen style, so wire wheels stay chrome.
  Add(Spokes(near_ ? wheels.spokes : Wheels::kSixStar).Move(axle),
      wheels.spokes == Wheels::kWire ? kChrome : kRimMetal, bone);
  Detail(Barrel(axle + kLeft * 0.06f, axle + kRight * 0.06f, 0.045f), kRimMetal, bone);

  const float discRadius = bone == kFrontWheel ? 0.155f : 0.115f;
  Shape brake = Disc(discRadius - 0.036f, discRadius, 0.066f, 18);
  Shape carrier =
      shapes::Triangle({0.065f, 0.f, -0.03f}, {0.065f, discRadius - 0.02f, 0.f}, {0.065f, 0.f, 0.03f})
          .Radial(6, kRight);
  carrier += carrier.Copy().InsideOut();
  // `Mirror()` changes the shape in place and keeps the original half. Without twin discs just the
  // right-hand one remains, and the rear wheel has one in either case. The carrier gets its back
  // faces first, so that they are mirrored too.
  if (bone == kFrontWheel && wheels.twinDiscs) {
    brake.Mirror();
    carrier.Mirror();
  }
  Detail(brake.Move(axle), kAlloy, bone);
  Detail(carrier.Move(axle), kIron, bone);
  // The sprocket, on the left. `AddSwingarm` runs the chain at x -0.107 and 0.104 above and below
  // the axle to meet this radius of 0.105; change them together.
  if (bone == kRearWheel) Detail(Disc(0.03f, 0.105f, -0.105f, 14).Move(axle), kAlloy, bone);
}

void Bike::AddWheels(const Wheels& wheels) {
  AddWheel(kFrontWheel, wheels.frontWidth, wheels);
  AddWheel(kRearWheel, wheels.rearWidth, wheels);
  // Sits 0.135 behind the axle, within the front disc's band of 0.119 to 0.155, and its width
  // spans the disc at x 0.066. It hangs on the slider so that it does not spin with the wheel.
  Shape caliper = shapes::Box({0.036f, 0.115f, 0.05f}, 0.008f)
                      .Rotate(Vec3(-15.f, 0.f, 0.f))
                      .Move(kFrontAxle + Vec3(0.076f, 0.f, -0.135f));
  Detail(wheels.twinDiscs ? caliper.Mirror() : caliper, kRedMetal, kSlider);
}

void Bike::AddDashReadout(const Pose& dash) {
  constexpr int kSegments = 9;
  // The screen built in `AddCockpit` has its face 0.014 from the dash's centre. Marks 2 mm thick
  // centred here stand 1.5 mm proud of it, which keeps the surfaces from coinciding.
  constexpr float kFace = 0.0145f;  // In front of the screen, towards the rider.
  constexpr Stuff kLit{Rgba::Hex(0x48c8e8), {.glow = 0.6f}};
  constexpr Stuff kRedLine{Rgba::Hex(0xff4b3e), {.glow = 0.6f}};
  constexpr Stuff kFigures{palette::kWhite, {.glow = 0.5f}};
  constexpr Stuff kGear{Rgba::Hex(0xffa21c), {.glow = 0.6f}};
  // The bar climbs from left to right, the last two in red.
  for (int i = 0; i < kSegments; ++i) {
    const float height = 0.006f + 0.0011f * static_cast<float>(i);
    // Adding half the height puts all segments on one base line at 0.014. The last is 0.0148 tall
    // and ends at 0.0288, just inside the screen's half height of 0.03.
    const Vec3 at{-0.05f + 0.0112f * static_cast<float>(i), 0.014f + height / 2.f, -kFace};
    Detail(shapes::Box({0.008f, height, 0.002f}).Move(at).Transform(dash),
           i < kSegments - 2 ? kLit : kRedLine, kSteering);
  }
  for (const float x : {-0.034f, -0.014f})
    Detail(shapes::Box({0.015f, 0.024f, 0.002f}).Move({x, -0.01f, -kFace}).Transform(dash), kFigures,
           kSteering);
  Detail(shapes::Box({0.018f, 0.024f, 0.002f}).Move({0.036f, -0.01f, -kFace}).Transform(dash), kGear,
         kSteering);
}

void Bike::AddCockpit(const Cockpit& cockpit) {
  const float top = cockpit.clampHeight;
  Add(Barrel(OnFork(0.3f, kForkSpread), OnFork(0.72f, kForkSpread), 0.02f).Mirror(), kChrome, kSlider);
  Detail(
      shapes::Beam(OnFork(0.285f, kForkSpread), OnFork(0.42f, kForkSpread), {0.046f, 0.056f}, 0.01f).Mirror(),
      kIron, kSlider);
  Detail(Barrel(kFrontAxle + kLeft * 0.13f, kFrontAxle + kRight * 0.13f, 0.014f), kAlloy, kSlider);
  // Overlaps the thinner slider from 0.55 to 0.72 up the fork, so the legs can travel without a
  // gap opening.
  Add(Barrel(OnFork(0.55f, kForkSpread), OnFork(top + 0.02f, kForkSpread), 0.029f).Mirror(),
      cockpit.forkTubes, kSteering);
  for (const float height : {top, top - 0.17f}) {
    Detail(shapes::Box({0.27f, 0.03f, 0.085f}, 0.01f).Rotate(Vec3(-kRake, 0.f, 0.f)).Move(OnFork(height)),
           kIron, kSteering);
  }

  // The bar runs out through the hand, swept back a little.
  const Vec3 grip = mounts.seats.grip;
  // 0.25 back for each 1 outwards is a sweep of about 14 degrees. Bar, grip and lever are all laid
  // out from the hand position, so they follow the mount.
  const Vec3 along = Normalized(Vec3(1.f, 0.f, -0.25f));
  const Vec3 inner = grip - along * 0.065f;
  const Vec3 clamp = OnFork(top + 0.03f);
  Add(Pipe({clamp, clamp + kRight * 0.07f, inner - along * 0.06f, inner}, 0.013f).Mirror(), cockpit.bars,
      kSteering);
  Add(Barrel(inner, grip + along * 0.07f, 0.019f).Mirror(), kLeather, kSteering);
  Detail(shapes::Box({0.04f, 0.045f, 0.06f}, 0.008f).Move(inner - along * 0.02f + kForward * 0.008f).Mirror(),
         kPlastic, kSteering);
  Detail(shapes::Beam(inner + kForward * 0.04f, grip + along * 0.06f + kForward * 0.085f, {0.012f, 0.008f})
             .Mirror(),
         kAlloy, kSteering);

  const Pose dash{clamp + Vec3(0.f, 0.035f, 0.085f), Euler(48.f, 0.f, 0.f)};
  Detail(shapes::Box({0.15f, 0.09f, 0.025f}, 0.008f).Transform(dash), kPlastic, kSteering);
  Detail(shapes::Box({0.12f, 0.06f, 0.004f}).Move(kBack * 0.012f).Transform(dash),
         {Rgba::Hex(0x10283a), {.glow = 0.3f}}, kSteering);
  AddDashReadout(dash);

  // Only mirror parts may come after this; anything else added below would be missing from bikes
  // without mirrors.
  if (cockpit.mirrors == Cockpit::kNone) return;
  const Vec3 mirror = inner + Vec3(0.085f, 0.155f, 0.03f);
  const Outline glass = cockpit.mirrors == Cockpit::kRound
                            ? outlines::Circle(0.048f, 10)
                            : Outline{{-0.06f, -0.02f}, {0.04f, -0.032f}, {0.07f, 0.03f}, {-0.04f, 0.03f}};
  Detail(Pipe({inner - along * 0.02f, inner + Vec3(0.f, 0.1f, 0.035f), mirror + kForward * 0.006f}, 0.006f)
             .Mirror(),
         cockpit.bars, kSteering);
  Detail(shapes::Extrude(glass, 0.022f, 0.006f).Move(mirror).Mirror(), cockpit.bars, kSteering);
  // Centred on the housing's rear face, half of its 0.022 thickness back, so 1 mm of glass stands
  // out. The inset leaves an 8 mm rim.
  Detail(shapes::Extrude(outlines::Inset(glass, 0.008f), 0.002f).Move(mirror + kBack * 0.011f).Mirror(),
         kChrome, kSteering);
}

// `depth` lifts just the upper edge at z -0.36: 0.05 puts it at 0.41, and 0.14 at 0.5 for a braced
// look.
void Bike::AddSwingarm(const Stuff& arm, float depth) {
  const Outline side = {{-0.14f, 0.37f},  {-0.14f, 0.45f},  {-0.36f, 0.36f + depth},
                        {-0.75f, 0.345f}, {-0.75f, 0.295f}, {-0.4f, 0.33f}};
  Add(Panels(side, 0.155f, 0.034f), arm, kSwingarm);
  Detail(Barrel(kRearAxle + kLeft * 0.17f, kRearAxle + kRight * 0.17f, 0.018f), kChrome, kSwingarm);
  for (const float run : {-1.f, 1.f}) {
    Detail(shapes::Beam({-0.107f, 0.4f + run * 0.045f, -0.1f}, kRearAxle + Vec3(-0.107f, run * 0.104f, 0.f),
                        {0.014f, 0.016f}),
           kGold, kSwingarm);
  }
  Detail(shapes::Tube(paths::Helix({0.f, 0.45f, -0.32f}, {0.f, 0.7f, -0.2f}, 0.036f, 5, 5), 0.009f, 3),
         {palette::kYellow, finishes::kLacquer});
}

void Bike::AddPegs() {
  const SeatMounts& seats = mounts.seats;
  // The braces copy both positions, so the rider's peg is recognised by value, not by address.
  // Pegs sit 0.012 low, equal to their radius, which puts their top at the mount's height.
  for (const Vec3& peg : {seats.peg, seats.passengerPeg}) {
    Detail(Barrel({0.13f, peg.y - 0.012f, peg.z}, peg + Vec3(0.05f, -0.012f, 0.f), 0.012f).Mirror(), kAlloy);
    Detail(shapes::Beam({0.165f, peg.y - 0.012f, peg.z},
                        {0.115f, peg.y + (peg == seats.peg ? 0.1f : 0.2f), peg.z + 0.1f}, {0.012f, 0.04f})
               .Mirror(),
           kIron);
  }
}

void Bike::AddPlate(Vec3 from) {
  // `from` is where the bracket leaves the tail; the plate's centre hangs 0.14 below and 0.135
  // behind it. From (0, 0.79, -0.84) that is (0, 0.65, -0.975).
  const Pose plate{from + Vec3(0.f, -0.14f, -0.135f), Euler(22.f, 0.f, 0.f)};
  Detail(shapes::Beam(from, plate.TransformPoint({0.f, 0.05f, 0.012f}), {0.06f, 0.018f}), kPlastic);
  Detail(shapes::Box({0.165f, 0.095f, 0.006f}).Transform(plate), {palette::kCream, finishes::kSatin});
  // The plate's rear face is 3 mm from its centre, so lettering at 5 mm stays clear of it.
  Detail(shapes::Lettering("KS7", 0.048f, 0.2f).Move(kBack * 0.005f).Transform(plate), kLeather);
  Detail(shapes::Box({0.18f, 0.01f, 0.01f}).Move(kUp * 0.075f).Transform(plate), kPlastic);
  Detail(shapes::Box({0.045f, 0.022f, 0.022f}, 0.006f).Move({0.11f, 0.075f, 0.f}).Mirror().Transform(plate),
         kAmber);
}

}  // namespace ks::content::workshop
