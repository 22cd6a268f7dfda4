/*
 * Builds two cruiser models from shared parts and returns them as designs, each pairing an id with
 * its mounts and a build function. A build function reads outlets and lamp positions from
 * `bike.mounts`, so the mounts must be filled in before it runs. Each one adds its wheels, then
 * the common engine, tank, seats and pipes, then its own guards, lamps and trim. Lengths are
 * metres, with x to the right, y up and z forward.
 */
#include "content/bikes/models/workshop.h"

namespace ks::content::workshop {
namespace {

/// What both have: a V-twin in a low cradle, a teardrop tank, a bucket seat and long straight pipes.
void AddCruiserBones(Bike& bike, const Stuff& brightwork, const Stuff& saddle, float tankWidth) {
  bike.AddCockpit(
      {.clampHeight = 0.95f, .forkTubes = brightwork, .bars = brightwork, .mirrors = Cockpit::kRound});
  bike.AddSwingarm(kBlackGloss, 0.05f);
  bike.AddVeeEngine(brightwork);
  bike.AddPegs();
  bike.Add(bike.Pipe({OnFork(0.86f, 0.02f) + kBack * 0.03f,
                      {0.1f, 0.17f, 0.31f},
                      {0.13f, 0.17f, -0.24f},
                      {0.13f, 0.6f, -0.27f},
                      {0.02f, 0.7f, 0.f},
                      OnFork(0.9f, 0.01f)},
                     0.019f)
               .Mirror(),
           kBlackGloss);
  bike.Detail(bike.Barrel({0.16f, 0.36f, -0.62f}, {0.15f, 0.64f, -0.46f}, 0.024f).Mirror(), kChrome);
  bike.Add(shapes::Box({0.27f, 0.2f, 0.2f}, 0.04f).Move({0.f, 0.52f, -0.22f}), kBodywork);

  // Sections run from front to rear. `tankWidth` is the widest one, at z 0.2, and its neighbours
  // scale with it: 0.19 gives 0.152, 0.19 and 0.137. The narrow end sections stay fixed, so they
  // still meet the fork and seat.
  bike.Add(bike.Rounded({{0.41f, 0.88f, 0.8f, 0.05f},
                         {0.34f, 0.935f, 0.73f, tankWidth * 0.8f, 0.45f},
                         {0.2f, 0.925f, 0.69f, tankWidth, 0.45f},
                         {0.f, 0.82f, 0.67f, tankWidth * 0.72f, 0.45f},
                         {-0.13f, 0.71f, 0.66f, 0.06f}}),
           kBodywork);
  // Stands 10 to 20 mm proud of the tank while its underside stays buried: at z 0.2 it spans 0.88
  // to 0.945 against a tank top of 0.925. Reshape the tank and these heights must follow.
  bike.Detail(
      bike.Rounded(
          {{0.33f, 0.945f, 0.9f, 0.035f}, {0.2f, 0.945f, 0.88f, 0.05f}, {0.f, 0.832f, 0.79f, 0.025f}}),
      kChrome);
  bike.Add(bike.Rounded({{-0.08f, 0.73f, 0.66f, 0.07f},
                         {-0.24f, 0.7f, 0.61f, 0.18f, 0.55f, 0.8f},
                         {-0.39f, 0.75f, 0.62f, 0.185f, 0.55f, 0.8f},
                         {-0.47f, 0.8f, 0.66f, 0.12f}}),
           saddle, kSaddle);
  bike.Add(bike.Rounded({{-0.48f, 0.78f, 0.7f, 0.08f},
                         {-0.6f, 0.8f, 0.7f, 0.115f, 0.5f, 0.8f},
                         {-0.76f, 0.79f, 0.7f, 0.09f, 0.5f, 0.8f}}),
           saddle, kSaddle);

  // The first outlet takes the rear port at z -0.06 and the second the front one at 0.27, so the
  // order of `exhausts` decides which pipe goes where. Only an outlet's position is used here, not
  // its angle.
  float portZ = -0.06f;
  for (const Pose& outlet : bike.mounts.exhausts) {
    const Vec3 end = outlet.position;
    const float side = Sign(end.x);
    bike.Detail(bike.Pipe({{side * 0.08f, 0.56f, portZ},
                           {side * 0.19f, 0.5f, portZ + 0.05f},
                           {end.x, end.y - 0.02f, portZ},
                           end + Vec3(0.f, -0.02f, 0.4f)},
                          0.026f),
                kChrome);
    // Starts 0.45 ahead of the outlet, while the header pipe ends 0.4 ahead, so 50 mm of pipe is
    // hidden inside and no gap shows at the joint.
    bike.Add(bike.Barrel(end + Vec3(0.f, -0.02f, 0.45f), end, 0.036f, 0.046f), brightwork, kExhaust);
    bike.Detail(bike.Barrel(end, end + kBack * 0.003f, 0.036f), {kBlack, finishes::kMatt}, kExhaust);
    portZ += 0.33f;
  }
}

// The bowl is drawn for a radius of 1 and then scaled, with its rim at the origin so that `lens`
// marks the front edge. It closes in to 0.88 of the radius, where the glass begins: a radius of
// 0.1 gives a bowl 0.15 deep and glass 0.088 in radius. Both parts turn with the steering.
void AddBowlLamp(Bike& bike, Vec3 lens, float radius, const Stuff& shell) {
  bike.Add(shapes::Lathe({{0.f, -1.5f}, {0.65f, -1.1f}, {1.f, -0.3f}, {1.03f, 0.f}, {0.88f, 0.f}}, 12)
               .Scale(radius)
               .Stand(lens, kForward),
           shell, kSteering);
  bike.Add(bike.Barrel(lens, lens + kForward * (radius * 0.2f), radius * 0.88f, radius * 0.45f), kLampGlass,
           kSteering);
}

/// Chrome, deep mudguards and a backrest for the passenger.
void BuildSundowner(Bike& bike) {
  const Stuff tan{Rgba::Hex(0x9a6238), finishes::kSatin};
  bike.AddWheels({.spokes = Wheels::kWire, .frontWidth = 0.14f, .rearWidth = 0.19f, .twinDiscs = false});
  AddCruiserBones(bike, kChrome, tan, 0.19f);
  bike.Add(bike.Mudguard(kFrontAxle, 38.f, 185.f, 0.19f, 0.085f), kBodywork, kSlider);
  // Centred 0.04 above the axle and given no swingarm bone, unlike the front guard, which moves
  // with the fork slider.
  bike.Add(bike.Mudguard(kRearAxle + kUp * 0.04f, 30.f, 180.f, 0.25f, 0.1f), kBodywork);
  AddBowlLamp(bike, bike.mounts.headlamp, 0.1f, kChrome);
  for (const float x : {-0.17f, 0.17f})
    AddBowlLamp(bike, bike.mounts.headlamp + Vec3(x, -0.07f, -0.03f), 0.045f, kChrome);
  bike.Detail(
      bike.Pipe(
              {{0.135f, 0.62f, -0.72f}, {0.09f, 0.8f, -0.84f}, {0.07f, 1.02f, -0.9f}, {0.f, 1.04f, -0.905f}},
              0.01f)
          .Mirror(),
      kChrome);
  bike.Detail(
      shapes::Box({0.15f, 0.13f, 0.045f}, 0.018f).Rotate(Vec3(-15.f, 0.f, 0.f)).Move({0.f, 0.95f, -0.865f}),
      tan);
  bike.Add(shapes::Ellipsoid({0.06f, 0.04f, 0.05f}, 8).Move(bike.mounts.tailLamp), kRedLens);
  bike.Detail(shapes::Box({0.3f, 0.014f, 0.014f}).Move({0.f, 0.52f, -1.01f}), kChrome);
  bike.Detail(shapes::Sphere(0.026f, 6).Move({0.16f, 0.52f, -1.015f}).Mirror(), kAmber);
}

/// Blacked out, with a fat rear tyre, a cowl and hard bags.
void BuildIronclad(Bike& bike) {
  bike.AddWheels({.spokes = Wheels::kSolid, .frontWidth = 0.15f, .rearWidth = 0.235f});
  AddCruiserBones(bike, kBlackGloss, kLeather, 0.215f);
  bike.Add(bike.Mudguard(kFrontAxle, 62.f, 150.f, 0.18f, 0.05f), kBodywork, kSlider);
  bike.Add(bike.Mudguard(kRearAxle + kUp * 0.04f, 30.f, 152.f, 0.29f, 0.07f), kBodywork);
  bike.Add(bike.Rounded({{0.46f, 1.06f, 0.79f, 0.25f, 0.65f, 0.7f},
                         {0.56f, 1.02f, 0.76f, 0.2f},
                         {0.64f, 0.95f, 0.78f, 0.1f}}),
           kBodywork, kSteering);
  bike.Detail(shapes::Extrude({{-0.16f, 0.f}, {0.16f, 0.f}, {0.11f, 0.1f}, {-0.11f, 0.1f}}, 0.008f)
                  .Rotate(Vec3(-32.f, 0.f, 0.f))
                  .Move({0.f, 1.035f, 0.5f}),
              kSmokedGlass, kSteering);
  AddBowlLamp(bike, bike.mounts.headlamp, 0.08f, kChrome);
  const Outline bag =
      outlines::Rounded({{-0.52f, 0.65f}, {-0.86f, 0.63f}, {-1.f, 0.37f}, {-0.58f, 0.37f}}, 0.05f, 2);
  bike.Add(bike.Panels(bag, 0.31f, 0.14f), kBodywork);
  // Lies along the rear edge of the bag's outline, which runs from (-0.86, 0.63) to (-1, 0.37) in
  // z and y. At height 0.43 that edge is at z -0.968, the beam's lower end, so a new bag shape
  // needs new lens ends.
  bike.Add(shapes::Beam({0.24f, 0.58f, -0.885f}, {0.24f, 0.43f, -0.968f}, {0.035f, 0.016f}).Mirror(),
           kRedLens);
  bike.Add(shapes::Box({0.14f, 0.028f, 0.04f}, 0.008f).Move(bike.mounts.tailLamp), kRedLens);
}

// Both cruisers share everything but the outlets and grip height. The family also selects the
// steering and lean figures in handling.cpp, where the rear tyre is 0.22 wide for both, whatever
// width a builder draws.
BikeMounts Mounts(std::vector<Pose> exhausts, float gripHeight) {
  return {.family = BikeFamily::Cruiser,
          .seats = {.seat = {0.f, 0.7f, -0.25f},
                    .grip = {0.35f, gripHeight, 0.22f},
                    .peg = {0.25f, 0.3f, 0.24f},
                    .passengerSeat = {0.f, 0.8f, -0.62f},
                    .passengerPeg = {0.25f, 0.42f, -0.36f}},
          .exhausts = std::move(exhausts),
          .headlamp = {0.f, 0.87f, 0.665f},
          .tailLamp = {0.f, 0.615f, -0.965f}};
}

}  // namespace

// The sundowner has both outlets on the right, one above the other; the ironclad has one on each
// side. The pipes follow the sign of each outlet's x.
std::vector<Design> Cruisers() {
  return {
      {"sundowner", Mounts({Outlet({0.22f, 0.36f, -0.88f}, 2.f), Outlet({0.22f, 0.255f, -0.97f}, 2.f)}, 1.1f),
       BuildSundowner},
      {"ironclad", Mounts({Outlet({-0.23f, 0.29f, -1.02f}, 2.f), Outlet({0.23f, 0.29f, -1.02f}, 2.f)}, 1.04f),
       BuildIronclad}};
}

}  // namespace ks::content::workshop
