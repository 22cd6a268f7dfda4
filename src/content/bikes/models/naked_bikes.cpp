/*
 * Builds two unfaired bikes that share a tubular frame, and returns each as an id, its mounts and
 * a build function. The functions lay down wheels, cockpit, swingarm, engine, silencers and pegs
 * through the common `Bike` methods, then add their own tank, seat, tail and lamps. Those methods
 * read grips and pegs from `bike.mounts`, as the builders do outlets and tail lamps, so the mounts
 * must be set first. Body parts are lists of cross-sections ordered from front to rear.
 */
#include "content/bikes/models/workshop.h"

namespace ks::content::workshop {
namespace {

// The tubes share named joints, so moving one joint moves each tube that ends there and the frame
// stays closed. The head and chin lie on the fork line, but no steering bone is given, so the
// frame does not turn with the bars.
void AddTrellis(Bike& bike, const Stuff& tubes) {
  const Vec3 head = OnFork(0.86f, 0.04f), chin = OnFork(0.74f, 0.04f);
  const Vec3 upper{0.16f, 0.72f, 0.13f}, lower{0.17f, 0.56f, 0.18f}, waist{0.14f, 0.62f, -0.14f},
      pivot{0.15f, 0.36f, -0.17f};
  bike.Add(bike.Pipe({head, upper, waist, pivot}, 0.018f).Mirror(), tubes);
  Shape braces = bike.Pipe({chin, lower, waist}, 0.015f) + bike.Barrel(upper, lower, 0.013f) +
                 bike.Barrel(upper, chin, 0.013f);
  // Two rails reach back under the seat. The lower one starts at (0.145, 0.48, -0.16), a point on
  // the tube between waist and pivot; those joints are not referenced here, so moving them means
  // working out this point again.
  braces += bike.Barrel(waist, {0.1f, 0.79f, -0.6f}, 0.013f) +
            bike.Barrel({0.145f, 0.48f, -0.16f}, {0.1f, 0.77f, -0.55f}, 0.013f);
  bike.Detail(braces.Mirror(), tubes);
}

/// A friendly roadster: round lamp, teardrop tank, ribbed bench.
void BuildAlleycat(Bike& bike) {
  bike.AddWheels({.spokes = Wheels::kTenBlade, .rearWidth = 0.18f, .twinDiscs = false});
  bike.AddCockpit({.forkTubes = kGold, .bars = kPlastic, .mirrors = Cockpit::kRound});
  bike.AddSwingarm(kAlloy, 0.07f);
  bike.AddInlineEngine(0.27f, 2, kAlloy);
  // Reads the first outlet without a check, so this design must list at least one.
  bike.AddSilencer(bike.mounts.exhausts[0], 0.36f, 0.062f, kAlloy);
  bike.AddPegs();
  bike.AddPlate({0.f, 0.79f, -0.84f});
  AddTrellis(bike, kBlackGloss);

  bike.Add(bike.Rounded({{0.41f, 0.9f, 0.8f, 0.06f},
                         {0.33f, 0.965f, 0.73f, 0.16f, 0.5f},
                         {0.14f, 0.985f, 0.71f, 0.185f, 0.55f},
                         {-0.02f, 0.93f, 0.72f, 0.135f},
                         {-0.1f, 0.83f, 0.73f, 0.09f}}),
           kBodywork);
  // The tank top is at about 0.977 here, between its sections at z 0.33 and 0.14. The cap starts 7
  // mm below that and ends 15 mm above, which leaves no gap under its edge.
  bike.Detail(bike.Barrel({0.f, 0.97f, 0.22f}, {0.f, 0.992f, 0.22f}, 0.042f), kChrome);
  bike.Add(bike.Rounded({{-0.04f, 0.84f, 0.76f, 0.08f},
                         {-0.22f, 0.82f, 0.73f, 0.145f, 0.5f, 0.75f},
                         {-0.42f, 0.85f, 0.76f, 0.14f, 0.5f, 0.75f},
                         {-0.52f, 0.9f, 0.79f, 0.125f, 0.5f, 0.75f},
                         {-0.72f, 0.91f, 0.83f, 0.1f, 0.5f, 0.75f}}),
           {Rgba::Hex(0x6b4028), finishes::kSatin}, kSaddle);
  // Overlaps the seat from below: at z -0.42 its top is near 0.80 and the seat's underside at
  // 0.76. Behind z -0.72 it rises past the seat and forms the tail.
  bike.Add(bike.Rounded({{-0.3f, 0.77f, 0.7f, 0.13f},
                         {-0.55f, 0.84f, 0.74f, 0.145f},
                         {-0.76f, 0.93f, 0.78f, 0.13f, 0.4f},
                         {-0.88f, 0.9f, 0.8f, 0.095f, 0.4f},
                         {-0.92f, 0.87f, 0.81f, 0.06f}}),
           kBodywork, kSaddle);
  bike.Add(bike.Panels({{-0.08f, 0.73f}, {-0.42f, 0.76f}, {-0.3f, 0.61f}, {-0.13f, 0.57f}}, 0.14f, 0.03f),
           kBodywork);
  bike.Add(shapes::Box({0.13f, 0.042f, 0.04f}, 0.012f).Move(bike.mounts.tailLamp), kRedLens, kSaddle);

  // Shell, ring and glass meet end to end along z, at 0.12 and 0.02 behind the mount, at the mount
  // itself and 0.014 ahead. The ring is 4 mm larger in radius than the shell and hides the seam.
  const Vec3 lamp = bike.mounts.headlamp;
  bike.Add(bike.Barrel(lamp + kBack * 0.12f, lamp + kBack * 0.02f, 0.05f, 0.095f), kBlackGloss, kSteering);
  bike.Detail(bike.Barrel(lamp + kBack * 0.02f, lamp, 0.099f), kChrome, kSteering);
  bike.Add(bike.Barrel(lamp, lamp + kForward * 0.014f, 0.084f, 0.05f), kLampGlass, kSteering);
  // Moved into place before mirroring, because the mirror plane is the middle of the bike. The
  // twin lands at x -0.15 only while the lamp mount has an x of 0.
  bike.Detail(shapes::Sphere(0.022f, 6).Move(lamp + Vec3(0.15f, -0.01f, -0.09f)).Mirror(), kAmber, kSteering);
  bike.Add(bike.Mudguard(kFrontAxle, 58.f, 150.f, 0.15f, 0.04f), kBodywork, kSlider);
  // Carried by the swingarm, so it keeps its distance from the tyre as the suspension moves.
  bike.Detail(bike.Mudguard(kRearAxle, 25.f, 85.f, 0.2f, 0.04f), kPlastic, kSwingarm);
}

/// A streetfighter: hunched tank, slit eyes, a short upswept tail.
void BuildBrawler(Bike& bike) {
  bike.AddWheels({.spokes = Wheels::kSplitFive, .rearWidth = 0.215f});
  bike.AddCockpit({.forkTubes = kBlackGloss});
  bike.AddSwingarm(kPlastic, 0.14f);
  bike.AddInlineEngine(0.33f, 3, kGold);
  for (const Pose& outlet : bike.mounts.exhausts) bike.AddSilencer(outlet, 0.26f, 0.048f, kIron);
  bike.AddPegs();
  bike.AddPlate({0.f, 0.86f, -0.78f});
  AddTrellis(bike, kRedMetal);

  bike.Add(bike.Creased({{0.42f, 0.9f, 0.78f, 0.09f},
                         {0.3f, 0.98f, 0.72f, 0.21f},
                         {0.1f, 1.03f, 0.72f, 0.2f, 0.65f, 0.4f},
                         {-0.03f, 0.96f, 0.72f, 0.13f},
                         {-0.11f, 0.83f, 0.72f, 0.1f}}),
           kBodywork);
  bike.Add(bike.Panels({{0.16f, 0.8f}, {0.36f, 0.87f}, {0.53f, 0.7f}, {0.39f, 0.52f}, {0.31f, 0.67f}}, 0.19f,
                       0.035f, 0.14f),
           kBodywork);
  // Takes the same last argument as the panel under it and sits 0.022 further out, so that it
  // follows the panel's surface and stays visible.
  bike.Detail(
      bike.Panels({{0.27f, 0.79f}, {0.36f, 0.82f}, {0.46f, 0.7f}, {0.38f, 0.7f}}, 0.212f, 0.014f, 0.14f),
      kPlastic);
  bike.Add(
      bike.Creased({{0.33f, 0.3f, 0.17f, 0.11f}, {0.18f, 0.26f, 0.13f, 0.19f}, {-0.1f, 0.2f, 0.14f, 0.15f}}),
      kBodywork);
  bike.Add(bike.Creased({{-0.07f, 0.84f, 0.75f, 0.09f},
                         {-0.24f, 0.82f, 0.74f, 0.15f, 0.6f, 0.8f},
                         {-0.42f, 0.88f, 0.79f, 0.14f, 0.6f, 0.8f}}),
           kLeather, kSaddle);
  bike.Add(bike.Creased({{-0.16f, 0.76f, 0.66f, 0.12f},
                         {-0.42f, 0.87f, 0.73f, 0.16f},
                         {-0.6f, 0.95f, 0.81f, 0.16f, 0.7f},
                         {-0.86f, 1.f, 0.93f, 0.075f}}),
           kBodywork, kSaddle);
  // Sunk into the tail: at z -0.58 the pad spans 0.9 to 0.965 and the tail's top is near 0.94. The
  // passenger's seat mount, at height 0.96 and the same z, matches the pad's top, so move them
  // together.
  bike.Detail(bike.Creased({{-0.45f, 0.93f, 0.86f, 0.09f, 0.6f, 0.8f},
                            {-0.58f, 0.965f, 0.9f, 0.1f, 0.6f, 0.8f},
                            {-0.73f, 0.99f, 0.94f, 0.06f}}),
              kLeather, kSaddle);
  bike.Add(shapes::Beam(bike.mounts.tailLamp + kRight * 0.008f,
                        bike.mounts.tailLamp + Vec3(0.1f, 0.012f, 0.045f), {0.03f, 0.034f})
               .Mirror(),
           kRedLens, kSaddle);

  bike.Add(
      bike.Creased({{0.49f, 1.f, 0.78f, 0.1f}, {0.59f, 0.93f, 0.74f, 0.135f}, {0.69f, 0.8f, 0.73f, 0.04f}}),
      kBodywork, kSteering);
  // The eyes use fixed coordinates, unlike the tail lamp, which is placed from its mount. If the
  // cowl or the headlamp mount moves, these need moving by hand.
  bike.Add(shapes::Beam({0.03f, 0.785f, 0.685f}, {0.122f, 0.845f, 0.615f}, {0.025f, 0.034f}).Mirror(),
           kLampGlass, kSteering);
  bike.Add(bike.Mudguard(kFrontAxle, 50.f, 135.f, 0.15f, 0.05f), kBlackGloss, kSlider);
  bike.Detail(bike.Mudguard(kRearAxle, 25.f, 90.f, 0.23f, 0.04f), kBlackGloss, kSwingarm);
}

}  // namespace

// Fields left out keep the defaults of `BikeMounts`: the alleycat takes all its seat positions
// from there, the brawler just the rider's seat. The brawler's two outlets are both on the right,
// and its builder adds a silencer for each.
std::vector<Design> NakedBikes() {
  return {{"alleycat",
           {.exhausts = {Outlet({0.22f, 0.5f, -0.78f}, 24.f, 5.f)},
            .headlamp = {0.f, 0.87f, 0.62f},
            .tailLamp = {0.f, 0.842f, -0.915f}},
           BuildAlleycat},
          {"brawler",
           {.seats = {.grip = {0.33f, 1.01f, 0.37f},
                      .peg = {0.21f, 0.38f, -0.21f},
                      .passengerSeat = {0.f, 0.96f, -0.58f},
                      .passengerPeg = {0.23f, 0.56f, -0.48f}},
            .exhausts = {Outlet({0.24f, 0.5f, -0.66f}, 28.f, 9.f), Outlet({0.24f, 0.4f, -0.62f}, 22.f, 9.f)},
            .headlamp = {0.f, 0.8f, 0.69f},
            .tailLamp = {0.f, 0.945f, -0.86f}},
           BuildBrawler}};
}

}  // namespace ks::content::workshop
