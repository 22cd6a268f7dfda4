/*
 * Builds the route of a time challenge from a graph of map points. CreatePartFromPosition draws a
 * start from a ring around the given position, lets RouteSearch look for a path, and tries again
 * with wider limits until the path has the wanted number of points. The remaining methods restore
 * node references by index, edit links and scale the bonus time by level.
 */
#include "world/missions/time_challenge/map_point_container.h"

#include <algorithm>
#include "world/missions/time_challenge/route_search.h"

namespace ks::world {

namespace {

constexpr int kMaxAttempts = 40;
constexpr float kRingGrowth = 20.f;  // Metres for each level.
constexpr float kHeightGrowth = 5.f;

using PointConnector = MapPointContainer::PointConnector;

// Removes one link at most, and does nothing when the target is not linked.
void RemoveFirstLink(std::vector<PointConnector>& links, Ref<Node> target) {
  const auto found = std::ranges::find(links, target, &PointConnector::target);
  if (found != links.end()) links.erase(found);
}

}  // namespace

std::string PointConnector::ToString() const {
  return fmt::format("{} -> {} : {}", point->Name(), target->Name(), ToText(distance));
}

// Gives null when the filter accepts no link; on equal distances the earlier link wins. The
// pointer leads into connectors, so it must not be kept across changes to that list.
const PointConnector* MapPointContainer::PointData::GetMinDistanceConnector(
    const std::function<bool(const PointConnector&)>& filter) const {
  const PointConnector* shortest = nullptr;
  for (const PointConnector& link : connectors) {
    if (filter(link) && (!shortest || link.distance < shortest->distance)) shortest = &link;
  }
  return shortest;
}

void MapPointContainer::CreatePartFromPosition(Vec3 startPosition, int level, int rootLevel) {
  // One more point for every two root levels: with minPoint 4, root level 5 asks for 4 + 2 = 6, as
  // far as maxPoint allows.
  const int numberOfPoints = std::min(minPoint + FloorToInt(static_cast<float>(rootLevel) * 0.5f), maxPoint);
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    // Each retry counts as one level more, which widens the ring, raises the height limit and
    // lengthens the route.
    const float effort = static_cast<float>(level) + static_cast<float>(attempt);
    const std::vector<const PointData*> candidates = StartCandidates(startPosition, effort);
    if (candidates.empty()) {
      // An empty ring is worth retrying only while its outer edge is below maxLevelDistance.
      if (StartRing(effort).y >= maxLevelDistance) break;
      continue;
    }
    const PointData& start = *Random().Pick(candidates);
    // If this attempt fails, the next ring is centred on the start just tried, not on the caller's
    // position.
    startPosition = start.Position();
    // With distances from 100 to 1100 and maxLevel 10, an effort of 3 asks for 400.
    const float length = Lerp(minLevelDistance, maxLevelDistance, effort / static_cast<float>(maxLevel));
    float realDistace = 0.f;
    pathPoints = FindPath(points, start, numberOfPoints, length, realDistace);
    // Only a route with the full number of points is accepted.
    if (std::ssize(pathPoints) == numberOfPoints) return;
  }
  // Drops the last partial route, so an empty pathPoints tells the caller that no route was found.
  pathPoints.clear();
}

Vec2 MapPointContainer::StartRing(float level) const {
  const float spread = kRingGrowth * (level + 1.f);
  // With range 50, level 1 gives a spread of 40 and a ring from 40 to 90. At level 3 the spread is
  // 80, so the inner edge stops at 50 and the outer one reaches 130, unless maxStartPointDistace
  // is lower.
  return {Clamp(spread, 0.f, range), std::min(range + spread, maxStartPointDistace)};
}

std::vector<const MapPointContainer::PointData*> MapPointContainer::StartCandidates(Vec3 position,
                                                                                    float level) const {
  const Vec2 ring = StartRing(level);
  std::vector<const PointData*> candidates;
  for (const PointData& point : points) {
    const float distance = Distance(point.Position(), position);
    // The height limit rises with the level: at level 0 only points at height 0 or below qualify,
    // at level 2 those up to 10.
    const bool isLowEnough = point.Position().y <= kHeightGrowth * level;
    if (distance >= ring.x && distance < ring.y && isLowEnough && !point.skipStartPoint)
      candidates.push_back(&point);
  }
  return candidates;
}

MapPointContainer::Route MapPointContainer::FindPath(const std::vector<PointData>& pointDatas,
                                                     const PointData& start, int numberOfPoints,
                                                     float distance, float& realDistace) {
  RouteSearch search(pointDatas, numberOfPoints, distance, isLogDebug);
  Route route = search.From(start);
  // Besides returning the route, each search overwrites pointConnectors, so they describe the
  // latest attempt.
  pointConnectors = search.Links();
  realDistace = search.Length();
  return route;
}

MapPointContainer::Route& MapPointContainer::FillPoints(Route& lastPathPoints) const {
  for (PointData& stop : lastPathPoints) {
    // Indices are the lasting reference here, so points must still have the order in which the
    // route was made. An index out of range throws from at(). The route is changed in place and
    // returned.
    stop.point = points.at(stop.index).point;
    for (PointConnector& link : stop.connectors) {
      link.point = stop.point;
      link.target = points.at(link.targetIndex).point;
    }
  }
  return lastPathPoints;
}

void MapPointContainer::ChangeRandomListItem(std::vector<PointConnector>& list) {
  // Brings a random entry to the front. The pick may be the front itself, which leaves the order
  // unchanged.
  if (list.size() >= 2) std::swap(list.front(), Random().Pick(list));
}

float MapPointContainer::GetBonusTimeRateByLevel(int level) const {
  // Both values are cast first, since integer division would give 0 for every level below
  // maxLevel.
  return bonusTimeRateByLevel.Evaluate(static_cast<float>(level) / static_cast<float>(maxLevel));
}

// Links one way only, from p1 to p2; a two-way link takes a second call with the points swapped.
// Linking a point to itself or repeating a link does nothing.
void MapPointContainer::ConnnectPoints(PointData& p1, const PointData& p2) {
  if (p1.point == p2.point || std::ranges::count(p1.connectors, p2.point, &PointConnector::target) > 0)
    return;
  p1.connectors.push_back({.point = p1.point, .target = p2.point, .targetIndex = p2.index});
  Log::Info("ConnnectPoints connect {} -> {}", p1.point->Name(), p2.point->Name());
}

// Unlike ConnnectPoints, this works in both directions, and a direction that is not linked is left
// as it is.
void MapPointContainer::DisconnnectPoints(PointData& p1, PointData& p2) {
  RemoveFirstLink(p1.connectors, p2.point);
  RemoveFirstLink(p2.connectors, p1.point);
}

}  // namespace ks::world
