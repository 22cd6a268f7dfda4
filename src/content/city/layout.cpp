#include "content/city/layout.h"

#include <algorithm>
#include <functional>

#include "engine/core/assert.h"

namespace ks::content::city {
namespace {

constexpr int kRim = 4;  ///< The ring road's place on the grid, in junctions from the middle.
constexpr float kCurveStep = 8.f;
constexpr float kFlyoverHeight = 9.f;
constexpr float kFlyoverClimb = 0.36f;  ///< The share of its length that each slope takes.

/// A stretch of the ring road, from the end of the one before it.
struct RingLeg {
  Vec2i to;
  float swing = 0.f;  ///< Metres out to sea at its middle.
  StreetKind kind = StreetKind::Ring;
};
constexpr Vec2i kRingStart{0, 4};
constexpr RingLeg kRingLegs[] = {
    {{1, 4}},   {{3, 4}, 18.f},  {{4, 3}},        {{4, 2}},         {{4, -2}, 0.f, StreetKind::Flyover},
    {{4, -3}},  {{3, -4}},       {{2, -4}},       {{-2, -4}, 75.f}, {{-3, -4}},
    {{-4, -3}}, {{-4, -2}},      {{-4, 0}, 20.f}, {{-4, 2}, 20.f},  {{-4, 3}},
    {{-3, 4}},  {{-1, 4}, 18.f}, {{0, 4}}};

/// Quiet corners. Cars lock an unlit junction now and then, so all the others have lights.
constexpr Vec2i kUnlit[] = {{-3, 4}, {-4, 3}, {3, 4}, {4, 3}, {4, -3}, {3, -4}, {-3, -4}, {-4, -3}};

struct PlotSite {
  std::string_view name;
  Vec2i junction;
  Vec2i corner;
};
constexpr PlotSite kPlotSites[] = {
    {"garage", {1, -2}, {-1, -1}},     {"racing", {0, -2}, {1, 1}},     {"megaRamp", {3, -1}, {-1, 1}},
    {"stunt", {2, -2}, {1, 1}},        {"delivery", {-1, -1}, {-1, 1}}, {"jumpCrash", {-2, -2}, {1, -1}},
    {"timeChallenge", {0, 0}, {1, 1}}, {"spare1", {-3, 1}, {1, -1}},    {"spare2", {-1, 3}, {-1, -1}},
    {"spare3", {1, 2}, {1, 1}},        {"spare4", {3, 3}, {-1, -1}},    {"spare5", {-3, -1}, {-1, -1}},
    {"spare6", {2, -3}, {1, 1}}};

Vec3 PositionOf(Vec2i place) { return AtHeight(Vec2(place) * kPitch, 0.f); }

int FindJunction(const Layout& layout, Vec2i place) {
  const auto found = std::ranges::find(layout.junctions, PositionOf(place), &Junction::position);
  return found == layout.junctions.end() ? -1 : static_cast<int>(found - layout.junctions.begin());
}

int JunctionAt(Layout& layout, Vec2i place) {
  if (FindJunction(layout, place) < 0) layout.junctions.push_back({PositionOf(place), {}});
  return FindJunction(layout, place);
}

const Street& AddStreet(Layout& layout, Vec2i from, Vec2i to, StreetKind kind, Path between) {
  between.insert(between.begin(), PositionOf(from));
  between.push_back(PositionOf(to));
  const Street street{JunctionAt(layout, from), JunctionAt(layout, to), kind, std::move(between)};
  for (const int end : {street.from, street.to})
    layout.junctions[end].streets.push_back(static_cast<int>(layout.streets.size()));
  return layout.streets.emplace_back(street);
}

Path Sampled(float length, const std::function<Vec3(float)>& pointAt) {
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
  constexpr float kRadius = kPitch - kFrontage;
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
    return Lerp(ends[0], ends[1], t) - RightOf(ends[1] - ends[0]) * (leg.swing * Square(SinDeg(180.f * t))) +
           kUp * SmoothStep(0.f, rise, std::min(t, 1.f - t) / kFlyoverClimb);
  });
}

