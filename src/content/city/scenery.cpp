/*
 * Builds the city's fixed scenery as plain geometry and obstacle boxes, and supplies the shapes
 * and tests that place it. MakeScenery passes one Scenery through each chapter in turn, and each
 * appends to its shared shapes and lists. Flat paint and ground come from two lines of points:
 * Beside shifts a line sideways, Band fills the gap between two, and Patch and Ring are built on
 * these. IsKeptClear reads the layout alone, so it gives the same answer however much has been
 * added.
 */
#include "content/city/scenery.h"

#include <algorithm>

#include "content/modelling/shapes.h"

namespace ks::content::city {
namespace {

void AddRamps(Scenery& scenery) {
  for (const auto& [ramp, foot] : TheLayout().ramps) {
    (kPier.Contains(OnPlan(foot.position)) ? scenery.yard : scenery.details) += ramp.Model().Transform(foot);
    // The solid goes to `rideable` for each ramp, on the pier or off it; the test above only picks
    // which shape draws it.
    scenery.rideable += ramp.Solid().Transform(foot);
  }
}

}  // namespace

namespace {

// Only the turn about the vertical is kept, since a NavBlock is an upright box. Something that
// leans belongs in `barriers`.
NavBlock BoxAround(const Shape& shape, const Pose& pose) {
  const Bounds box{shape.Min(), shape.Max()};
  return {pose.TransformPoint(box.Center()), box.Size() * pose.scale, EulerAngles(pose.rotation).y};
}

}  // namespace

void Scenery::AddSolid(const Shape& shape, const Pose& pose) { solids.push_back(BoxAround(shape, pose)); }

void Scenery::AddViewBlock(const Shape& shape, const Pose& pose) {
  viewBlocks.push_back(BoxAround(shape, pose));
}

void Scenery::AddPost(Vec3 foot, float thickness) {
  constexpr float kHeight = 4.f;
  posts.push_back({foot + kUp * (kHeight / 2.f), {thickness, kHeight, thickness}});
}

void Scenery::Plant(Fixture fixture, Vec3 foot, RandomStream& random) {
  static constexpr Rgba kFoliage[] = {Rgba::Hex(0x5fa046), Rgba::Hex(0x78b04a), Rgba::Hex(0x4c9450),
                                      Rgba::Hex(0x93b848), Rgba::Hex(0x5fa046), Rgba::Hex(0xe2a63c)};
  // The stream is shared, so one more or one fewer draw here changes whatever is planted later. A
  // tree takes one pick more than a palm.
  const Pose pose{foot, Euler(0.f, random.Range(0.f, 360.f), 0.f), Vec3(random.Range(0.85f, 1.25f))};
  copies.push_back({fixture, pose, fixture == Fixture::Tree ? random.Pick(kFoliage) : kWhite});
  AddPost(foot, 0.4f);
}

Scenery MakeScenery() {
  Scenery scenery;
  // Growing these step by step would be a fifth of the city's loading time.
  scenery.details.faces.reserve(120'000);
  scenery.markings.faces.reserve(40'000);
  for (const auto add : {AddGround, AddFlyover, AddMarkings, AddRamps, AddBuildings, AddParks, AddHarbour,
                         AddLandmarks, AddStreetFurniture, AddStreetDressing})
    add(scenery);
  return scenery;
}

Shape Band(const Path& left, const Path& right, Rgba leftColor, Rgba rightColor) {
  Shape band;
  // Each step adds two triangles that share the diagonal a-c, so 21 points give 40. `right` must
  // have at least as many points as `left`; fewer than two points give an empty shape.
  for (size_t i = 1; i < left.size(); ++i) {
    const Shape::Vertex a{.position = left[i - 1], .color = leftColor};
    const Shape::Vertex c{.position = right[i], .color = rightColor};
    band.AddFace(a, {.position = left[i], .color = leftColor}, c);
    band.AddFace(a, c, {.position = right[i - 1], .color = rightColor});
  }
  return band;
}

Path Beside(const Path& line, float right, float up) {
  Path moved;
  // In a closed line the last point repeats the first, so the ends look past the duplicate. With
  // 21 points, both 0 and 20 take 19 and 1 as neighbours and move alike, which keeps the loop
  // shut. The line must not be empty.
  const bool isLoop = line.front() == line.back();
  const size_t last = line.size() - 1;
  for (size_t i = 0; i <= last; ++i) {
    const Vec3 before = line[i > 0 ? i - 1 : isLoop ? last - 1 : 0];
    const Vec3 after = line[i < last ? i + 1 : isLoop ? 1 : last];
    moved.push_back(line[i] + RightOf(after - before) * right + kUp * up);
  }
  return moved;
}

Shape Patch(Vec3 centre, Vec2 size, Rgba color) {
  const Path middle{centre - kForward * (size.y / 2.f), centre + kForward * (size.y / 2.f)};
  return Band(Beside(middle, -size.x / 2.f), Beside(middle, size.x / 2.f), color);
}

Shape Ring(Vec3 centre, float inner, float outer, Rgba color) {
  const auto round = [&](float radius) {
    Path ring = paths::RingY(outlines::Circle(1.f, 20), kZero);
    // Repeating the first point makes Beside's kind of closed line, and gives Band the last of the
    // 20 segments.
    ring.push_back(ring.front());
    for (Vec3& point : ring) point = centre + point * radius + kUp * kPaintLift;
    return ring;
  };
  return Band(round(inner), round(outer), color);
}

Path Carriageway(const Street& street) {
  // Needs a centre line of at least two points; exactly two leave an empty path.
  return {street.centreLine.begin() + 1, street.centreLine.end() - 1};
}

bool IsKeptClear(Vec3 position, float margin) {
  const auto onRun = [&](const PlacedRamp& placed) {
    const Vec3 local = placed.foot.InverseTransformPoint(position);
    // `margin` widens the run but doesn't lengthen it: a ramp 4 wide keeps 2.9 clear on each side,
    // from 15 behind its foot to 85 ahead.
    return std::abs(local.x) < placed.ramp.width / 2.f + 0.9f + margin && local.z > -15.f && local.z < 85.f;
  };
  const auto onPlot = [&](const Plot& plot) {
    const Vec3 away = glm::abs(position - plot.pose.position);
    return std::max(away.x, away.z) < Plot::kSize / 2.f + margin ||
           Distance(OnPlan(position), OnPlan(plot.Kerbside().position)) < Plot::kOfferRoom + margin;
  };
  return std::ranges::any_of(TheLayout().ramps, onRun) || std::ranges::any_of(TheLayout().plots, onPlot);
}

}  // namespace ks::content::city
