/*
 * Builds the sights that are seen from afar: a spire, a clock tower, a big wheel, a lighthouse,
 * yachts and distant hills. All of them go into the shared scenery, except the wheel's rotor,
 * which turns and so is a node with its own mesh and an endless tween. The rotor and its stand are
 * built by separate calls that agree only through `kBigWheel` and `kHub`.
 */
#include "content/city/landmarks.h"

#include "content/city/architecture.h"
#include "content/modelling/materials.h"
#include "content/modelling/shapes.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"

namespace ks::content::city {
namespace {

void AddSpire(Building spire) {
  Shape tower = shapes::Lathe({{11.f, 0.f},
                               {6.f, 18.f},
                               {4.f, 70.f},
                               {3.2f, 168.f},
                               {17.f, 180.f},
                               {18.f, 182.f},
                               {18.f, 188.f},
                               {12.f, 193.f},
                               {3.f, 197.f},
                               {1.4f, 222.f},
                               {0.f, 262.f}},
                              12)
                    .Paint(palette::kWhite);
  // Every call repaints all that lies above its height, so they must run upwards: navy from 182,
  // orange from 188, white from 197 and red from 222.
  tower.PaintBeyond(kUp * 182.f, kUp, palette::kNavy).PaintBeyond(kUp * 188.f, kUp, palette::kOrange);
  tower.PaintBeyond(kUp * 197.f, kUp, palette::kWhite).PaintBeyond(kUp * 222.f, kUp, palette::kRed);
  // The fins join after the painting, or the bands would be painted over them too.
  tower += shapes::ExtrudeSide({{9.f, 0.f}, {17.f, 0.f}, {8.f, 26.f}, {3.f, 90.f}}, 1.2f)
               .Radial(4)
               .Paint(palette::kOrange);
  spire.Structure(tower.DarkenFeet(18.f, 0.25f));
  // Simple boxes stand in for the curved foot: one for the shaft, and two thin ones crossed for
  // the four fins. They end at 30 and 8, far below the top.
  for (const Vec3& size : {Vec3(18.f, 30.f, 18.f), Vec3(33.f, 8.f, 1.2f), Vec3(1.2f, 8.f, 33.f)})
    spire.Solid(Upright(kZero, size));
}

void AddClockTower(Building tower) {
  constexpr float kShaft = 46.8f;
  tower.Storeys(outlines::Rectangle(Vec2(11.f)), 0.f, kShaft, Facade::Arched, palette::kBrick);
  // A floor lies flat, so a quarter turn stands it up as a dial that looks towards -z.
  Shape face =
      shapes::Floor(outlines::Circle(4.6f, 16)).Rotate(Vec3(-90.f, 0.f, 0.f)).Paint(kWhite, {.glow = 0.3f});
  for (const Vec3& hand : {Vec3(0.f, 3.9f, 0.f), Vec3(1.4f, -2.4f, 0.f)})
    face += shapes::Rod(kZero, hand, 0.3f, 4).Paint(palette::kRubber);
  // The box behind reaches 6.5 from the axis, so at 6.7 the dial is just clear of it. `Radial`
  // then puts one on each of the four sides.
  tower.Structure(face.Move({0.f, kShaft + 6.f, -6.7f}).Radial(4));
  tower.Structure(shapes::Box({13.f, 12.f, 13.f}).Move(kUp * (kShaft + 6.f)).Paint(palette::kCream));
  // A lathe of four sides has its corners on the axes; the turn of 45 degrees lines the roof up
  // with the walls.
  tower.Structure(shapes::Lathe({{0.f, 0.f}, {10.5f, 0.f}, {5.f, 6.f}, {0.f, 24.f}}, 4)
                      .Flat()
                      .Rotate(Vec3(0.f, 45.f, 0.f))
                      .Move(kUp * (kShaft + 12.f))
                      .Paint(palette::kTeal));
}

constexpr float kWheelRadius = 34.f;
// 41 above the ground. The rim clears it by 7, and a cabin, 2.4 in radius, by 4.6.
constexpr Vec3 kHub{0.f, kWheelRadius + 7.f, 0.f};

/// About its hub. The cabins are round about their own axles, so they look upright all the way round.
Shape WheelRotor() {
  static constexpr Rgba kCabins[] = {palette::kRed, palette::kYellow, palette::kTeal, palette::kOrange};
  constexpr int kSpokes = 16;
  // A point on a spoke, at a share of the wheel's radius. Spoke 16 comes out at 360 degrees, the
  // same place as spoke 0, so the last piece of rim closes the circle.
  const auto onRim = [](int spoke, float share) {
    return Vec3(OnCircle(360.f * Fraction(spoke, kSpokes)) * kWheelRadius * share, 0.f);
  };
  const Shape cabin = shapes::Lathe({{0.f, -2.2f}, {2.4f, 0.f}, {0.f, 2.2f}}, 8).Rotate(Vec3(90.f, 0.f, 0.f));
  Shape rotor;
  for (int i = 0; i < kSpokes; ++i) {
    rotor += shapes::Rod(kZero, onRim(i, 1.f), 0.3f, 3).Paint(palette::kWhite);
    rotor += shapes::Rod(onRim(i, 1.f), onRim(i + 1, 1.f), 0.6f, 3).Paint(palette::kPink);
    rotor += shapes::Rod(onRim(i, 0.7f), onRim(i + 1, 0.7f), 0.35f, 3).Paint(palette::kWhite);
    rotor += cabin.Copy().Move(onRim(i, 1.f)).Paint(kCabins[i % 4]);
  }
  return rotor;
}

void AddWheelStand(Building wheel) {
  wheel.Structure(shapes::Rod(kHub - kForward * 3.5f, kHub + kForward * 3.5f, 2.4f).Paint(palette::kYellow));
  for (const Vec2& foot : outlines::Rectangle({32.f, 14.f})) {
    // The legs start 0.5 below ground, so no gap shows at their feet. They lean inwards from z = 7
    // to 2.8, which is still on the axle, as that ends at 3.5.
    wheel.Structure(shapes::Rod(AtHeight(foot, -0.5f), kHub + kForward * (foot.y * 0.4f), 0.8f, 5)
                        .Paint(palette::kWhite));
    wheel.Solid(Upright(AtHeight(foot, 0.f), {1.6f, 3.f, 1.6f}));
  }
}

void AddLighthouse(Building lighthouse) {
  Shape tower = shapes::Cone(kZero, kUp * 45.f, 6.5f, 3.6f, 12).Paint(palette::kWhite).DarkenFeet(5.f);
  // Bands change at 9, 18, 27 and 36. Each covers all that is above it, so the loop has to climb.
  for (int band = 1; band < 5; ++band)
    tower.PaintBeyond(kUp * (9.f * static_cast<float>(band)), kUp,
                      band % 2 ? palette::kRed : palette::kWhite);
  tower += shapes::Cylinder(5.2f, 1.2f).Move(kUp * 45.f).Paint(palette::kCharcoal);
  tower += Silo(kUp * 45.f, 2.8f, 5.f, 0.f, 8).Paint(palette::kYellow, finishes::kLamp);
  lighthouse.Structure(tower + shapes::Cone(kUp * 50.f, kUp * 54.f, 4.f, 0.f).Paint(palette::kRed));
  lighthouse.Solid(Upright(kZero, {11.f, 45.f, 11.f}));
}

void AddYachts(Scenery& scenery, RandomStream& random) {
  for (float bearing = 70.f; bearing < 320.f; bearing += random.Range(10.f, 24.f)) {
    Shape sails = shapes::Triangle({0.f, 2.2f, 0.5f}, {0.f, 15.f, 0.5f}, {0.8f, 2.2f, -5.f})
                      .Paint(palette::kWhite, {.glow = 0.2f});
    sails += shapes::Triangle({0.f, 1.8f, 6.f}, {0.f, 13.f, 0.8f}, {1.f, 1.8f, 1.f})
                 .Paint(palette::kOrange, {.glow = 0.2f});
    const Shape hull =
        shapes::ExtrudeUp({{-1.7f, -5.f}, {1.7f, -5.f}, {0.f, 7.f}}, 1.5f).Paint(palette::kWhite);
    // With the hills, which cast no shadows: that would stretch the map of them far out to sea.
    scenery.terrain +=
        (TwoSided(sails) + hull)
            .Transform(Pose{AtHeight(OnCircle(bearing) * random.Range(710.f, 800.f), kSeaLevel),
                            Euler(0.f, random.Range(0.f, 360.f), 8.f)});
  }
}

/// Hills across the water to the north and west, so that the streets lead somewhere.
void AddFarShore(Scenery& scenery, RandomStream& random) {
  // Steps of 9 to 17 degrees over 185 make between 11 and 21 hills.
  for (float bearing = 50.f; bearing < 235.f; bearing += random.Range(9.f, 17.f)) {
    const float radius = random.Range(230.f, 380.f);
    const float height = random.Range(45.f, 135.f);
    Shape hill = shapes::Lathe({{1.f, 0.f}, {0.72f, 0.3f}, {0.45f, 0.72f}, {0.2f, 0.95f}, {0.f, 1.f}}, 7)
                     .Scale({radius, height, radius});
    // Turning each hill by a multiple of its bearing keeps the seven-sided shapes from looking
    // alike.
    hill.Rotate(Vec3(0.f, bearing * 7.f, 0.f))
        .Move(AtHeight(OnCircle(bearing) * random.Range(1350.f, 1600.f), kSeaLevel - 2.f));
    // Warped after the move, so the noise is read at places in the world and no two hills get the
    // same bumps. The normals are made flat again afterwards, as the warp changes the slopes.
    hill.Warp([](Vec3 at) { return at * Vec3(1.f, 0.55f + 0.9f * Noise(at.x * 0.009f, at.z * 0.009f), 1.f); })
        .Flat();
    scenery.terrain +=
        hill.Paint([](Vec3 at) { return Lerp(Rgba::Hex(0x1f7a70), Rgba::Hex(0x3f8f8c), at.y / 120.f); });
  }
}

}  // namespace

void AddBigWheel(Node& parent) {
  constexpr float kSecondsATurn = 75.f;
  Node& rotor = parent.AddChild("BigWheel", {AtHeight(kBigWheel) + kHub});
  rotor.Add<MeshRenderer>(WheelRotor().BuildMesh(), materials::Matt());
  // A full turn at an even 4.8 degrees a second. 360 degrees looks the same as 0, so the loop has
  // no visible jump.
  Tween::Value(0.f, 360.f, kSecondsATurn,
               [node = Ref(rotor)](float roll) { node->SetLocalEuler({0.f, 0.f, roll}); })
      .Ease(Ease::Linear)
      .Loops(Tween::kForever)
      .Target(rotor);
}

void AddLandmarks(Scenery& scenery) {
  // The hills and the yachts share this seeded stream, so swapping their calls would change both.
  RandomStream random(41);
  const auto site = [&](Vec2 place) { return Building(scenery, random, {AtHeight(place)}); };
  AddSpire(site(kSpire));
  AddClockTower(site(kClockTower));
  AddWheelStand(site(kBigWheel));
  AddLighthouse(site(kLighthouse));
  AddFarShore(scenery, random);
  AddYachts(scenery, random);
}

}  // namespace ks::content::city
