/*
 * Turns a segment's nodes into lanes, joins the end of a lane to the entries near it, and decides
 * which car may enter. Indices count along the side's own direction of travel, and `Waypoint`
 * translates them into the stored order. Joining needs the waypoints, the hand and the shared
 * `wpData` to be set, and starts from lists that `ResetWay` has emptied.
 */
#include "world/traffic/waypoints_container.h"

#include "world/traffic/traffic_car.h"

namespace ks::world {
namespace {

/// An entry nearer than this, in metres, continues a side; a further one lies across a junction.
constexpr float kContinuationDistance = 3.f;

}  // namespace

const Node* WaypointsContainer::Waypoint(int side, int idx) const {
  if (waypoints.empty()) return nullptr;
  const int last = GetTotalNodes() - 1;
  // With five nodes, index 0 on side 0 of a two-way segment is stored node 4, and index 7 comes
  // out as -3 and is held at 0.
  return waypoints[Clamp(IsReversed(side) ? last - idx : idx, 0, last)].Get();
}

Vec3 WaypointsContainer::Node(int side, int idx, float nodeSteerCarefully) const {
  const bool movedBack = !oneway && idx == 0 && nodeSteerCarefully > 0.f;
  return AvanceNode(side, idx, movedBack ? -nodeSteerCarefully : 0.f);
}

Vec3 WaypointsContainer::AvanceNode(int side, int idx, float mts) const {
  const engine::Node* waypoint = Waypoint(side, idx);
  if (!waypoint) return kZero;
  // With `widthToUse` 4, side 1 lies at +4 and side 0 at -4 across the road; a negative width
  // swaps them. A reversed side drives against the way its nodes face, so moving on along it means
  // a negative step.
  const float offset = IsSingleLane() ? 0.f : side == 1 ? widthToUse : -widthToUse;
  return waypoint->Position() + waypoint->TransformDirection({offset, 0.f, IsReversed(side) ? -mts : mts});
}

Rotation WaypointsContainer::NodeRotation(int side, int idx) const {
  const engine::Node* from = Waypoint(side, idx);
  const engine::Node* to = Waypoint(side, idx + 1);
  return from && to ? LookRotation(to->Position() - from->Position()) : kIdentity;
}

void WaypointsContainer::GetWaypoints() {
  std::vector<Ref<engine::Node>> found;
  GetNode().Visit(Search::IncludeInactive, [&](engine::Node& node) {
    if (&node != &GetNode()) found.emplace_back(node);
    return true;
  });
  // Fewer than two nodes make no lane, so the earlier list is kept.
  if (found.size() >= 2) waypoints = std::move(found);
}

// `Connect` only appends, and a side with a direct connection is not joined again, so both must be
// cleared before joining anew.
void WaypointsContainer::ResetWay() {
  nextWay0.clear();
  nextWay1.clear();
  nextWaySide0.clear();
  nextWaySide1.clear();
  directConnectSide = {};
}

void WaypointsContainer::InvertNodesDirection(int hand) {
  rightHand = hand;
  // Taken from the absolute `width`, so a second call with the same hand does not flip the lanes
  // back.
  widthToUse = hand == 0 ? std::abs(width) : -std::abs(width);
}

bool WaypointsContainer::TestDoNotConnectTo(const WaypointsContainer& segment) const {
  return std::ranges::any_of(doNotConnectTo, [&](const auto& excluded) { return excluded == &segment; });
}

bool WaypointsContainer::NeedsConnection(int side) const {
  return wpData && side == ListSide(side) && !directConnectSide[side];
}

bool WaypointsContainer::MayJoin(const RoadEntry& entry) const {
  // Either segment can refuse the other, and one-way, double-line and two-way roads join only
  // their own kind.
  return entry.tsActive && entry.tsParent != this && entry.tsOneway == oneway &&
         entry.tsOnewayDoubleLine == (oneway && doubleLine) && !TestDoNotConnectTo(*entry.tsParent) &&
         !entry.tsParent->TestDoNotConnectTo(*this);
}

// The two lists run in step, because `NextLane` reads the segment and its side from the same
// index.
void WaypointsContainer::Connect(int side, const RoadEntry& entry) {
  (side == 0 ? nextWay0 : nextWay1).push_back(entry.tsParent);
  (side == 0 ? nextWaySide0 : nextWaySide1).push_back(entry.tsSide);
}

void WaypointsContainer::NextWaysCloseOnly() {
  for (const int side : {0, 1}) {
    if (!NeedsConnection(side)) continue;
    const Vec3 end = Node(side, GetTotalNodes() - 1);
    // Takes the first match in table order, which need not be the nearest.
    const auto next = std::ranges::find_if(*wpData, [&](const RoadEntry& entry) {
      return Distance(entry.tf01, end) < kContinuationDistance && MayJoin(entry);
    });
    if (next == wpData->end()) continue;
    directConnectSide[side] = next->tsParent;
    Connect(side, *next);
  }
}

void WaypointsContainer::NextWays() {
  for (const int side : {0, 1}) {
    if (!NeedsConnection(side)) continue;
    const Vec3 end = Node(side, GetTotalNodes() - 1);
    for (const RoadEntry& entry : *wpData) {
      const float distance = Distance(entry.tf01, end);
      if (distance >= kContinuationDistance && distance < limitNodeDistance && MayJoin(entry))
        Connect(side, entry);
    }
  }
}

int WaypointsContainer::NextLaneCount(int side) const {
  return static_cast<int>((ListSide(side) == 0 ? nextWay0 : nextWay1).size());
}

WaypointsContainer::Lane WaypointsContainer::NextLane(int side, int index) const {
  if (ListSide(side) == 0) return {nextWay0.at(index), nextWaySide0.at(index)};
  return {nextWay1.at(index), nextWaySide1.at(index)};
}

bool WaypointsContainer::SetNodeZero(int side, Ref<WaypointsContainer> nodeWay, TrafficCar& nodeCar,
                                     bool force) {
  Reservation& entry = entries_.at(side);
  // A car that already holds the entry succeeds too, but without `force` its way is not updated.
  if (!entry.nodeZeroCar || force) entry = {nodeCar, nodeWay};
  return entry.nodeZeroCar == &nodeCar;
}

bool WaypointsContainer::UnSetNodeZero(int side, const TrafficCar& car, bool force) {
  Reservation& entry = entries_.at(side);
  if (entry.nodeZeroCar == &car || force) entry = {};
  return !entry.nodeZeroCar;
}

Ref<WaypointsContainer> WaypointsContainer::GetNodeZeroOldWay(int side) const {
  const Ref<TrafficCar> holder = GetNodeZeroCar(side);
  return holder ? holder->myOldWay : nullptr;
}

bool WaypointsContainer::BookNodeZero(TrafficCar& car) {
  const int side = car.sideAtual;
  if (SetNodeZero(side, car.myOldWay, car)) return true;
  // `SetNodeZero` fails only when another car holds the entry, so there is a holder here.
  const TrafficCar& holder = *GetNodeZeroCar(side);
  // A car that turns across traffic gives way until it has reached the middle of the junction.
  if (!car.nodeSteerCarefully && holder.Get_avanceNode() && car.GetBehind() != &holder.GetNode())
    return SetNodeZero(side, car.myOldWay, car, /*force=*/true);
  // A follower from the same side of the same segment may go in, though the booking stays with the
  // holder.
  return GetNodeZeroOldWay(side) == car.myOldWay && holder.myOldSideAtual == car.myOldSideAtual;
}

void WaypointsContainerHelper::UpdateWaypointRoadWidth() {
  for (const auto& child : GetNode().Children()) {
    for (const auto& grandchild : child->Children()) {
      // `widthToUse`, which places the lanes, follows only at the next `InvertNodesDirection`.
      if (const auto segment = grandchild->Get<WaypointsContainer>()) segment->width = roadWidth;
    }
  }
}

}  // namespace ks::world
