/*
 * Turns the plan in the JSON file into the one `Layout` that TheLayout() hands out. Streets go in
 * first and create the junctions at their ends as needed; lights, plots and ramps then follow on
 * the same grid. The ring road has to be laid before the town streets, which look up where it left
 * junctions and which of those have traffic. Junctions and streets refer to each other by index,
 * so both lists may only grow while the layout is built.
 */
#include "content/city/layout.h"

#include <algorithm>
#include <functional>

#include "engine/core/assert.h"
#include "engine/core/assets.h"

namespace ks::content::city {
namespace {

constexpr int kRim = 4;  ///< The ring road's place on the grid, in junctions from the middle.
constexpr float kCurveStep = 8.f;
constexpr float kFlyoverHeight = 9.f;
// Below a half, so that a level deck is left between the slopes: 1 - 2 * 0.36 = 0.28 of the
// length.
constexpr float kFlyoverClimb = 0.36f;  ///< The share of its length that each slope takes.

/// A stretch of the ring road, from the end of the one before it.
struct RingLeg {
  Vec2i to;
  float swing = 0.f;  ///< Metres out to sea at its middle.
  StreetKind kind = StreetKind::Ring;
};

/// A place on the grid, in junctions from the middle.
Vec2i PlaceOf(const Json& json) { return Vec2i(json.AsVec2()); }

RingLeg ReadLeg(const Json& json) {
  json.AllowOnly({"to", "swing", "flyover"});
  return {PlaceOf(json["to"]), json.Get("swing", 0.f),
          json.Get("flyover", false) ? StreetKind::Flyover : StreetKind::Ring};
}

// Linear in the place, so it also turns the difference of two places into a direction.
Vec3 PositionOf(Vec2i place) { return AtHeight(Vec2(place) * kPitch, 0.f); }

int FindJunction(const Layout& layout, Vec2i place) {
  // Comparing floats exactly works here because every junction's position comes from PositionOf()
  // on whole numbers.
  const auto found = std::ranges::find(layout.junctions, PositionOf(place), &Junction::position);
  return found == layout.junctions.end() ? -1 : static_cast<int>(found - layout.junctions.begin());
}

// Finds the junction or adds it. Its index stays good as more are added; a reference into the list
// may not.
int JunctionAt(Layout& layout, Vec2i place) {
  if (FindJunction(layout, place) < 0) layout.junctions.push_back({PositionOf(place), {}});
  return FindJunction(layout, place);
}

// `between` is the course without its ends, and the two centres are put round it. The returned
// reference holds only until the next street is added.
const Street& AddStreet(Layout& layout, Vec2i from, Vec2i to, StreetKind kind, Path between) {
  between.insert(between.begin(), PositionOf(from));
  between.push_back(PositionOf(to));
  const Street street{JunctionAt(layout, from), JunctionAt(layout, to), kind, std::move(between)};
  // The street is not in the list yet, so the list's size is the index it is about to get.
  for (const int end : {street.from, street.to})
    layout.junctions[end].streets.push_back(static_cast<int>(layout.streets.size()));
  return layout.streets.emplace_back(street);
}

Path Sampled(float length, const std::function<Vec3(float)>& pointAt) {
  // Rounded up, so that no step covers more than 8 m of `length`: 92 m gives 12 steps and 13
  // points. The length must be above zero, or there is no step to divide by.
  const int steps = CeilToInt(length / kCurveStep);
  Path points;
  for (int i = 0; i <= steps; ++i) points.push_back(pointAt(Fraction(i, steps)));
  return points;
}

Path Straight(Vec2i from, Vec2i to) {
  const Vec3 margin = Direction(PositionOf(to - from)) * kFrontage;
  return {PositionOf(from) + margin, PositionOf(to) - margin};
}

/// A quarter turn to the right.
Path Bend(Vec2i from, Vec2i to) {
  // Fits a leg that goes one junction across and one along. The arc begins 14 m out from the first
  // centre and ends 14 m short of the second, which leaves 120 - 14 = 106 m.
  constexpr float kRadius = kPitch - kFrontage;
  // The leg is a diagonal, and the road sets off 45 degrees to the left of it: a leg of (1, -1)
  // leaves due east and arrives heading south.
  const Vec3 ahead = Euler(0.f, -45.f, 0.f) * Direction(PositionOf(to - from));
  return Sampled(kRadius * kPi / 2.f, [&](float t) {
    const Vec2 turn = OnCircle(90.f * t) * kRadius;
    return PositionOf(from) + ahead * (kFrontage + turn.y) + RightOf(ahead) * (kRadius - turn.x);
  });
}

Path CourseOf(Vec2i from, const RingLeg& leg) {
  if (from.x != leg.to.x && from.y != leg.to.y) return Bend(from, leg.to);
  const Path ends = Straight(from, leg.to);
  if (leg.kind == StreetKind::Ring && leg.swing == 0.f) return ends;
  const float rise = leg.kind == StreetKind::Flyover ? kFlyoverHeight : 0.f;
  return Sampled(Distance(ends[0], ends[1]), [&](float t) {
    // The squared sine is flat at both ends, so the road joins its straight stretches without a
    // kink. Left is out to sea, as the ring runs clockwise. Taking the nearer end mirrors the
    // climb: at t = 0.18 the deck is halfway up, at 4.5 m, and so it is at 0.82.
    return Lerp(ends[0], ends[1], t) - RightOf(ends[1] - ends[0]) * (leg.swing * Square(SinDeg(180.f * t))) +
           kUp * SmoothStep(0.f, rise, std::min(t, 1.f - t) / kFlyoverClimb);
  });
}

void AddRingRoad(Layout& layout, const Json& ring) {
  Vec2i from = PlaceOf(ring["start"]);
  layout.ring = {PositionOf(from)};
  for (const Json& entry : ring["legs"].Items()) {
    const RingLeg leg = ReadLeg(entry);
    // A copy, because the AddStreet() calls below may move the street it comes from.
    const Path line = AddStreet(layout, from, leg.to, leg.kind, CourseOf(from, leg)).centreLine;
    // Each leg starts where the last one ended, so its first point is skipped.
    layout.ring.insert(layout.ring.end(), line.begin() + 1, line.end());
    if (leg.kind == StreetKind::Flyover) {
      layout.flyover = line;
      // Lays the road beneath, one junction southward at a time, so a flyover must run due south
      // for this to arrive. The junctions passed lose their traffic; the last, where the deck
      // comes down, keeps it.
      for (Vec2i at = from; at != leg.to; --at.y) {
        const Vec2i next = at - Vec2i(0, 1);
        AddStreet(layout, at, next, StreetKind::Service, Straight(at, next));
        layout.junctions[JunctionAt(layout, next)].hasTraffic = next == leg.to;
      }
    }
    from = leg.to;
  }
}

/// Joins each inner junction to its neighbours, and to the ring road where that has a junction.
void AddTownStreets(Layout& layout) {
  const auto isInner = [](Vec2i place) { return std::abs(place.x) < kRim && std::abs(place.y) < kRim; };
  for (int z = -kRim; z < kRim; ++z) {
    for (int x = -kRim; x < kRim; ++x) {
      // Looking only east and north meets each pair of neighbours once.
      for (const Vec2i& to : {Vec2i(x + 1, z), Vec2i(x, z + 1)}) {
        const Vec2i from(x, z);
        const Vec2i outer = isInner(from) ? to : from;
        if (!isInner(from) && !isInner(to)) continue;
        // On the rim only the ring road makes junctions, so a street that would end between two of
        // them is left out.
        if (!isInner(outer) && FindJunction(layout, outer) < 0) continue;
        const bool busy = layout.junctions[JunctionAt(layout, outer)].hasTraffic;
        AddStreet(layout, from, to, busy ? StreetKind::Town : StreetKind::Service, Straight(from, to));
      }
    }
  }
}

/// Cars lock an unlit junction now and then, until one gives up after 50 s: every junction with traffic has
/// lights, but for those that the plan names.
void AddLights(Layout& layout, const Json& unlit) {
  for (Junction& junction : layout.junctions) junction.hasLights = junction.hasTraffic;
  for (const Json& place : unlit.Items()) {
    const int junction = FindJunction(layout, PlaceOf(place));
    if (junction < 0) place.Fail("no junction lies here");
    layout.junctions[junction].hasLights = false;
  }
}

void AddPlots(Layout& layout, const Json& sites) {
  for (const Json& site : sites.Members()) {
    // Half a plot beyond the pavement's back, 14 + 15 = 29 m each way: a corner of (1, -1) lies at
    // (29, -29) from the junction and faces west.
    const Vec3 offset = AtHeight(site["corner"].AsVec2() * (kFrontage + Plot::kSize / 2.f));
    layout.plots.push_back(
        {site.Key(),
         {PositionOf(PlaceOf(site["junction"])) + offset, LookRotation(kRight * -Sign(offset.x))}});
  }
}

void AddStreetRamps(Layout& layout) {
  // On a pavement that leads away from every other junction, so that one is in sight from all of them.
  constexpr float kFromJunction = 24.f;
  for (int z = 1 - kRim; z < kRim; ++z) {
    for (int x = 1 - kRim; x < kRim; ++x) {
      if ((x + z) % 2 != 0) continue;
      // The 16 keeps the sum positive, as x + 2 * z goes down to -9 and a negative remainder would
      // follow.
      Rotation heading = Euler(0.f, 90.f * static_cast<float>((x + 2 * z + 16) % 4), 0.f);
      const Vec3 beyond = PositionOf({x, z}) + heading * kForward * kPitch;
      // A ramp that would lead out to the ring is turned round. From (3, 1) the heading is east
      // and `beyond.x` is 480, so it faces west instead. The metre of slack absorbs rounding in
      // the rotation.
      if (std::max(std::abs(beyond.x), std::abs(beyond.z)) > kRingReach - 1.f)
        heading *= Euler(0.f, 180.f, 0.f);
      layout.ramps.push_back(
          {{.width = 4.f, .angle = 12.5f, .straight = 2.f},
           {PositionOf({x, z}) + heading * Vec3(11.f, kKerbHeight, kFromJunction), heading}});
    }
  }
}

void AddYardRamps(Layout& layout, const Json& ramps) {
  for (const Json& ramp : ramps.Items()) {
    layout.ramps.push_back({{ramp["width"].AsFloat(), ramp["angle"].AsFloat(), ramp["straight"].AsFloat()},
                            {AtHeight(ramp["foot"].AsVec2()), Euler(0.f, ramp["yaw"].AsFloat(), 0.f)}});
  }
}

Layout ReadLayout(const Json& plan) {
  Layout layout;
  AddRingRoad(layout, plan["ring"]);
  AddTownStreets(layout);
  AddLights(layout, plan["unlit"]);
  AddPlots(layout, plan["plots"]);
  AddStreetRamps(layout);
  AddYardRamps(layout, plan["yardRamps"]);
  layout.playerSpot = {plan["playerSpot"].AsVec3()};
  return layout;
}

}  // namespace

const Plot& Layout::PlotNamed(std::string_view name) const {
  const auto found = std::ranges::find(plots, name, &Plot::name);
  KS_ASSERT(found != plots.end());
  return *found;
}

int Layout::NearestJunction(Vec3 position) const {
  const auto distance = [&](const Junction& junction) { return Distance(junction.position, position); };
  return static_cast<int>(std::ranges::min_element(junctions, {}, distance) - junctions.begin());
}

const Layout& TheLayout() {
  static const Layout kLayout = Assets::RequireJson("data/city.json", ReadLayout);
  return kLayout;
}

float LengthOf(const Path& line) {
  float length = 0.f;
  for (size_t i = 1; i < line.size(); ++i) length += Distance(line[i - 1], line[i]);
  return length;
}

// Uses up `distance` stretch by stretch, and what is left places the point on the one it stops in.
// With stretches of 14, 92 and 14 m, a distance of 20 lands 6 m into the second. The line needs
// two points or more, and the stretch reached must have a length.
Pose PoseAlong(const Path& line, float distance, float right) {
  size_t i = 1;
  for (; i + 1 < line.size() && distance > Distance(line[i - 1], line[i]); ++i)
    distance -= Distance(line[i - 1], line[i]);
  const Vec3 stretch = line[i] - line[i - 1];
  return {Lerp(line[i - 1], line[i], distance / Length(stretch)) + RightOf(stretch) * right,
          LookRotation(stretch)};
}

}  // namespace ks::content::city
