/*
 * Makes the parts that buildings are put together from. The free functions shape walls, panels and
 * awnings about an origin; the methods of `Building` paint them, place them by the lot's pose and
 * add them to the shared `Scenery`. Random picks come from one stream that the caller owns, so an
 * added, dropped or moved draw changes what is built after it.
 */
#include "content/city/architecture.h"

#include <algorithm>

#include "content/modelling/shapes.h"

namespace ks::content::city {
namespace {

constexpr float kBay = 3.7f;
constexpr float kShopWidth = 8.f;
constexpr float kCellsPerPicture = 4.f;
constexpr float kFrontageRows = 6.f;

// Turns the plan counter-clockwise, so that walls made from it face outwards, and repeats the
// first point: four corners give five points and four sides.
Path Loop(Outline plan, float y) {
  if (outlines::SignedArea(plan) < 0.f) std::ranges::reverse(plan);
  Path loop;
  for (const Vec2& point : plan) loop.push_back(AtHeight(point, y));
  loop.push_back(loop.front());
  return loop;
}

/// An upright picture from `left` to `right`, showing `cells` of its texture, counted from the top left.
Shape Panel(Vec3 left, Vec3 right, float height, Vec2 firstCell, Vec2 cells, Vec2 cellsPerPicture) {
  // Measured from the top left corner, so rows count downwards. Five cells from the third column
  // of a picture four across run from u 0.5 to 1.75, which takes a texture that repeats.
  return shapes::Quad(left, left + kUp * height, right + kUp * height, right)
      .ProjectUv(left + kUp * height, right - left, -kUp * height)
      .FitUv(firstCell / cellsPerPicture, (firstCell + cells) / cellsPerPicture);
}

/// `count` pictures of a row, a little inside it so that its neighbours do not bleed in.
Shape FrontagePanel(float width, float height, Frontage row, int first, int count) {
  return Panel(kRight * (-width / 2.f), kRight * (width / 2.f), height,
               Vec2(first, static_cast<float>(row) + 0.01f), Vec2(count, 0.98f),
               {kCellsPerPicture, kFrontageRows})
      .Finish({.glow = 1.f});
}

Shape Awning(float width, Rgba color) {
  constexpr int kStripes = 7;
  Shape awning;
  for (int i = 0; i < kStripes; ++i) {
    const float left = width * (Fraction(i, kStripes) - 0.5f);
    const auto edge = [](float x) { return Path{{x, 2.35f, -1.5f}, {x, 2.62f, -1.5f}, {x, 3.2f, 0.f}}; };
    awning += Band(edge(left), edge(left + width / kStripes), i % 2 ? palette::kWhite : color);
  }
  const float half = width / 2.f;
  const Shape cheek =
      shapes::Triangle({half, 2.5f, -1.5f}, {half, 3.2f, 0.f}, {half, 2.5f, 0.f}).Mirror().Paint(color);
  return awning + TwoSided(cheek);
}

}  // namespace

Shape Upright(Vec3 foot, Vec3 size) {
  return shapes::Box(size)
      .Remove([](Vec3, Vec3 normal) { return normal.y < -0.5f; })
      .Move(foot + kUp * (size.y / 2.f));
}

Shape Silo(Vec3 foot, float radius, float height, float roofHeight, int sides) {
  return shapes::Lathe({{radius, 0.f}, {radius, height}, {0.f, height + roofHeight}}, sides).Move(foot);
}

void Building::Storeys(const Outline& plan, float bottom, float top, Facade facade, Rgba color) {
  const Path loop = Loop(plan, bottom);
  const bool isGlass = facade == Facade::Curtain;
  // One start for all sides, moved on by each side's bays, so that the pattern runs on round the
  // corners.
  Vec2 cell(random.Range(0, 4), facade == Facade::Shed ? 0 : random.Range(0, 4));
  Shape walls;
  for (size_t i = 1; i < loop.size(); ++i) {
    // Whole bays only, so that no window is cut at a corner: a side of 20 m takes 5 bays of 4 m,
    // and a very short one still takes one.
    const float bays = std::max(1.f, Round(Distance(loop[i - 1], loop[i]) / kBay));
    walls += Panel(loop[i - 1], loop[i], top - bottom, cell, {bays, (top - bottom) / kStorey},
                   Vec2(kCellsPerPicture));
    cell.x += bays;
  }
  walls.Paint([&](Vec3 at) { return color.Shaded(at.y > bottom + 0.1f ? 1.05f : isGlass ? 0.66f : 0.8f); });
  if (isGlass) walls.Finish(finishes::kGlass);
  // Storeys that start higher up get no collider. The walls go in untransformed, as `Solid`
  // applies the lot's pose itself.
  if (bottom == 0.f) Solid(walls);
  scenery_.walls[facade] += walls.Transform(lot_);
  Structure(
      shapes::Floor(plan, top).Paint(Lerp(palette::kSteel, color, 0.25f).Shaded(random.Range(0.7f, 1.f))));
}

void Building::Fronts(Vec2 size, Frontage frontage, Rgba color) {
  for (int side = 0; side < 4; ++side) {
    const Rotation turn = Euler(0.f, 90.f * static_cast<float>(side), 0.f);
    // An even side lies half the depth away and is as wide as the plan; an odd one swaps the two.
    // The 0.08 m lifts the front off the wall, and 0.16 m more width closes the corners.
    const Pose wall = lot_ * Pose{turn * kForward * -(size[1 - side % 2] / 2.f + 0.08f), turn};
    // A point 9 m in front tells whether the side gets a front: it must have left the cell or lie
    // where `IsKeptClear` holds.
    const Vec3 outside = wall.TransformPoint(kForward * -9.f);
    const Vec3 fromCentre = glm::abs(outside - CellAt(lot_.position).centre);
    if (std::max(fromCentre.x, fromCentre.z) > Cell::kSize / 2.f || IsKeptClear(outside))
      Front(wall, size[side % 2] + 0.16f, frontage, color);
  }
}

void Building::Front(const Pose& wall, float width, Frontage frontage, Rgba color) {
  static constexpr Rgba kCanvas[] = {palette::kRed, palette::kGreen, palette::kBlue, palette::kOrange,
                                     palette::kTeal};
  const int shops = std::max(1, RoundToInt(width / kShopWidth));
  scenery_.walls[Facade::Shops] += FrontagePanel(width, kGroundFloor, frontage, random.Range(0, 4), shops)
                                       .Paint(color.Shaded(0.85f))
                                       .Transform(wall);
  // Relies on the order of `Frontage`: lobbies, docks and posters come after the kiosks and get no
  // awnings.
  if (frontage > Frontage::Kiosks) return;
  for (int shop = 0; shop < shops; ++shop) {
    if (random.Chance(0.5f)) continue;
    const float x = width * (Fraction(2 * shop + 1, 2 * shops) - 0.5f);
    Shape awning = Awning(0.86f * width / static_cast<float>(shops), random.Pick(kCanvas)).Move(kRight * x);
    // A chase camera that rose over one would lose the bike beneath it.
    scenery_.AddViewBlock(awning, wall);
    scenery_.details += awning.Transform(wall);
  }
}

void Building::Ledge(const Outline& plan, float y, float reach, float height, Rgba color) {
  // A negative inset widens the plan. The underside slopes out from the wall, and the top falls
  // back to `y` at the wall: with a reach of 0.5 and `y` at 15, the underside starts at 14.7.
  const Outline outer = outlines::Inset(plan, -reach);
  Detail(Band(Loop(outer, y), Loop(plan, y - reach * 0.6f), color.Shaded(0.85f)) +
         Band(Loop(outer, y + height), Loop(outer, y), color) +
         Band(Loop(plan, y), Loop(outer, y + height), color.Shaded(0.9f)));
}

void Building::RoofClutter(Vec2 size, float y) {
  const auto somewhere = [&] { return AtHeight(random.InsideUnitCircle() * size * 0.3f, y); };
  Detail(Upright(somewhere(), {3.5f, 2.8f, 4.f}).Paint(palette::kConcrete).DarkenFeet(2.f));
  Detail(Upright(somewhere(), {2.4f, 1.3f, 1.6f}).Paint(palette::kSteel));
}

void Building::Billboard(Vec3 foot, float width) {
  constexpr float kLegs = 2.f;
  const float height = width / 2.f;
  scenery_.walls[Facade::Shops] += FrontagePanel(width, height, Frontage::Posters, random.Range(0, 4), 1)
                                       .Move(foot + Vec3(0.f, kLegs, -0.3f))
                                       .Transform(lot_);
  Structure(shapes::Box({width + 0.4f, height + 0.4f, 0.3f})
                .Move(foot + kUp * (kLegs + height / 2.f))
                .Paint(palette::kSteel));
  Structure(shapes::Rod({width / 3.f, 0.f, 0.f}, {width / 3.f, kLegs, 0.f}, 0.25f, 3)
                .Mirror()
                .Move(foot)
                .Paint(palette::kCharcoal));
}

}  // namespace ks::content::city
