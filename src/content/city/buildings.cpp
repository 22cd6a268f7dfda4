// Each district's way of building.
#include "content/city/architecture.h"
#include "content/modelling/shapes.h"

namespace ks::content::city {
namespace {

using outlines::Rectangle;

constexpr Vec3 kSkylinePeak{60.f, 0.f, 180.f};

// `storeys` counts those above the ground floor: 0 gives 4.6 m and 2 gives 11.8 m.
float HeightOf(int storeys) { return kGroundFloor + kStorey * static_cast<float>(storeys); }

Shape PitchedRoof(Vec2 size, float y, float rise, Rgba tiles, Rgba gables) {
  // The ridge runs along x. The gable ends are upright, so their normals fail the 0.1 test below
  // and they keep their own colour; the underside is dropped, as it lies on the roof.
  return shapes::ExtrudeSide({{-size.y / 2.f, y}, {0.f, y + rise}, {size.y / 2.f, y}}, size.x)
      .Remove([](Vec3, Vec3 normal) { return normal.y < -0.5f; })
      .Paint(gables)
      .PaintWhere([](Vec3, Vec3 normal) { return normal.y > 0.1f; }, tiles);
}

void Townhouse(Building& house, float lot) {
  static constexpr Rgba kBricks[] = {palette::kBrick, Rgba::Hex(0xc9744c), Rgba::Hex(0x96483c),
                                     Rgba::Hex(0xc98f62)};
  static constexpr Rgba kRenders[] = {palette::kCream, Rgba::Hex(0xe3b25e), Rgba::Hex(0x8fb0a0),
                                      Rgba::Hex(0xd98a70)};
  static constexpr Rgba kTiles[] = {Rgba::Hex(0xb5533a), Rgba::Hex(0x55607a), Rgba::Hex(0x9a4636)};
  RandomStream& random = house.random;
  const bool isBrick = random.Chance(0.68f);
  // Both lists need the same length: arrays of different sizes would decay to pointers here, and
  // `Pick` would lose the count.
  const Rgba color = random.Pick(isBrick ? kBricks : kRenders);
  const Vec2 size(lot, lot - random.Range(0.f, 1.6f));
  const float top = HeightOf(random.Range(2, 5));
  house.Storeys(Rectangle(size), 0.f, top, isBrick ? Facade::Sash : Facade::Arched, color);
  house.Fronts(size, random.Chance(0.5f) ? Frontage::Shops : Frontage::MoreShops, color);
  // Houses fill the width of their lots, so a ledge that reaches 0.5 m out overlaps the
  // neighbour's. The small random shift keeps houses of equal height from having ledge faces in
  // one plane, which would flicker.
  house.Ledge(Rectangle(size), top + random.Range(-0.05f, 0.05f), 0.5f, 0.6f,
              isBrick ? palette::kCream : palette::kWhite);

  // One draw shares out the roofs: 40% pitched with a chimney, 15% a drum on a stand, 7% a
  // billboard and the other 38% clutter.
  const float roof = random.Value();
  if (roof < 0.4f) {
    house.Structure(PitchedRoof(size, top, 4.5f, random.Pick(kTiles), color));
    house.Detail(Upright({lot * 0.35f, top, -2.f}, {1.f, 5.5f, 1.8f}).Paint(palette::kBrick.Shaded(0.85f)));
  } else if (roof < 0.55f) {
    house.Detail(Silo({2.f, top + 2.f, -2.f}, 1.8f, 3.f, 1.3f, 8).Paint(palette::kWood.Shaded(0.8f)));
    house.Detail(Upright({2.f, top, -2.f}, {2.f, 2.f, 2.f}).Paint(palette::kCharcoal));
  } else if (roof < 0.62f) {
    house.Billboard({0.f, top, -5.f}, 11.f);
  } else {
    house.RoofClutter(size, top);
  }
}

// Puts up a podium, then stacks tiers on it, with `y` as the height reached so far. The podium
// alone starts at zero, so it alone gets a collider from `Storeys`.
void Tower(Building& tower, float lot) {
  static constexpr Rgba kGlazing[] = {Rgba::Hex(0x5c9fd8), Rgba::Hex(0x4fb4bc), Rgba::Hex(0x4a78c0),
                                      Rgba::Hex(0x9cc4e0), Rgba::Hex(0xd0a878)};
  static constexpr Rgba kStones[] = {palette::kWhite, palette::kCream, Rgba::Hex(0xc9d0d8),
                                     Rgba::Hex(0xd8ae94)};
  RandomStream& random = tower.random;
  const Rgba stone = random.Pick(kStones);
  const Vec2 podium(lot - random.Range(2.f, 9.f), lot - random.Range(2.f, 9.f));
  float y = HeightOf(random.Range(1, 4));
  tower.Storeys(Rectangle(podium), 0.f, y, random.Chance(0.5f) ? Facade::Ribbon : Facade::Piers, stone);
  tower.Fronts(podium, random.Chance(0.55f) ? Frontage::Lobby : Frontage::MoreShops, stone);
  tower.Ledge(Rectangle(podium), kGroundFloor + 0.3f, 0.9f, 0.35f, palette::kWhite);
  tower.Ledge(Rectangle(podium), y, 0.3f, 0.8f, stone);
  // A poster 10 m wide reaches 7 m above its foot at 4.9 m. A podium of one storey ends at 8.2 m,
  // so more than half of it would stand above the roof.
  if (y > HeightOf(1)) tower.Billboard({podium.x * 0.25f, kGroundFloor + 0.3f, -podium.y / 2.f - 0.1f}, 10.f);
  if (random.Chance(0.22f)) {
    tower.RoofClutter(podium, y);
    return tower.Billboard({0.f, y, 3.f - podium.y / 2.f}, 18.f);
  }

  // 36 storeys at the peak fall to 11 at 280 m, before the random factor: at 140 m that is 23.5,
  // so between about 13 and 27.
  const float storeys =
      Lerp(36.f, 11.f, Distance(tower.Position(), kSkylinePeak) / 280.f) * random.Range(0.55f, 1.15f);
  const bool isGlass = random.Chance(0.62f);
  const Facade facade = isGlass ? Facade::Curtain : random.Chance(0.5f) ? Facade::Piers : Facade::Ribbon;
  const Rgba color = isGlass ? random.Pick(kGlazing) : stone;
  const int cornerSteps = facade == Facade::Piers ? 0 : random.Range(0, 3);
  const int tiers = random.Range(1, 4);
  Vec2 size = podium * Vec2(random.Range(0.62f, 0.85f), random.Range(0.62f, 0.85f));
  // The first tier takes 80% of the storeys and later ones 18% each: 30 storeys give 24, then 5.
  // `size` shrinks after the last tier too, so the crown is narrower than the tier beneath it.
  for (int tier = 0; tier < tiers; ++tier, size *= 0.76f) {
    const Outline plan = cornerSteps > 0
                             ? Rectangle(size, size.x * 0.13f * static_cast<float>(cornerSteps), cornerSteps)
                             : Rectangle(size);
    const float top = y + kStorey * Round(storeys * (tier == 0 ? 0.8f : 0.18f));
    tower.Storeys(plan, y, top, facade, color);
    y = top;
  }
  if (random.Chance(0.3f))
    tower.Structure(PitchedRoof(size, y, 9.f, palette::kTeal, palette::kWhite));
  else
    tower.Structure(Upright(kUp * y, AtHeight(size * 0.8f, 4.f)).Paint(palette::kWhite).DarkenFeet(4.f));
  if (tiers == 3) tower.Structure(Silo(kUp * y, 0.6f, 8.f, 18.f, 3).Paint(palette::kWhite));
}

void Hotel(Building& hotel, float lot) {
  static constexpr Rgba kPastels[] = {Rgba::Hex(0xf7b2b7), Rgba::Hex(0x9fdcd0), Rgba::Hex(0xfbe0a0),
                                      palette::kWhite,     Rgba::Hex(0xa9cdf0), Rgba::Hex(0xfcc296)};
  static constexpr Rgba kAccents[] = {palette::kTeal, palette::kPink, palette::kOrange, palette::kBlue};
  static constexpr std::string_view kNames[] = {"CORAL", "LIDO", "BREEZE", "PALMA", "SOL", "MARLIN", "HOTEL"};
  RandomStream& random = hotel.random;
  const Rgba color = random.Pick(kPastels);
  const Rgba accent = random.Pick(kAccents);
  const Vec2 size(lot - random.Range(1.f, 5.f), lot - random.Range(1.f, 6.f));
  const float terrace = HeightOf(random.Range(0, 3));
  const float top = terrace + kStorey * static_cast<float>(random.Range(2, 5));
  const Outline upper = Rectangle(size - 4.f, 3.5f, 1);
  hotel.Storeys(Rectangle(size), 0.f, terrace, Facade::Hotel, color);
  hotel.Storeys(upper, terrace, top, Facade::Hotel, color);
  hotel.Fronts(size, Frontage::Kiosks, color);
  hotel.Ledge(Rectangle(size), terrace + 0.2f, 0.6f, 0.7f, palette::kWhite);
  hotel.Ledge(upper, top, 0.8f, 0.6f, accent);
  hotel.RoofClutter(size - 8.f, top);
  if (random.Chance(0.4f)) return;

  // A fin down the front, with the name on both of its sides.
  const float z = 0.6f - size.y / 2.f;
  const std::string_view name = random.Pick(kNames);
  hotel.Structure(Upright({0.f, kGroundFloor + 0.5f, z}, {0.9f, top - 1.f, 3.6f}).Paint(accent));
  Shape letters;
  // Letters run down from 2.6 m above the roof, 1.7 m apart. On the lowest hotel, 11.8 m high, a
  // sixth letter lies at 5.9 m; a seventh, at 4.2 m, would hang below the fin's foot at 5.1 m.
  for (size_t i = 0; i < name.size(); ++i)
    letters += shapes::Lettering(name.substr(i, 1), 1.2f, 0.22f)
                   .Move({0.f, top + 2.6f - 1.7f * static_cast<float>(i), -0.5f});
  // The letters lie 0.5 m from the middle, just outside the fin's half width of 0.45 m. `Radial`
  // adds a second set facing the other way, and the quarter turn puts both on the fin's sides.
  hotel.Detail(letters.Radial(2)
                   .Rotate(Vec3(0.f, 90.f, 0.f))
                   .Move(kForward * (z - 0.6f))
                   .Paint(palette::kWhite, {.glow = 0.4f}));
}

void Warehouse(Building& shed, float lot) {
  static constexpr Rgba kSheets[] = {Rgba::Hex(0x5f8fb4), Rgba::Hex(0xb9604a), Rgba::Hex(0xc9ccc8),
                                     Rgba::Hex(0x5a9c90), Rgba::Hex(0xd8b060)};
  RandomStream& random = shed.random;
  const Rgba color = random.Pick(kSheets);
  if (random.Chance(0.2f)) {
    for (const Vec2& place : Rectangle(Vec2(lot * 0.46f))) {
      const float height = random.Range(10.f, 20.f);
      Shape tank = Silo(AtHeight(place, 0.f), 8.f, height, 3.f, 10).Paint(palette::kWhite);
      shed.Structure(
          tank.PaintWhere([](Vec3, Vec3 normal) { return normal.y > 0.5f; }, color).DarkenFeet(8.f));
      shed.Detail(shapes::Lathe({{8.1f, 0.f}, {8.1f, 1.4f}}, 10)
                      .Repeat(3, kUp * 2.4f)
                      .Move(AtHeight(place, 3.f))
                      .Paint(color));
      // The tanks do not pass through `Storeys`, so they need a collider of their own; a plain box
      // does for the ten-sided drum.
      shed.Solid(Upright(AtHeight(place, 0.f), {13.5f, height, 13.5f}));
    }
    return;
  }
  const Vec2 size(lot - random.Range(3.f, 10.f), lot - random.Range(3.f, 12.f));
  const float top = HeightOf(random.Range(1, 3));
  shed.Storeys(Rectangle(size), 0.f, top, Facade::Shed, color);
  shed.Fronts(size, Frontage::Docks, color);
  shed.Ledge(Rectangle(size), top, 0.3f, 0.3f, palette::kWhite);
  const int spans = random.Range(1, 4);
  const float span = size.y / static_cast<float>(spans);
  // Splits the depth into equal gables and centres the row: three on 30 m lie at -10, 0 and 10.
  shed.Structure(PitchedRoof({size.x, span}, top, 4.f, palette::kSteel, color)
                     .Repeat(spans, kForward * span)
                     .Move(kForward * ((span - size.y) / 2.f)));
  if (random.Chance(0.2f)) {
    Shape chimney = shapes::Cone({8.f, top, 8.f}, {8.f, 44.f, 8.f}, 2.2f, 1.4f).Paint(palette::kWhite);
    // The order counts: white goes over the red from 38 m up, which leaves a red band between 32 m
    // and 38 m.
    shed.Structure(
        chimney.PaintBeyond(kUp * 32.f, kUp, palette::kRed).PaintBeyond(kUp * 38.f, kUp, palette::kWhite));
  }
}

struct Style {
  int lotsAcross;
  void (*build)(Building&, float lot);
};

Style StyleOf(District district) {
  switch (district) {
    case District::Downtown: return {2, Tower};
    case District::BrickQuarter: return {6, Townhouse};
    case District::Seafront: return {3, Hotel};
    case District::Harbour: break;
  }
  return {2, Warehouse};
}

// Compares squares along the axes; edges that just meet do not count as touching.
bool TouchesAPlot(Vec3 centre, float lot) {
  return std::ranges::any_of(TheLayout().plots, [&](const Plot& plot) {
    const Vec3 away = glm::abs(centre - plot.pose.position);
    return std::max(away.x, away.z) < (Plot::kSize + lot) / 2.f;
  });
}

}  // namespace

void AddBuildings(Scenery& scenery) {
  // The fixed seed and one stream for all cells give the same city on each run; a change to one
  // building's draws alters the ones after it.
  RandomStream random(21);
  for (const Cell& cell : Cells()) {
    if (cell.use != LandUse::Buildings) continue;
    const Style style = StyleOf(cell.district);
    const float lot = Cell::kSize / static_cast<float>(style.lotsAcross);
    // Each side takes the lots from one corner up to the next.
    for (int side = 0; side < 4; ++side) {
      const Rotation turn = Euler(0.f, 90.f * static_cast<float>(side), 0.f);
      // One lot fewer than fit, since the next side starts at that corner. Six across gives 5 a
      // side, 20 in all, and leaves the middle of the cell empty; two across fills it with 4.
      for (int i = 0; i + 1 < style.lotsAcross; ++i) {
        // Starts at the corner and steps along x, on the edge towards -z; `turn` carries the lot
        // to the other sides and keeps its front outwards.
        const Vec3 centre = cell.centre + turn * AtHeight(Vec2(i, 0) * lot + (lot - Cell::kSize) / 2.f, 0.f);
        if (TouchesAPlot(centre, lot)) continue;
        Building building(scenery, random, {centre, turn});
        style.build(building, lot);
      }
    }
  }
}

}  // namespace ks::content::city
