#include "content/city/layout.h"
#include "content/city/streets.h"
#include "world/traffic/waypoints_container.h"

namespace ks::content::city {
namespace {

constexpr float kSetBack = 12.f;  ///< From a junction's centre to the ends of its segments.
/// Both are over 20 m, which puts a spawn point between any two waypoints.
constexpr float kStraightSpacing = 32.f;
constexpr float kCurvedSpacing = 20.5f;

void AddSegment(Node& parent, const Street& street) {
  Node& segment = parent.AddChild("Street");
  const float length = LengthOf(street.centreLine) - 2.f * kSetBack;
  const int steps =
      FloorToInt((length + 0.01f) / (street.kind == StreetKind::Town ? kStraightSpacing : kCurvedSpacing));
  for (int i = 0; i <= steps; ++i)
    segment.AddChild("Waypoint", PoseAlong(street.centreLine, kSetBack + length * Fraction(i, steps)));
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
