// Parks, squares, the markers' plots and the beach.
#include "content/city/architecture.h"
#include "content/city/landmarks.h"
#include "content/modelling/shapes.h"

namespace ks::content::city {
namespace {

constexpr Rgba kBrights[] = {palette::kPink, palette::kYellow, palette::kOrange, palette::kTeal,
                             palette::kRed};

Shape Shrub(Vec3 foot, float radius, Rgba color) {
  return shapes::Lathe({{radius, 0.f}, {radius * 0.8f, radius * 0.45f}, {0.f, radius * 0.7f}}, 5)
      .Flat()
      .Move(foot)
      .Paint(color)
      .DarkenFeet(radius * 0.5f);
}

bool IsCutByTheRing(const Cell& cell) {
  // Both coordinates must be past 360 m, which is true only beyond the outermost inner junctions,
  // in the corners that the ring road rounds off.
  return std::min(std::abs(cell.centre.x), std::abs(cell.centre.z)) > kRingReach - kPitch;
}

void AddFountain(Scenery& scenery, Vec3 foot) {
  scenery.details += shapes::Lathe({{5.f, 0.f}, {5.f, 0.8f}, {4.4f, 0.8f}, {4.4f, 0.5f}}, 12)
                         .Move(foot)
                         .Paint(palette::kCream);
  scenery.details +=
      shapes::Lathe({{4.4f, 0.55f}, {0.f, 0.55f}}, 12).Move(foot).Paint(Rgba::Hex(0x5fd0d8), {.glow = 0.15f});
  scenery.details += shapes::Lathe({{0.8f, 0.f}, {0.4f, 2.f}, {2.2f, 2.7f}, {0.3f, 2.7f}, {0.f, 5.f}}, 8)
                         .Move(foot)
                         .Paint(palette::kWhite);
  // A box stands in for the round basin: its sides lie at 4.2 m, inside the 5 m rim, and its
  // corners at 5.9 m, just outside it.
  scenery.AddSolid(Upright(foot, {8.4f, 1.2f, 8.4f}));
}

/// Paths cross at a fountain, and trees stand between them.
void AddPark(Scenery& scenery, const Cell& cell, RandomStream& random) {
  const bool isCorner = IsCutByTheRing(cell);
  // Drawn in towards the town and away from the bend: a centre at 420 moves to 403.2 on each axis.
  const Vec3 centre = isCorner ? cell.centre * Vec3(0.96f, 1.f, 0.96f) : cell.centre;
  const float reach = isCorner ? 26.f : Cell::kSize / 2.f - 3.f;
  if (!isCorner) {
    scenery.markings += Ring(centre, 0.f, 13.f, palette::kSand);
    // Each arm runs from 12 to 46 m, so it starts beneath the edge of the 13 m disc and leaves no
    // gap.
    scenery.markings += Patch({0.f, kPaintLift, 29.f}, {5.f, 34.f}, palette::kSand).Radial(4).Move(centre);
    AddFountain(scenery, centre);
  }
  for (int i = 0; i < 56; ++i) {
    const Vec3 offset(random.Range(-reach, reach), 0.f, random.Range(-reach, reach));
    const Vec3 foot = centre + offset;
    // Keeps 5 m from the middle of the paths, which are 2.5 m wide to each side, and 15 m from the
    // fountain. A place that fails is not tried again, so a park gets fewer than 56 plantings.
    if (std::min(std::abs(offset.x), std::abs(offset.z)) < 5.f || Length(offset) < 15.f ||
        IsKeptClear(foot, 3.f))
      continue;
    // Even turns plant a tree and odd ones a pair of shrubs. By the sea every sixth turn, one tree
    // in three, is a palm.
    if (i % 2 == 0)
      scenery.Plant(cell.district == District::Seafront && i % 3 == 0 ? Fixture::Palm : Fixture::Tree, foot,
                    random);
    else
      scenery.details += Shrub(foot, random.Range(0.9f, 1.5f), palette::kLeaf) +
                         Shrub(foot + kRight * 1.4f, 0.8f, random.Pick(kBrights));
  }
}

void AddSquare(Scenery& scenery, const Cell& cell, RandomStream& random) {
  const Rgba inlay = cell.district == District::Downtown ? palette::kGlass : palette::kBrick;
  scenery.markings += Ring(cell.centre, 20.f, 23.f, inlay) + Ring(cell.centre, 30.f, 31.f, inlay);
  // A height of 0 leaves the trees at the cell's own height; the default would add the kerb's once
  // more.
  for (const Vec2& place : outlines::Circle(39.f, 14))
    scenery.Plant(Fixture::Tree, cell.centre + AtHeight(place, 0.f), random);
}

/// Fills the lawn inside the ring road's southern swing, and the gaps between the parks there.
void AddGroves(Scenery& scenery, RandomStream& random) {
  for (float x = -170.f; x < 170.f; x += 9.f) {
    // Follows the ring's swing: the belt is 62 m deep at x = 0 and thins to about 3 m at x = -170.
    const float depth = 62.f * Square(CosDeg(x * 0.45f));
    const Vec3 foot = AtHeight({x, -456.f - random.Range(0.f, depth)});
    if (Distance(OnPlan(foot), kBigWheel) < 34.f) continue;
    scenery.Plant(random.Chance(0.6f) ? Fixture::Palm : Fixture::Tree, foot, random);
    scenery.details += Shrub(foot + kForward * 3.f, 1.6f, palette::kLeaf) +
                       Shrub(foot + Vec3(1.8f, 0.f, 3.f), 1.1f, random.Pick(kBrights));
  }
  for (const float x : {-120.f, 120.f}) {
    Shape tent =
        shapes::Lathe({{9.f, 0.f}, {9.f, 4.f}, {3.f, 7.5f}, {0.f, 12.f}}, 12).Flat().Paint(palette::kWhite);
    // Painted before the tent is moved, because the angle is measured about the origin. Each of
    // the twelve sides spans 30 degrees, so every second one takes the colour.
    tent.PaintWhere([](Vec3 at, Vec3) { return FloorToInt(Atan2Deg(at.z, at.x) / 30.f) % 2 == 0; },
                    x < 0.f ? palette::kRed : palette::kBlue);
    scenery.structures += tent.Move(AtHeight({x, -420.f}));
    scenery.AddSolid(Upright(AtHeight({x, -420.f}), {15.f, 5.f, 15.f}));
  }
}

constexpr float kHutHalf = 1.6f;
constexpr float kHutEaves = 2.8f;

Outline HutOutline() {
  return {{-kHutHalf, 0.f}, {kHutHalf, 0.f}, {kHutHalf, kHutEaves}, {0.f, 4.f}, {-kHutHalf, kHutEaves}};
}

/// A bathing hut of boards in its colour and white, with a white roof, and a door and a step towards the
/// road, which lies along +x.
Shape BeachHut(Rgba color) {
  constexpr float kBoard = 0.8f;  // Two white boards a side: each board cut multiplies the triangles.
  // 3.2 / 0.8 = 4 boards a side, so the loop below makes three cuts, at -0.8, 0 and 0.8.
  constexpr int kBoards = static_cast<int>(2.f * kHutHalf / kBoard);
  Shape hut = shapes::Extrude(HutOutline(), kHutHalf * 2.f).Paint(color);
  for (int i = 1; i < kBoards; ++i) {
    const float across = static_cast<float>(i) * kBoard - kHutHalf;
    // PaintWhere() below decides by the centre of a face, so no face may reach across two boards.
    hut.Cut(kRight * across, kRight).Cut(kForward * across, kForward);
  }
  // Boards run upright: on the long sides they follow z, on the ends x.
  hut.PaintWhere(
      [](Vec3 centre, Vec3 normal) {
        const float across = std::abs(normal.x) > 0.5f ? centre.z : centre.x;
        return FloorToInt((across + kHutHalf) / kBoard) % 2 == 1;
      },
      palette::kWhite);
  // Has to follow the boards, as it paints over them from the eaves up.
  hut.PaintBeyond(kUp * kHutEaves, kUp, palette::kWhite);
  hut += shapes::Block({-kHutHalf - 0.15f, kHutEaves - 0.1f, -kHutHalf - 0.15f},
                       {kHutHalf + 0.15f, kHutEaves + 0.05f, kHutHalf + 0.15f})
             .Paint(palette::kWhite);
  hut += shapes::Block({kHutHalf, 0.25f, -0.55f}, {kHutHalf + 0.06f, 2.2f, 0.55f}).Paint(color).Shade(0.7f);
  // Stands 2 cm further out than the door, or the door would hide it.
  hut += shapes::Block({kHutHalf + 0.02f, 1.35f, -0.35f}, {kHutHalf + 0.08f, 1.95f, 0.35f})
             .Paint(palette::kNavy);
  hut += shapes::Block({kHutHalf, 0.f, -0.8f}, {kHutHalf + 0.7f, 0.28f, 0.8f}).Paint(palette::kWood);
  return hut.DarkenFeet(1.4f);
}

/// Parasols, towels and huts along the sea's side of the southern ring road.
void AddBeachLife(Scenery& scenery, RandomStream& random) {
  const Path& ring = TheLayout().ring;
  for (float along = 0.f; along < LengthOf(ring); along += 9.f) {
    // Negative is to the left, and on a clockwise ring that is the sea's side. The poses head west
    // along the beach, which turns a hut's +x, and so its door, to the road.
    Pose pose = PoseAlong(ring, along, -random.Range(27.f, 38.f));
    // The walk goes round the whole ring, and this keeps only what lies south of z = -480.
    if (pose.position.z > -kRingReach || random.Chance(0.35f)) continue;
    pose.position.y = -0.3f;
    const Rgba color = random.Pick(kBrights);
    if (random.Chance(0.2f)) {
      // The solid is the plain outline, without the boards, door and step, which would only add
      // triangles to it.
      Shape hut = shapes::Extrude(HutOutline(), kHutHalf * 2.f);
      scenery.AddSolid(hut, pose);
      scenery.details += BeachHut(color).Transform(pose);
      continue;
    }
    Shape shade = shapes::Cone(kUp * 2.5f, kUp * 3.2f, 1.9f, 0.f).Flat().Paint(color);
    // True in two opposite quarters, so colour and white alternate round the shade.
    shade.PaintWhere([](Vec3 centre, Vec3) { return centre.x * centre.z > 0.f; }, palette::kWhite);
    scenery.details += (shade + Silo(kZero, 0.05f, 2.6f, 0.f, 3)).Transform(pose);
  }
}

}  // namespace

void AddParks(Scenery& scenery) {
  // All the planting draws on this one stream in turn, so a change to one park also moves what is
  // planted after it, the beach and groves included.
  RandomStream random(51);
  for (const Cell& cell : Cells()) {
    if (cell.use == LandUse::Park) AddPark(scenery, cell, random);
    if (cell.use == LandUse::Square) AddSquare(scenery, cell, random);
  }
  for (const Plot& plot : TheLayout().plots)
    scenery.markings += Ring(plot.pose.position, 12.f, 13.f, palette::kCream);
  // AddGroves() plants nothing within 34 m of the wheel, which leaves 10 m open round this disc.
  scenery.markings += Ring(AtHeight(kBigWheel), 0.f, 24.f, palette::kSand);
  AddBeachLife(scenery, random);
  AddGroves(scenery, random);
}

}  // namespace ks::content::city
