#include "content/city/layout.h"
#include "content/city/streets.h"
#include "world/traffic/waypoints_container.h"

namespace ks::content::city {
namespace {

constexpr float kSetBack = 12.f;  ///< From a junction's centre to the ends of its segments.
/// Just over the 20 m that put a spawn point between two waypoints, and just under.
constexpr float kSpawnStretch = 21.f;
constexpr float kQuietStretch = 19.f;

/// Metres along a segment. A street between two neighbouring junctions takes cars only at its ends: there
/// they are just out of sight round the corner, and soon cross the player's way.
std::vector<float> WaypointPlaces(float length) {
  std::vector<float> places;
  const auto spread = [&](float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) places.push_back(Lerp(from, to, Fraction(i, steps)));
  };
  if (length > kPitch) {
    spread(0.f, length, FloorToInt(length / kSpawnStretch));
    return places;
  }
  places.push_back(0.f);
  spread(kSpawnStretch, length - kSpawnStretch, CeilToInt((length - 2.f * kSpawnStretch) / kQuietStretch));
  places.push_back(length);
  return places;
}

void AddSegment(Node& parent, const Street& street) {
  Node& segment = parent.AddChild("Street");
  for (const float along : WaypointPlaces(LengthOf(street.centreLine) - 2.f * kSetBack))
    segment.AddChild("Waypoint", PoseAlong(street.centreLine, kSetBack + along));
  segment.Add<world::WaypointsContainer>().width = kLaneOffset;
}

}  // namespace

void AddLanes(Node& parent) {
  // The first cars are dealt out in this order.
  std::vector<Street> streets = TheLayout().streets;
  RandomStream(5).Shuffle(streets);
  for (const Street& street : streets) {
    if (street.HasTraffic()) AddSegment(parent, street);
  }
}

}  // namespace ks::content::city
