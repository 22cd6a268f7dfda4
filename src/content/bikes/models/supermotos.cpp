/*
 * Builds the two supermotos, which share a tall frame, seat, tail and beak from AddDirtBikeBones.
 * Each build function adds wheels first, then those bones, then a mask, lamps, side panels and
 * race numbers. Supermotos() supplies the ids and attachment points, and the number of outlets
 * listed there decides how many silencers are made. Parts that must turn with the bars are given
 * kSteering, while the rest stay with the body, the saddle or the slider.
 */
#include "content/bikes/models/workshop.h"

namespace ks::content::workshop {
namespace {

/// What both have: a tall, thin single with a plank of a seat and a beak high over the front wheel.
void AddDirtBikeBones(Bike& bike, const Stuff& frame, const Stuff& saddle, const Stuff& trim) {
  bike.AddCockpit({.clampHeight = 1.f, .bars = kAlloy, .mirrors = Cockpit::kNone});
  bike.AddSwingarm(kAlloy, 0.09f);
  bike.AddInlineEngine(0.2f, 1, kAlloy);
  for (const Pose& outlet : bike.mounts.exhausts) bike.AddSilencer(outlet, 0.34f, 0.052f, kAlloy);
  bike.AddPegs();
  bike.AddPlate({0.f, 0.9f, -0.86f});
  // One closed-looking loop for each side: it leaves the steering head at 0.92, runs down behind
  // the engine and under it, and comes back up to the head at 0.82. OnFork supplies both ends, so
  // they follow the rake.
  bike.Add(bike.Pipe({OnFork(0.92f, 0.03f),
                      {0.11f, 0.74f, -0.02f},
                      {0.125f, 0.5f, -0.18f},
                      {0.12f, 0.24f, -0.14f},
                      {0.08f, 0.2f, 0.26f},
                      OnFork(0.82f, 0.02f) + kBack * 0.05f},
                     0.019f)
               .Mirror(),
           frame);
  bike.Detail(bike.Barrel({0.125f, 0.48f, -0.18f}, {0.09f, 0.82f, -0.62f}, 0.013f).Mirror(), kAlloy);

  bike.Add(bike.Creased({{0.36f, 0.97f, 0.8f, 0.07f},
                         {0.22f, 0.99f, 0.68f, 0.13f},
                         {-0.1f, 0.85f, 0.62f, 0.11f},
                         {-0.42f, 0.85f, 0.7f, 0.1f}}),
           kPlastic);
  bike.Add(bike.Rounded({{0.21f, 1.f, 0.95f, 0.045f},
                         {0.02f, 0.93f, 0.84f, 0.09f, 0.4f, 0.7f},
                         {-0.22f, 0.9f, 0.81f, 0.115f, 0.4f, 0.7f},
                         {-0.55f, 0.93f, 0.85f, 0.1f, 0.4f, 0.7f},
                         {-0.7f, 0.94f, 0.9f, 0.06f}}),
           saddle, kSaddle);
  bike.Add(bike.Creased({{-0.4f, 0.87f, 0.8f, 0.12f},
                         {-0.68f, 0.925f, 0.85f, 0.125f, 0.4f},
                         {-0.9f, 0.98f, 0.925f, 0.09f, 0.4f},
                         {-1.f, 1.f, 0.98f, 0.045f}}),
           kBodywork, kSaddle);
  bike.Add(shapes::Box({0.11f, 0.034f, 0.05f}, 0.01f).Move(bike.mounts.tailLamp), kRedLens, kSaddle);

  // The beak turns with the bars but does not ride on the slider. Its underside is 0.75 high above
  // the axle and the wheel's top is at 0.64, so the 0.11 between them is the room the wheel has to
  // rise.
  bike.Add(bike.Creased({{0.44f, 0.74f, 0.7f, 0.06f, 0.2f},
                         {0.6f, 0.8f, 0.75f, 0.085f, 0.2f},
                         {0.82f, 0.79f, 0.75f, 0.08f, 0.2f},
                         {0.99f, 0.735f, 0.72f, 0.03f, 0.2f}}),
           kBodywork, kSteering);
  bike.Detail(shapes::Beam(OnFork(0.38f, 0.105f) + kForward * 0.026f, OnFork(0.6f, 0.105f) + kForward * 0.03f,
                           {0.062f, 0.026f}, 0.008f)
                  .Mirror(),
              trim, kSlider);
  // Derived from the grip, so the hand guards follow when the riding position changes: 0.1 ahead
  // of it and 5 mm higher.
  const Vec3 guard = bike.mounts.seats.grip + Vec3(0.f, 0.005f, 0.1f);
  bike.Add(shapes::Box({0.17f, 0.07f, 0.02f}, 0.009f).Rotate(Vec3(-15.f, 20.f, 0.f)).Move(guard).Mirror(),
           kBodywork, kSteering);
}

// The board is tilted by the rake to lie parallel to the fork, and only then moved. Turned after
// the move, it would swing about the body's origin instead of its own centre.
void AddMask(Bike& bike, const Stuff& board) {
  const Outline mask = {{-0.075f, -0.12f}, {0.075f, -0.12f}, {0.12f, 0.04f},
                        {0.08f, 0.13f},    {-0.08f, 0.13f},  {-0.12f, 0.04f}};
  bike.Add(shapes::Extrude(mask, 0.08f, 0.025f)
               .Rotate(Vec3(-kRake, 0.f, 0.f))
               .Move(OnFork(0.92f) + kForward * 0.07f),
           board, kSteering);
}

// The digits are placed twice with opposite quarter turns, since a mirrored copy would read
// backwards on the left. `place` is the right-hand spot, and negating its x gives the other.
void AddRaceNumber(Bike& bike, std::string_view number, Vec3 place, const Stuff& ink) {
  const Shape digits = shapes::Lettering(number, 0.075f, 0.24f);
  bike.Detail(digits.Copy().Rotate(Vec3(0.f, -90.f, 0.f)).Move(place), ink);
  bike.Detail(digits.Copy().Rotate(Vec3(0.f, 90.f, 0.f)).Move(place * Vec3(-1.f, 1.f, 1.f)), ink);
}

void BuildSkitter(Bike& bike) {
  bike.AddWheels({.spokes = Wheels::kWire, .frontWidth = 0.115f, .rearWidth = 0.155f, .twinDiscs = false});
  AddDirtBikeBones(bike, kAlloy, kLeather, kWhiteGloss);
  AddMask(bike, kWhiteGloss);
  bike.Add(
      shapes::Box({0.11f, 0.06f, 0.03f}, 0.012f).Rotate(Vec3(-kRake, 0.f, 0.f)).Move(bike.mounts.headlamp),
      kLampGlass, kSteering);
  // The flare counts from the first corner's z, here -0.1. At the front corner, z = 0.45, the face
  // therefore stands at 0.125 + 0.55 * 0.14 = 0.202.
  bike.Add(bike.Panels({{-0.1f, 0.82f}, {0.2f, 0.95f}, {0.45f, 0.88f}, {0.3f, 0.62f}, {0.14f, 0.74f}}, 0.125f,
                       0.028f, 0.14f),
           kBodywork);
  bike.Add(bike.Panels({{-0.1f, 0.8f}, {-0.66f, 0.88f}, {-0.52f, 0.7f}, {-0.24f, 0.62f}}, 0.14f, 0.026f),
           kWhiteGloss);
  // The white side panel's face is at 0.14, so 0.142 holds the digits 2 mm in front of it.
  AddRaceNumber(bike, "27", {0.142f, 0.755f, -0.39f}, kLeather);
}

void BuildRicochet(Bike& bike) {
  // No slot is given, so it falls to kParts and Add leaves it without decal coordinates.
  const Stuff orange{palette::kOrange, finishes::kLacquer};
  bike.AddWheels({.spokes = Wheels::kSixStar, .rearWidth = 0.18f});
  AddDirtBikeBones(bike, orange, {palette::kOrange.Shaded(0.9f), finishes::kSatin}, kBlackGloss);
  AddMask(bike, kBodywork);
  const Vec3 lamp = bike.mounts.headlamp;
  for (const Vec3& eye : {lamp + kRight * 0.04f, lamp + kLeft * 0.04f})
    bike.Add(bike.Barrel(eye + kBack * 0.03f, eye + kForward * 0.02f, 0.032f), kLampGlass, kSteering);
  bike.Add(bike.Panels(
               {{-0.14f, 0.8f}, {0.16f, 0.97f}, {0.52f, 0.9f}, {0.36f, 0.76f}, {0.4f, 0.55f}, {0.12f, 0.68f}},
               0.13f, 0.034f, 0.16f),
           kBodywork);
  // Its flare starts from z = 0.14, where the shroud already stands at 0.13 + 0.28 * 0.16 = 0.175.
  // Hence 0.18 here, which keeps the inlay 5 mm proud. A new first corner in either outline needs
  // a new x.
  bike.Detail(bike.Panels({{0.14f, 0.87f}, {0.4f, 0.87f}, {0.28f, 0.78f}}, 0.18f, 0.012f, 0.16f), kPlastic);
  bike.Add(bike.Panels({{-0.14f, 0.79f}, {-0.6f, 0.87f}, {-0.47f, 0.69f}, {-0.26f, 0.64f}}, 0.14f, 0.026f),
           kBlackGloss);
  AddRaceNumber(bike, "88", {0.142f, 0.755f, -0.37f}, kWhiteGloss);
  bike.Add(
      bike.Creased({{0.31f, 0.32f, 0.2f, 0.1f}, {0.2f, 0.26f, 0.14f, 0.14f}, {-0.12f, 0.22f, 0.15f, 0.13f}}),
      orange);
}

// Shares its name and signature with the superbikes' helper, and only the unnamed namespace keeps
// the two from clashing at link time.
BikeMounts Mounts(std::vector<Pose> exhausts) {
  return {.family = BikeFamily::Supermoto,
          .seats = {.seat = {0.f, 0.9f, -0.16f},
                    .grip = {0.35f, 1.11f, 0.31f},
                    .peg = {0.19f, 0.39f, -0.1f},
                    .passengerSeat = {0.f, 0.93f, -0.54f},
                    .passengerPeg = {0.21f, 0.52f, -0.44f}},
          .exhausts = std::move(exhausts),
          .headlamp = {0.f, 0.89f, 0.555f},
          .tailLamp = {0.f, 0.925f, -0.92f}};
}

}  // namespace

std::vector<Design> Supermotos() {
  // The second outlet of the pair negates both x and splay, which mirrors this one.
  const Pose right = Outlet({0.15f, 0.81f, -0.88f}, 16.f, 3.f);
  return {{"skitter", Mounts({right}), BuildSkitter},
          {"ricochet", Mounts({right, Outlet({-0.15f, 0.81f, -0.88f}, 16.f, -3.f)}), BuildRicochet}};
}

}  // namespace ks::content::workshop
