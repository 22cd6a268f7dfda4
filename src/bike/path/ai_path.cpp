/*
 * Samples a spline into world-space waypoints and finds points on it by distance or by nearness.
 * CalculateWayPoint measures pathLength first, and GetPoint and GetClosetPoint use that length to
 * convert between distance and spline fraction. Both evaluate the spline itself, not the stored
 * waypoints.
 */
#include "bike/path/ai_path.h"

namespace ks::bike {

void AIPath::CalculateWayPoint() {
  constexpr float kAsGoodAsTheEnd = 0.999f;
  if (spline.IsEmpty() || waypointDistance <= 0.f) return;
  UpdateLength();
  waypoints.clear();
  const int count = FloorToInt(pathLength / waypointDistance);
  const auto add = [this](int index, float fraction) {
    waypoints.push_back(InWorld(spline.Evaluate(fraction), waypointDistance * static_cast<float>(index)));
    waypoints.back().index = index;
  };
  float fraction = 0.f;
  for (int i = 0; i <= count; ++i) add(i, fraction = waypointDistance * static_cast<float>(i) / pathLength);
  // With a length of 100 and a spacing of 40, count is 2 and the samples lie at fractions 0, 0.4
  // and 0.8. As 0.8 falls short of the limit, the spline's end is added, so LastPoint lies there.
  if (fraction < kAsGoodAsTheEnd) add(count, 1.f);
  // InWorld leaves size at 0, so the widths are filled in once the list is complete.
  UpdateSize();
}

void AIPath::UpdateSize() {
  for (Waypoint& waypoint : waypoints) waypoint.size = size;
}

const AIPath::Waypoint& AIPath::LastPoint() const {
  KS_ASSERT(!waypoints.empty());
  return waypoints.back();
}

AIPath::Waypoint AIPath::GetPoint(float distance, float pointOffsetX) const {
  Waypoint point = InWorld(spline.Evaluate(pathLength > 0.f ? distance / pathLength : 0.f), distance);
  // The operands are in the reverse order of those in Waypoint::Right, which turns the result to
  // the left.
  point.position += pointOffsetX * Normalized(Cross(point.direction, point.normal));
  return point;
}

AIPath::Waypoint AIPath::GetClosetPoint(Vec3 position) const {
  // The spline lives in this node's space, so the world position is converted before the search.
  const Spline::Point nearest = spline.Nearest(GetNode().InverseTransformPoint(position));
  return InWorld(nearest, nearest.fraction * pathLength);
}

AIPath::Waypoint AIPath::InWorld(const Spline::Point& point, float distance) const {
  const Node& node = GetNode();
  return {FloorToInt(distance / waypointDistance), node.TransformPoint(point.position),
          node.TransformDirection(point.tangent), node.TransformDirection(point.up), distance};
}

}  // namespace ks::bike
