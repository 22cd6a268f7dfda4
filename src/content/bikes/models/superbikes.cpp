/*
 * Builds the two sport bikes of the catalogue from hulls, panels and beams in the body's space,
 * with x to the right, y up and z forward. Superbikes() pairs each id with its attachment points
 * and a build function. The build function adds its wheels, calls AddRacerBones for the shared
 * frame, engine, seats and screen, then adds its own silencers, nose, flanks and lamps. Section
 * heights agree with the points in Mounts, so a seat or lamp has to be moved in both places.
 */
#include "content/bikes/models/workshop.h"

namespace ks::content::workshop {
namespace {

/// What both have: clip-on bars behind a bubble, a beam frame, and a tail that points at the sky.
void AddRacerBones(Bike& bike, const Stuff& frame, const Stuff& belly) {
  // The cockpit's mirrors are off because the end of this function hangs a stalk and a painted
  // shell on either side of the fairing. Those sit on kBody, so they stay put when the bars turn.
  bike.AddCockpit({.clampHeight = 0.87f, .mirrors = Cockpit::kNone});
  bike.AddSwingarm(frame, 0.16f);
  bike.AddInlineEngine(0.3f, 0, kGold);
  bike.AddPegs();
  bike.Add(bike.Panels({{0.36f, 0.8f},
                        {-0.1f, 0.7f},
                        {-0.23f, 0.52f},
                        {-0.2f, 0.32f},
                        {-0.12f, 0.33f},
                        {-0.08f, 0.55f},
                        {0.34f, 0.66f}},
                       0.175f, 0.05f),
           frame);
  bike.Add(bike.Creased({{0.37f, 0.89f, 0.76f, 0.1f},
                         {0.22f, 0.965f, 0.7f, 0.19f, 0.65f},
                         {0.02f, 0.99f, 0.69f, 0.175f, 0.75f},
                         {-0.09f, 0.94f, 0.7f, 0.12f},
                         {-0.15f, 0.83f, 0.7f, 0.1f}}),
           kBodywork);
  // The middle section tops out at 0.83 for z = -0.27, in step with the rider's seat point in
  // Mounts, which is 0.83 at z = -0.25.
  bike.Add(bike.Creased({{-0.12f, 0.84f, 0.76f, 0.09f},
                         {-0.27f, 0.83f, 0.76f, 0.145f, 0.6f, 0.8f},
                         {-0.44f, 0.88f, 0.8f, 0.135f, 0.6f, 0.8f}}),
           kLeather, kSaddle);
  bike.Add(bike.Creased({{-0.18f, 0.78f, 0.66f, 0.12f},
                         {-0.44f, 0.87f, 0.74f, 0.15f},
                         {-0.56f, 0.98f, 0.8f, 0.165f, 0.55f},
                         {-0.78f, 1.02f, 0.9f, 0.125f, 0.55f},
                         {-0.97f, 1.045f, 0.995f, 0.05f}}),
           kBodywork, kSaddle);
  // Between its neighbouring sections the tail's top is about 0.987 high at z = -0.6. The pad's
  // 1.005 there lifts it some 18 mm clear, close to the passenger's point at 1.0.
  bike.Detail(bike.Creased({{-0.5f, 0.975f, 0.9f, 0.07f, 0.6f, 0.8f},
                            {-0.6f, 1.005f, 0.95f, 0.085f, 0.6f, 0.8f},
                            {-0.74f, 1.025f, 0.98f, 0.055f}}),
              kLeather, kSaddle);
  bike.Add(bike.Creased({{0.36f, 0.42f, 0.17f, 0.15f, 0.7f, 0.9f},
                         {0.18f, 0.36f, 0.13f, 0.205f, 0.7f, 0.9f},
                         {-0.12f, 0.27f, 0.13f, 0.17f, 0.7f, 0.9f},
                         {-0.34f, 0.2f, 0.15f, 0.1f}}),
           belly);
  bike.Add(bike.Rounded({{0.45f, 1.085f, 0.93f, 0.13f, 0.25f, 0.6f},
                         {0.58f, 1.035f, 0.88f, 0.125f, 0.3f, 0.6f},
                         {0.74f, 0.905f, 0.85f, 0.06f}}),
           kSmokedGlass);
  // With 90 degrees as the top of the wheel, 42 to 140 reaches 48 degrees ahead of it and 50
  // behind. The rear guard's 25 to 88 covers only the forward side of its wheel.
  bike.Add(bike.Mudguard(kFrontAxle, 42.f, 140.f, 0.155f, 0.06f), kBodywork, kSlider);
  bike.Detail(bike.Mudguard(kRearAxle, 25.f, 88.f, 0.23f, 0.04f), kBlackGloss, kSwingarm);

  bike.Detail(shapes::Beam({0.15f, 0.93f, 0.58f}, {0.27f, 0.99f, 0.55f}, {0.025f, 0.008f}).Mirror(),
              kPlastic);
  bike.Detail(shapes::Ellipsoid({0.065f, 0.032f, 0.035f}, 8)
                  .Rotate(Vec3(0.f, 15.f, 12.f))
                  .Move({0.3f, 1.f, 0.54f})
                  .Mirror(),
              kBodywork);
}

/// The fairing's flank, which bellies out at knee height and tucks in below.
Shape Flanks(const Bike& bike, const Outline& side, float x, float thickness) {
  // Cut lays edges along y = 0.66 and z = 0.36 and keeps both halves. The warp below folds the
  // panel at exactly those planes, and without corners there the large faces could not bend.
  Shape flanks = bike.Panels(side, x, thickness).Cut({0.f, 0.66f, 0.f}, kUp).Cut({0.f, 0.f, 0.36f}, kForward);
  return flanks
      .Warp([](Vec3 p) {
        // Pulls each side towards the middle by its distance from the two folds. At z = -0.02, y =
        // 0.28 that is 0.17 * 0.38 + 0.13 * 0.38 = 0.114, which takes x from 0.255 to 0.141.
        // Sign(p.x) makes it hold for both mirrored halves.
        return p - kRight * (Sign(p.x) * (0.17f * std::abs(p.y - 0.66f) + 0.13f * std::abs(p.z - 0.36f)));
      })
      .Flat();
}

/// Slim and pointed, with one can at its side.
void BuildStiletto(Bike& bike) {
  bike.AddWheels({.spokes = Wheels::kSplitFive, .rearWidth = 0.205f});
  AddRacerBones(bike, kAlloy, kRedMetal);
  // Takes the first outlet unconditionally, so this design's mounts must list at least one.
  bike.AddSilencer(bike.mounts.exhausts[0], 0.34f, 0.066f, kIron);
  bike.AddPlate({0.f, 0.92f, -0.82f});
  bike.Add(bike.Creased({{0.4f, 0.9f, 0.7f, 0.225f},
                         {0.56f, 0.96f, 0.7f, 0.215f, 0.5f},
                         {0.76f, 0.89f, 0.72f, 0.15f, 0.4f},
                         {0.93f, 0.775f, 0.745f, 0.03f}}),
           kBodywork);
  bike.Add(Flanks(bike,
                  {{0.6f, 0.76f},
                   {0.3f, 0.82f},
                   {0.f, 0.66f},
                   {0.17f, 0.52f},
                   {-0.02f, 0.28f},
                   {0.34f, 0.26f},
                   {0.4f, 0.56f}},
                  0.255f, 0.04f),
           kBodywork);
  // At 0.262 against the flank's 0.255 the inlay stands 7 mm proud. Both pass through the same
  // warp, so that margin holds along the whole flank.
  bike.Detail(Flanks(bike, {{0.44f, 0.72f}, {0.14f, 0.68f}, {0.3f, 0.6f}}, 0.262f, 0.012f), kPlastic);
  bike.Detail(Flanks(bike, {{0.33f, 0.5f}, {0.13f, 0.37f}, {0.29f, 0.38f}}, 0.262f, 0.012f), kPlastic);
  bike.Add(shapes::Beam({0.055f, 0.785f, 0.885f}, {0.152f, 0.815f, 0.745f}, {0.028f, 0.032f}).Mirror(),
           kLampGlass);
  bike.Add(
      shapes::Beam(bike.mounts.tailLamp, bike.mounts.tailLamp + Vec3(0.095f, -0.035f, 0.1f), {0.028f, 0.034f})
          .Mirror(),
      kRedLens, kSaddle);
}

/// Broad and winged, with two cans under its tail.
void BuildThunderclap(Bike& bike) {
  bike.AddWheels({.spokes = Wheels::kTenBlade, .rearWidth = 0.225f});
  AddRacerBones(bike, kBlackGloss, kBlackGloss);
  for (const Pose& outlet : bike.mounts.exhausts) bike.AddSilencer(outlet, 0.3f, 0.056f, kGold);
  bike.Add(bike.Creased({{0.38f, 0.91f, 0.68f, 0.25f},
                         {0.56f, 0.96f, 0.69f, 0.245f, 0.45f},
                         {0.78f, 0.885f, 0.71f, 0.185f, 0.35f},
                         {0.9f, 0.8f, 0.725f, 0.085f}}),
           kBodywork);
  bike.Add(Flanks(bike,
                  {{0.62f, 0.76f},
                   {0.26f, 0.84f},
                   {-0.08f, 0.62f},
                   {0.02f, 0.46f},
                   {-0.1f, 0.26f},
                   {0.34f, 0.24f},
                   {0.41f, 0.55f}},
                  0.28f, 0.05f),
           kBodywork);
  // Three slats, 0.09 apart along z. All of them stay below y = 0.66 and behind z = 0.36, so
  // neither fold of the flank runs through them.
  for (const float z : {0.f, 0.09f, 0.18f})
    bike.Detail(Flanks(bike, {{0.1f + z, 0.64f}, {0.06f + z, 0.63f}, {0.1f + z, 0.48f}, {0.135f + z, 0.5f}},
                       0.287f, 0.012f),
                kPlastic);
  bike.Detail(shapes::Box({0.1f, 0.04f, 0.02f}, 0.008f).Move({0.f, 0.762f, 0.896f}), kLeather);
  Shape wing = shapes::ExtrudeUp({{0.22f, 0.66f}, {0.37f, 0.55f}, {0.37f, 0.46f}, {0.22f, 0.46f}}, 0.01f)
                   .Repeat(2, kUp * 0.055f);
  // The end plate joins the wing before the move and the mirroring, so the blades and their plate
  // travel as one piece and the left side needs no numbers of its own.
  wing += shapes::Block({0.365f, -0.01f, 0.44f}, {0.375f, 0.075f, 0.56f});
  bike.Detail(wing.Move(kUp * 0.69f).Mirror(), kBlackGloss);
  bike.Detail(shapes::Beam({0.1f, 0.98f, -0.74f}, {0.19f, 1.07f, -0.88f}, {0.008f, 0.085f}).Mirror(),
              kBlackGloss, kSaddle);
  bike.Add(shapes::Beam({0.085f, 0.775f, 0.885f}, {0.19f, 0.79f, 0.76f}, {0.028f, 0.03f}).Mirror(),
           kLampGlass);
  bike.Add(shapes::Box({0.15f, 0.036f, 0.06f}, 0.01f).Move(bike.mounts.tailLamp), kRedLens, kSaddle);
}

BikeMounts Mounts(std::vector<Pose> exhausts) {
  return {.family = BikeFamily::Superbike,
          .seats = {.seat = {0.f, 0.83f, -0.25f},
                    .grip = {0.28f, 0.91f, 0.38f},
                    .peg = {0.2f, 0.41f, -0.29f},
                    .passengerSeat = {0.f, 1.f, -0.61f},
                    .passengerPeg = {0.22f, 0.61f, -0.52f}},
          .exhausts = std::move(exhausts),
          .headlamp = {0.f, 0.79f, 0.9f},
          .tailLamp = {0.f, 0.995f, -0.965f}};
}

}  // namespace

std::vector<Design> Superbikes() {
  return {
      {"stiletto", Mounts({Outlet({0.235f, 0.56f, -0.76f}, 30.f, 7.f)}), BuildStiletto},
      {"thunderclap", Mounts({Outlet({0.085f, 0.87f, -0.93f}, 20.f), Outlet({-0.085f, 0.87f, -0.93f}, 20.f)}),
       BuildThunderclap}};
}

}  // namespace ks::content::workshop