void AddRingRoad(Layout& layout) {
  Vec2i from = kRingStart;
  layout.ring = {PositionOf(from)};
  for (const RingLeg& leg : kRingLegs) {
    const Path line = AddStreet(layout, from, leg.to, leg.kind, CourseOf(from, leg)).centreLine;
    layout.ring.insert(layout.ring.end(), line.begin() + 1, line.end());
    if (leg.kind == StreetKind::Flyover) {
      layout.flyover = line;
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
      for (const Vec2i& to : {Vec2i(x + 1, z), Vec2i(x, z + 1)}) {
        const Vec2i from(x, z);
        const Vec2i outer = isInner(from) ? to : from;
        if (!isInner(from) && !isInner(to)) continue;
        if (!isInner(outer) && FindJunction(layout, outer) < 0) continue;
        const bool busy = layout.junctions[JunctionAt(layout, outer)].hasTraffic;
        AddStreet(layout, from, to, busy ? StreetKind::Town : StreetKind::Service, Straight(from, to));
      }
    }
  }
  for (Junction& junction : layout.junctions) junction.hasLights = junction.hasTraffic;
  for (const Vec2i& place : kUnlit) layout.junctions[FindJunction(layout, place)].hasLights = false;
}

void AddPlots(Layout& layout) {
  for (const PlotSite& site : kPlotSites) {
    const Vec3 offset = AtHeight(Vec2(site.corner) * (kFrontage + Plot::kSize / 2.f));
    layout.plots.push_back(
        {site.name, {PositionOf(site.junction) + offset, LookRotation(kRight * -Sign(offset.x))}});
  }
}

void AddRamps(Layout& layout) {
  // On a pavement that leads away from every other junction, so that one is in sight from all of them.
  constexpr float kFromJunction = 24.f;
  for (int z = 1 - kRim; z < kRim; ++z) {
    for (int x = 1 - kRim; x < kRim; ++x) {
      if ((x + z) % 2 != 0) continue;
      Rotation heading = Euler(0.f, 90.f * static_cast<float>((x + 2 * z + 16) % 4), 0.f);
      const Vec3 beyond = PositionOf({x, z}) + heading * kForward * kPitch;
      if (std::max(std::abs(beyond.x), std::abs(beyond.z)) > kRingReach - 1.f)
        heading *= Euler(0.f, 180.f, 0.f);
      layout.ramps.push_back(
          {{.width = 4.f, .angle = 12.5f, .straight = 2.f},
           {PositionOf({x, z}) + heading * Vec3(11.f, kKerbHeight, kFromJunction), heading}});
    }
  }
  const auto inYard = [&](Ramp ramp, Vec2 foot, float yaw) {
    layout.ramps.push_back({ramp, {AtHeight(foot), Euler(0.f, yaw, 0.f)}});
  };
  inYard({.width = 10.f, .angle = 20.f, .straight = 6.f}, {600.f, -70.f}, 180.f);
  inYard({.width = 8.f, .angle = 15.f}, {565.f, -190.f}, 0.f);
  inYard({.width = 8.f, .angle = 17.5f, .straight = 4.f}, {640.f, -200.f}, 0.f);
  inYard({.width = 8.f, .angle = 12.5f}, {520.f, -40.f}, 90.f);
}

Layout Describe() {
  Layout layout;
  for (const auto add : {AddRingRoad, AddTownStreets, AddPlots, AddRamps}) add(layout);
  // Between the lanes, where a first burst of throttle meets no queue at the lights.
  layout.playerSpot = {{0.f, 0.f, -315.f}};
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
  static const Layout kLayout = Describe();
  return kLayout;
}

float LengthOf(const Path& line) {
  float length = 0.f;
  for (size_t i = 1; i < line.size(); ++i) length += Distance(line[i - 1], line[i]);
  return length;
}

Pose PoseAlong(const Path& line, float distance, float right) {
  size_t i = 1;
  for (; i + 1 < line.size() && distance > Distance(line[i - 1], line[i]); ++i)
    distance -= Distance(line[i - 1], line[i]);
  const Vec3 stretch = line[i] - line[i - 1];
  return {Lerp(line[i - 1], line[i], distance / Length(stretch)) + RightOf(stretch) * right,
          LookRotation(stretch)};
}

}  // namespace ks::content::city
