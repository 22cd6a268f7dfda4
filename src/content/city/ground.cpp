// Roads, kerbs, pavements, the land behind them and the shore.
#include <algorithm>

#include "content/city/blocks.h"
#include "content/city/scenery.h"
#include "content/modelling/shapes.h"

namespace ks::content::city {
namespace {

constexpr float kVergeWidth = 12.f;
constexpr float kFoamLevel = kSeaLevel + 0.4f;  ///< Far enough above the sea not to flicker from the air.
constexpr float kSeaBed = kSeaLevel - 3.f;

// Repeats the first point at the end, so that a band along the line also covers the last side. The
// line must not be empty.
Path Closed(Path line) {
  line.push_back(line.front());
  return line;
}

Rgba PavementColor(District district) {
  switch (district) {
    case District::Downtown: return Rgba::Hex(0xc4c5c8);
    case District::BrickQuarter: return Rgba::Hex(0xc9ab92);
    case District::Seafront: return Rgba::Hex(0xe6d2b8);
    case District::Harbour: break;
  }
  return palette::kConcrete.Shaded(0.92f);
}

Rgba LawnColor(Vec3 position) {
  return Lerp(palette::kGrass.Shaded(0.88f), Rgba::Hex(0x97b955),
              Noise(position.x * 0.03f, position.z * 0.03f));
}

/// Darker in the gutters, and where tyres have polished the lanes.
void AddCarriageway(Scenery& scenery, const Street& street) {
  // Each pair is an offset from the centre line and a shade. Five pairs make four strips, and
  // neighbours share both the edge and its shade, so the colour runs across the road without a
  // step.
  constexpr std::pair<float, float> kShades[] = {
      {-kKerbTop, 1.04f}, {-kLaneOffset, 0.9f}, {0.f, 1.08f}, {kLaneOffset, 0.9f}, {kKerbTop, 1.04f}};
  const Path line = Carriageway(street);
  for (size_t i = 1; i < std::size(kShades); ++i) {
    scenery.terrain += Band(Beside(line, kShades[i - 1].first), Beside(line, kShades[i].first),
                            kTarmac.Shaded(kShades[i - 1].second), kTarmac.Shaded(kShades[i].second));
  }
}

void AddRoads(Scenery& scenery) {
  for (const Street& street : TheLayout().streets) {
    AddCarriageway(scenery, street);
    const Path line = Carriageway(street);
    // One strip from kerb to kerb is enough to ride on; the four strips above exist for their
    // colours.
    scenery.rideable += Band(Beside(line, -kKerbTop), Beside(line, kKerbTop), kWhite);
  }
  for (const Junction& junction : TheLayout().junctions) {
    const Shape square = Patch(junction.position, Vec2(2.f * kFrontage), kTarmac.Shaded(0.96f));
    scenery.terrain += square;
    scenery.rideable += square;
  }
}

void AddPavement(Scenery& scenery, const Block& block) {
  const Path top = Closed(block.Edge(kKerbTop, kKerbHeight));
  const Shape kerb =
      Band(Closed(block.Edge(kRoadHalfWidth, 0.f)), top, palette::kConcrete.Shaded(0.72f), palette::kWhite);
  // A coast block is recognised first, so `FirstCell` is asked of inland blocks only.
  const Rgba color = PavementColor(block.isCoast ? District::Seafront : block.FirstCell().district);
  const Shape pavement = Band(top, Closed(block.Edge(kFrontage, kKerbHeight)), color, color.Shaded(0.88f));
  scenery.terrain += kerb;
  scenery.paving += pavement;
  scenery.rideable += kerb + pavement;
}

void AddInterior(Scenery& scenery, const Block& block) {
  Outline outline;
  for (const Vec3& point : block.Edge(kFrontage, 0.f)) {
    // Points closer than 0.01 on the plan count as one. Each is compared with all those kept, not
    // just the one before, so a last point that repeats the first is dropped too, and the floor
    // gets no sides without length.
    const auto isSame = [&](Vec2 other) { return Distance(other, OnPlan(point)) < 0.01f; };
    if (std::ranges::none_of(outline, isSame)) outline.push_back(OnPlan(point));
  }
  Shape land = shapes::Floor(outline, kKerbHeight);
  scenery.rideable += land;
  const Cell cell = block.FirstCell();
  if (cell.use == LandUse::Park)
    scenery.terrain += land.Paint(LawnColor);
  else
    scenery.paving +=
        land.Paint(PavementColor(cell.district).Shaded(cell.use == LandUse::Square ? 1.05f : 0.86f));
}

/// A verge, a beach that is widest in the south, and shallows. `pavement` has the sea on its right.
void AddShore(Scenery& scenery, const Path& pavement) {
  // Half the pavement's points will do, if the verge starts a little way underneath it.
  Path inland;
  const Path tucked = Beside(pavement, -0.6f, -0.03f);
  // Takes points 0, 2, 4 and so on but leaves the last to the next line, so that it is added
  // exactly once for odd and even counts alike: five points give 0, 2, 4 and six give 0, 2, 4, 5.
  for (size_t i = 0; i + 1 < tucked.size(); i += 2) inland.push_back(tucked[i]);
  inland.push_back(tucked.back());
  // The same line one step towards the sea. The difference between the two gives each point its
  // own outward direction, which `contour` stretches.
  const Path seaward = Beside(inland, 1.f);
  const auto contour = [&](float metres, float beaches, float y) {
    Path line;
    for (size_t i = 0; i < inland.size(); ++i) {
      const Vec3 at = inland[i];
      // The southern part adds nothing at z = -300, 15 at z = -400 and 30 at z = -500.
      const float beach =
          16.f + 16.f * Noise(at.x * 0.012f, at.z * 0.012f) + SmoothStep(0.f, 30.f, (-at.z - 300.f) / 200.f);
      line.push_back(Flat(at + (seaward[i] - at) * (metres + beaches * beach)) + kUp * y);
    }
    return line;
  };
  // Each contour lies a fixed distance out plus a share of the beach's width there. Where the
  // beach is 20 wide, the verge ends at 12, dry sand at 26, the waterline is at 32, the surf ends
  // at 34.5 and the shallows at 39.
  const Path verge = contour(kVergeWidth, 0.f, kKerbHeight);
  const Path dry = contour(kVergeWidth, 0.7f, -0.8f);
  const Path waterline = contour(kVergeWidth, 1.f, kFoamLevel);
  const Path surf = contour(kVergeWidth + 2.5f, 1.f, kFoamLevel);
  const Path shallows = contour(kVergeWidth + 7.f, 1.f, kFoamLevel);

  Shape land = Band(inland, verge, kWhite).Paint(LawnColor);
  // The two strips of sand are joined before smoothing, so the light runs evenly over the edge
  // between them, while the edge with the lawn stays sharp.
  land += Band(verge, dry, palette::kSand)
              .Add(Band(dry, waterline, palette::kSand, palette::kSand.Shaded(0.8f)))
              .Smooth();
  // Wheels get the land and then a slope from the waterline down to the sea bed, where the eye
  // gets flat foam and shallows.
  scenery.rideable += land + Band(waterline, contour(kVergeWidth + 12.f, 1.f, kSeaBed), kWhite);
  const Rgba lagoon = Rgba::Hex(0x5fd0c8);
  scenery.terrain +=
      land + Band(waterline, surf, kWhite, palette::kWhite) + Band(surf, shallows, palette::kWhite, lagoon);
  scenery.terrain +=
      Band(shallows, contour(kVergeWidth + 30.f, 1.f, kFoamLevel), lagoon, Rgba::Hex(0x2c8cb4));
}

/// The back of the coast's pavement, from the pier's north side round the island to its south side.
Path CoastLine(const Block& coast) {
  Path line = coast.Edge(kFrontage, kKerbHeight);
  const auto isOnPier = [](Vec3 point) { return point.x > 0.f && std::abs(point.z) < kPier.Max().y - 1.f; };
  // Moves the pier's points to the front, so that erasing them leaves one unbroken line that
  // starts and ends beside the pier. Without this, a gap in the middle of the list would be
  // bridged by a strip across the pier. If no point is on the pier, the line stays as it was.
  std::ranges::rotate(line, std::ranges::find_if(line, isOnPier));
  std::erase_if(line, isOnPier);
  return line;
}

void AddPier(Scenery& scenery) {
  const float divide = kStuntYard.Max().y;
  const auto part = [](float south, float north, Rgba color) {
    return Patch(AtHeight({kPier.Center().x, (south + north) / 2.f}), {kPier.width, north - south}, color);
  };
  const Shape yard = part(kPier.y, divide, kTarmac.Shaded(1.1f));
  const Shape terminal = part(divide, kPier.Max().y, palette::kConcrete.Shaded(0.9f));
  scenery.terrain += yard;
  scenery.paving += terminal;
  scenery.rideable += yard + terminal;
  // The block loses its top, because the yard and the terminal already cover it.
  scenery.structures += shapes::Block(AtHeight(kPier.Min(), kSeaBed), AtHeight(kPier.Max()))
                            .Remove([](Vec3, Vec3 normal) { return normal.y > 0.5f; })
                            .Paint(palette::kConcrete)
                            .DarkenFeet(5.f, 0.7f);
}

}  // namespace

void AddGround(Scenery& scenery) {
  AddRoads(scenery);
  for (const Block& block : Blocks()) {
    AddPavement(scenery, block);
    // The coast has no interior: behind its pavement come the verge and the beach.
    block.isCoast ? AddShore(scenery, CoastLine(block)) : AddInterior(scenery, block);
  }
  AddPier(scenery);
}

}  // namespace ks::content::city
