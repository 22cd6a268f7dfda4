/*
 * Tells what land lies where, in two ways. Grid cells come from the letters of `kMap`, which
 * `CellOf` decodes for the full list or for a position. Blocks come from the street layout
 * instead: `Blocks` follows the streets other than flyovers in both directions, takes the
 * rightmost turn at each junction, and so walks once round each piece of land.
 */
#include "content/city/blocks.h"

#include <algorithm>
#include <set>

namespace ks::content::city {
namespace {

constexpr int kCellsAcross = 8;
constexpr int kCornerSteps = 3;

/// North at the top. Capitals are built up: Downtown, Brick quarter, Seafront, Harbour. The rest is open: a
/// downtown or brick-quarter square, a park, a green in the brick quarter, containers.
constexpr std::string_view kMap[kCellsAcross] = {
    "gBBBDDHp",  //
    "BBBDDDHH",  //
    "BbBDDDHc",  //
    "BBDdDDHc",  //
    "BBBDDDHH",  //
    "BBBpSSHc",  //
    "SSSpSSSH",  //
    "pSppppSp",
};

Cell CellOf(int column, int row) {
  // Rows run south, so z falls as the row rises; the first cell lies half a pitch inside the
  // ring's north-west corner.
  const Vec3 centre = AtHeight(Vec2(column, -row) * kPitch + Vec2(-1.f, 1.f) * (kRingReach - kPitch / 2.f));
  switch (kMap[row][column]) {
    case 'D': return {centre, District::Downtown, LandUse::Buildings};
    case 'd': return {centre, District::Downtown, LandUse::Square};
    case 'B': return {centre, District::BrickQuarter, LandUse::Buildings};
    case 'b': return {centre, District::BrickQuarter, LandUse::Square};
    case 'g': return {centre, District::BrickQuarter, LandUse::Park};
    case 'H': return {centre, District::Harbour, LandUse::Buildings};
    case 'c': return {centre, District::Harbour, LandUse::Containers};
    case 'S': return {centre, District::Seafront, LandUse::Buildings};
    default: return {centre, District::Seafront, LandUse::Park};
  }
}

/// A street in one direction.
struct Way {
  int street;
  bool reversed;

  auto operator<=>(const Way&) const = default;
  const Street& Of() const { return TheLayout().streets[street]; }
  Path Line() const {
    Path line = Of().centreLine;
    if (reversed) std::ranges::reverse(line);
    return line;
  }
};

// Takes the largest angle clockwise from the heading: a right turn gives about 90, straight on 0
// and a left turn -90. Where no other street can be taken it returns `way` itself, which ends the
// walk in `Blocks`.
Way RightmostTurn(Way way) {
  const Path line = way.Line();
  const Vec3 heading = line.back() - line[line.size() - 2];
  const int junction = way.reversed ? way.Of().from : way.Of().to;
  Way best = way;
  float sharpest = -kInfinity;
  for (const int street : TheLayout().junctions[junction].streets) {
    const Way next{street, TheLayout().streets[street].to == junction};
    if (street == way.street || next.Of().kind == StreetKind::Flyover) continue;
    const float turn = SignedAngle(heading, next.Line()[1] - line.back(), kUp);
    if (turn > sharpest) std::tie(best, sharpest) = std::pair(next, turn);
  }
  return best;
}

}  // namespace

std::vector<Cell> Cells() {
  std::vector<Cell> cells;
  cells.reserve(static_cast<size_t>(kCellsAcross) * kCellsAcross);
  for (int i = 0; i < kCellsAcross * kCellsAcross; ++i)
    cells.push_back(CellOf(i % kCellsAcross, i / kCellsAcross));
  return cells;
}

Cell CellAt(Vec3 position) {
  const auto index = [](float metres) {
    // Positions beyond the grid get the nearest cell at its edge.
    return Clamp(FloorToInt((metres + kRingReach) / kPitch), 0, kCellsAcross - 1);
  };
  return CellOf(index(position.x), index(-position.z));
}

District DistrictAt(Vec3 position) { return CellAt(position).district; }

Path Block::Edge(float offset, float y) const {
  Path edge;
  for (size_t side = 0; side < sides.size(); ++side) {
    const Path& line = sides[side];
    const size_t last = line.size() - 2;
    // The two ends are left out, since they lie on the junctions; the line between its neighbours
    // gives a point its direction.
    for (size_t i = 1; i <= last; ++i) edge.push_back(line[i] + RightOf(line[i + 1] - line[i - 1]) * offset);

    const Vec3 ahead = Direction(line.back() - line[last]);
    const Vec3 right = RightOf(ahead);
    // A next side that does not go at least 1 m to the right runs straight on or turns left, and
    // gets no rounded corner.
    if (Dot(sides[(side + 1) % sides.size()][1] - line.back(), right) < 1.f) continue;
    for (int step = 1; step < kCornerSteps; ++step) {
      // Steps at 30 and 60 degrees. At an offset of `kFrontage` the radius is zero, yet the points
      // are still added, which keeps their number equal.
      const Vec2 turn = OnCircle(90.f * Fraction(step, kCornerSteps)) * (kFrontage - offset);
      edge.push_back(line[last] + right * (kFrontage - turn.x) + ahead * turn.y);
    }
  }
  for (Vec3& point : edge) point.y = y;
  return edge;
}

Cell Block::FirstCell() const { return CellAt(PoseAlong(sides[0], kPitch / 2.f, kPitch / 4.f).position); }

std::vector<Block> Blocks() {
  std::vector<Block> blocks;
  std::set<Way> walked;
  for (int i = 0; i < 2 * std::ssize(TheLayout().streets); ++i) {
    Way way{i / 2, i % 2 == 1};
    if (way.Of().kind == StreetKind::Flyover || walked.contains(way)) continue;
    Block& block = blocks.emplace_back();
    Outline corners;
    for (; walked.insert(way).second; way = RightmostTurn(way))
      corners.push_back(OnPlan(block.sides.emplace_back(way.Line()).front()));
    // Right turns run clockwise round enclosed land, which gives a negative area; the walk round
    // the outside comes out positive.
    block.isCoast = outlines::SignedArea(corners) > 0.f;
  }
  return blocks;
}

}  // namespace ks::content::city
