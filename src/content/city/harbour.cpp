// The pier with its cranes and ship, the container stacks and the stunt yard's dressing.
#include "content/city/architecture.h"
#include "content/modelling/shapes.h"
#include "content/props/clutter.h"

namespace ks::content::city {
namespace {

using clutter::kContainerSize;

constexpr Rgba kLiveries[] = {palette::kRed,  palette::kTeal,   palette::kYellow,
                              palette::kBlue, palette::kOrange, palette::kWhite};

/// Two containers wide, and `levels` high. They take their ribs from the sheds' picture, below its windows.
void AddStack(Scenery& scenery, Vec3 foot, int levels, RandomStream& random) {
  // Two containers to a level: `i % 2` picks the side, and the whole-number `i / 2` the level.
  // Three levels give i from 0 to 5 and levels 0, 0, 1, 1, 2, 2.
  for (int i = 0; i < 2 * levels; ++i) {
    const Vec3 place = foot + kContainerSize * Vec3(i % 2 ? 0.52f : -0.52f, i / 2, 0.f);
    Shape box = Upright(kZero, kContainerSize).BoxUv({14.f, 40.f}).FitUv({0.f, 0.6f}, {1.f, 1.f});
    // A lid under another container can't be seen, so only the top level keeps its own.
    if (i / 2 + 1 < levels) box.Remove([](Vec3, Vec3 normal) { return normal.y > 0.5f; });
    // The darkening goes by height, so it comes before the move; that way every container is
    // darker at its own foot, not just those on the ground.
    scenery.walls[Facade::Containers] +=
        box.Paint(random.Pick(kLiveries)).DarkenFeet(kContainerSize.y, 0.2f).Move(place);
  }
  // One box for the whole stack. Its width of 2.04 containers is twice the offset of 0.52 plus the
  // half container beyond it.
  scenery.AddSolid(Upright(foot, kContainerSize * Vec3(2.04f, levels, 1.f)));
}

/// Stacks with aisles to ride between them.
void AddStacks(Scenery& scenery, Rect area, RandomStream& random) {
  // The steps leave the aisles. An area 100 wide and 215 long from (535, 25) has x at 541 to 621
  // and z at 34 to 226: 45 places, of which about 36 are filled.
  for (float x = area.x + 6.f; x < area.Max().x - 3.f; x += 20.f) {
    for (float z = area.y + 9.f; z < area.Max().y - 6.f; z += 24.f) {
      if (random.Chance(0.8f)) AddStack(scenery, AtHeight({x, z}), random.Range(1, 4), random);
    }
  }
}

/// A gantry whose boom reaches east, over the ship.
void AddCrane(Building crane, Rgba color) {
  constexpr float kDeck = 36.f;
  constexpr Vec3 kApex{9.f, 58.f, 0.f};
  Shape frame;
  for (const Vec2& foot : outlines::Rectangle({18.f, 16.f})) {
    const Shape leg = Upright(AtHeight(foot, 0.f), {1.6f, kDeck, 1.6f});
    // Only the legs are solid, so one can ride through the gantry and beneath the boom.
    crane.Solid(leg);
    frame += leg + shapes::Rod(AtHeight(foot, kDeck), kApex, 0.5f, 3);
  }
  // One cross-beam with its diagonal at z = -8, and a second copy 16 further on, at z = 8.
  frame += shapes::Box({18.f, 1.6f, 1.2f})
               .Move({0.f, 14.f, -8.f})
               .Add(shapes::Rod({-9.f, 14.f, -8.f}, {9.f, kDeck, -8.f}, 0.5f, 3))
               .Repeat(2, kForward * 16.f);
  frame += shapes::Box({1.8f, 1.8f, 17.6f}).Move({9.f, kDeck, 0.f}).Mirror();
  // The boom must reach past the ship. The crane stands 14 inside the pier's edge and the ship's
  // middle lies 17 outside it, so the load at x = 30 hangs about over the centre of the deck.
  frame += shapes::Block({-24.f, kDeck, -2.f}, {56.f, kDeck + 2.4f, 2.f});
  // Colours the frame so far. The stays, cabin and cable come afterwards because they have colours
  // of their own.
  frame.Paint(color).DarkenFeet(14.f, 0.25f);
  for (const float x : {-22.f, 32.f, 54.f})
    frame += shapes::Rod(kApex, {x, kDeck + 2.f, 0.f}, 0.22f, 3).Paint(palette::kWhite);
  frame += Upright({-14.f, kDeck + 2.4f, 0.f}, {11.f, 5.f, 7.f}).Paint(palette::kWhite);
  frame += shapes::Rod({30.f, kDeck, 0.f}, {30.f, 24.f, 0.f}, 0.15f, 3).Paint(palette::kCharcoal);
  crane.Structure(frame +
                  shapes::Box(kContainerSize).Move({30.f, 23.f, 0.f}).Paint(crane.random.Pick(kLiveries)));
}

void AddShip(Scenery& scenery, Vec3 waterline, RandomStream& random) {
  constexpr float kDeck = 10.f;
  Building ship(scenery, random, {waterline});
  const Outline plan{{-10.f, -85.f}, {10.f, -85.f}, {14.f, -72.f}, {14.f, 55.f},  {8.f, 78.f},
                     {0.f, 92.f},    {-8.f, 78.f},  {-14.f, 55.f}, {-14.f, -72.f}};
  Shape hull = shapes::ExtrudeUp(plan, kDeck).Paint(palette::kRed.Shaded(0.8f));
  // Each call repaints all that lies higher, so they must go upwards: red up to 3, navy from there
  // to 9.2, and white for the last 0.8 below the deck.
  hull.PaintBeyond(kUp * 3.f, kUp, palette::kNavy).PaintBeyond(kUp * (kDeck - 0.8f), kUp, palette::kWhite);
  ship.Structure(hull);
  ship.Solid(hull);
  ship.Detail(shapes::Lettering("MARIGOLD STAR", 2.6f)
                  .Rotate(Vec3(0.f, 90.f, 0.f))
                  .Move({-14.1f, 6.4f, 30.f})
                  .Paint(palette::kWhite));
  // A building of its own, 66 behind the ship's middle. Its origin is still at the waterline, so
  // its storeys start at `kDeck`.
  Building bridge(scenery, random, {waterline + kForward * -66.f});
  bridge.Storeys(outlines::Rectangle({24.f, 13.f}), kDeck, kDeck + 5.f * kStorey, Facade::Ribbon,
                 palette::kWhite);
  bridge.Structure(Silo({0.f, kDeck, -11.f}, 3.f, 24.f, 0.f, 8).Paint(palette::kOrange));
  // Eight rows of three, from z = -48 to z = 50. `AddStack` takes places in the world, not in the
  // ship's frame, hence the waterline in each.
  for (float z = -48.f; z < 55.f; z += 14.f) {
    for (const float x : {-8.f, 0.f, 8.f})
      AddStack(scenery, waterline + Vec3(x, kDeck, z), random.Range(1, 4), random);
  }
}

void AddGrandstand(Building stand) {
  constexpr float kHalfWidth = 28.f;
  Shape tiers;
  for (int row = 0; row < 6; ++row) {
    const float step = static_cast<float>(row);
    // Every tier stands on the ground and is 1 higher than the one in front, from 1.4 to 6.4, so
    // the seats look towards -z.
    tiers += Upright({0.f, 0.f, 1.4f * step - 4.f}, {2.f * kHalfWidth, 1.4f + step, 1.4f})
                 .Paint(row % 2 ? palette::kWhite : palette::kBlue);
  }
  // Handed over before the posts and the roof are added, which therefore stop nobody.
  stand.Solid(tiers);
  tiers += Silo({-kHalfWidth + 1.f, 0.f, 3.4f}, 0.3f, 11.f, 0.f, 4)
               .Repeat(4, kRight * 18.f)
               .Paint(palette::kSteel);
  tiers += shapes::Block({-kHalfWidth, 11.f, -5.f}, {kHalfWidth, 14.f, 4.f}).Paint(palette::kOrange);
  stand.Structure(
      tiers + shapes::Lettering("STUNT YARD", 2.2f, 0.22f).Move({0.f, 12.5f, -5.1f}).Paint(palette::kWhite));
}

void AddStuntYard(Scenery& scenery, RandomStream& random) {
  const auto flat = [](Shape shape, Vec2 place, float yaw) {
    return shape.Rotate(Vec3(90.f, yaw, 0.f)).Move(AtHeight(place, kKerbHeight + 0.02f));
  };
  scenery.markings +=
      flat(shapes::Lettering("STUNT YARD", 6.f).Paint(palette::kYellow), {548.f, -120.f}, 90.f);
  for (const auto& [ramp, foot] : TheLayout().ramps) {
    // The layout's list may hold ramps elsewhere; only those in the yard get guide lines and a
    // hoop.
    if (!kStuntYard.Contains(OnPlan(foot.position))) continue;
    // Seven dashes from 36 before the ramp's foot to 3 before it, 5.5 apart, along one edge of the
    // ramp and mirrored to the other.
    const Shape guide = Patch({ramp.width / 2.f, 0.02f, -36.f}, {0.4f, 3.f}, palette::kWhite)
                            .Repeat(7, kForward * 5.5f)
                            .Mirror();
    scenery.markings += guide.Copy().Transform(foot);
    // A striped hoop around the flight.
    Shape hoop = shapes::Torus(9.f, 0.45f, 16, 4).Rotate(Vec3(90.f, 0.f, 0.f)).Paint(palette::kOrange);
    // Stripes of 22.5 degrees match the hoop's 16 sides, so each side has a single colour. The
    // angle is measured about the hoop's own centre, so this has to come before the move.
    hoop.PaintWhere([](Vec3 at, Vec3) { return FloorToInt(Atan2Deg(at.y, at.x) / 22.5f) % 2 == 0; },
                    palette::kWhite);
    scenery.yard += hoop.Move({0.f, 6.5f, 26.f}).Transform(foot);
  }
  for (const auto& [place, color] : {std::pair(Vec2(600.f, -150.f), palette::kRed),
                                     {{600.f, -218.f}, palette::kTeal},
                                     {{640.f, -55.f}, palette::kYellow}}) {
    scenery.markings +=
        Ring(AtHeight(place), 18.f, 22.f, color) + Ring(AtHeight(place), 12.f, 13.5f, palette::kWhite);
    scenery.markings += Ring(AtHeight(place), 0.f, 6.f, color);
  }
  AddGrandstand(Building(scenery, random, {AtHeight({610.f, -6.f})}));
  AddGrandstand(Building(scenery, random, {AtHeight({590.f, -247.f}), Euler(0.f, 180.f, 0.f)}));
  for (const Vec2& foot : {Vec2(548.f, -246.f), Vec2(668.f, -246.f), Vec2(560.f, -12.f), Vec2(668.f, -12.f),
                           Vec2(668.f, -130.f)}) {
    Shape mast = shapes::Box({6.f, 3.f, 0.6f}).Move(kUp * 23.f).Paint(palette::kCream, {.glow = 0.5f});
    mast += Silo(kZero, 0.4f, 22.f, 0.f, 5).Paint(palette::kSteel);
    // The direction to the yard's middle has no height, so the mast turns towards it but stays
    // upright.
    scenery.yard +=
        mast.Transform(Pose{AtHeight(foot), LookRotation(AtHeight(kStuntYard.Center() - foot, 0.f))});
    scenery.AddPost(AtHeight(foot), 0.8f);
  }
  for (float z = kStuntYard.y + 8.f; z < kStuntYard.Max().y; z += 13.f)
    AddStack(scenery, AtHeight({kPier.Max().x - 4.f, z}), random.Range(1, 3), random);
  for (const float z : {-200.f, -130.f, -60.f})
    Building(scenery, random, {AtHeight({kPier.Max().x - 4.f, z}, 2.6f), Euler(0.f, 90.f, 0.f)})
        .Billboard(kUp, 20.f);
}

/// A striped wall along the water.
void AddQuayWall(Scenery& scenery) {
  // Four points give three walls, along the south, the sea and the north. The side towards the
  // city stays open.
  const Path edge{AtHeight({kPier.x + 14.f, kPier.y + 0.5f}),
                  AtHeight({kPier.Max().x - 0.5f, kPier.y + 0.5f}), AtHeight(kPier.Max() - 0.5f),
                  AtHeight({kPier.x + 14.f, kPier.Max().y - 0.5f})};
  for (size_t i = 1; i < edge.size(); ++i) {
    Shape wall = shapes::Beam(edge[i - 1], edge[i], {0.8f, 2.f}).Paint(palette::kConcrete.Shaded(0.8f));
    scenery.structures += wall.PaintBeyond(kUp * 0.7f, kUp, palette::kYellow);
    scenery.AddSolid(wall);
  }
}

}  // namespace

void AddHarbour(Scenery& scenery) {
  // A fixed seed gives the same harbour every time. All the parts draw from this one stream in
  // turn, so an extra draw or a new order changes everything that is built later.
  RandomStream random(61);
  for (const Cell& cell : Cells()) {
    const Vec2 corner = OnPlan(cell.centre) - Cell::kSize / 2.f;
    if (cell.use == LandUse::Containers)
      AddStacks(scenery, {corner.x, corner.y, Cell::kSize, Cell::kSize}, random);
  }
  AddStacks(scenery, {535.f, 25.f, 100.f, 215.f}, random);
  for (const float z : {75.f, 135.f, 195.f})
    AddCrane(Building(scenery, random, {AtHeight({kPier.Max().x - 14.f, z})}),
             z == 135.f ? palette::kYellow : palette::kOrange);
  // The hull is 14 wide to either side, which leaves 3 of water between it and the pier.
  AddShip(scenery, {kPier.Max().x + 17.f, kSeaLevel - 0.5f, 135.f}, random);
  AddStuntYard(scenery, random);
  AddQuayWall(scenery);
}

}  // namespace ks::content::city
