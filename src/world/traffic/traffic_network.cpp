/*
 * Builds the road network and the places where cars can appear. Setup removes empty segments,
 * joins the rest, turns lights, lanes and road marks to the traffic hand, joins everything again
 * and then lays the spawn points. Joining works through one table of lane entries that the
 * drivable segments share, so the waypoints must be read before the table is made, and the table
 * made before a segment looks for its neighbours.
 */
#include "engine/scene/scenes.h"
#include "world/traffic/traffic_hand.h"
#include "world/traffic/traffic_system.h"

namespace ks::world {
namespace {

/// Two nodes must be further apart than this, in metres, to have a spawn point between them.
constexpr float kShortestSpawnStretch = 20.f;

bool IsDrivable(const WaypointsContainer& segment) { return segment.GetNode().ChildCount() > 1; }

WpData GetWpData(const std::vector<Ref<WaypointsContainer>>& segments) {
  WpData table;
  for (const Ref<WaypointsContainer>& segment : segments) {
    for (const int side : {0, 1}) {
      // Each segment gets two rows, even when one is not in use: side 0 of a single lane and both
      // sides of a segment with fewer than two nodes are marked inactive, and joining passes over
      // them.
      table.push_back({.tsActive = segment->GetTotalNodes() > 1 && (side == 1 || !segment->IsSingleLane()),
                       .tf01 = segment->Node(side, 0),
                       .tsParent = segment,
                       .tsOneway = segment->oneway,
                       .tsOnewayDoubleLine = segment->oneway && segment->doubleLine,
                       .tsSide = side});
    }
  }
  return table;
}

void ShowRoadMarks(std::string_view holderName, std::string_view markName, bool shown) {
  std::vector<Ref<Node>> marks;
  Scenes::Visit(Search::ActiveOnly, [&](Node& node) {
    if (node.Name() == holderName) marks.push_back(node.FindChild(markName));
    return true;
  });
  // Switched only after the walk, so that the change cannot affect a walk that goes by active
  // nodes.
  for (const Ref<Node>& mark : marks) {
    if (mark) mark->SetActive(shown);
  }
}

}  // namespace

void TrafficSystem::InitializeWaypoints(int right_Hand) {
  if (MaxVehiclesWithPlayer() == 0)
    return Log::Error("You need to set the maximum number of vehicles in the Traffic System");
  for (const auto& segment : Scenes::FindAll<WaypointsContainer>()) {
    // Destroyed at once, so that the searches below no longer find it.
    if (segment->GetNode().ChildCount() == 0) segment->GetNode().DestroyNow();
  }
  UpdateAllWayPoints();
  if (!player) Log::Warning("The traffic system has no player set, which makes a big city much slower");

  if (!CarContainer) CarContainer = Scenes::FindNode("CarContainer");
  if (!CarContainer) CarContainer = Node::Create("CarContainer");
  nVehicles = CarContainer->ChildCount();

  DeffineDirection(right_Hand);
  LaySpawnPoints();
}

void TrafficSystem::UpdateAllWayPoints() {
  auto segments = Scenes::FindAll<WaypointsContainer>();
  for (const auto& segment : segments) {
    segment->ResetWay();
    segment->GetWaypoints();
  }
  wpData = std::make_shared<const WpData>(GetWpData(segments));
  std::erase_if(segments, [](const auto& segment) { return !IsDrivable(*segment); });
  for (const auto& segment : segments) segment->wpData = wpData;
  // The close pass runs first: a side that it joins straight on is left out by the wider one.
  for (const auto& segment : segments) segment->NextWaysCloseOnly();
  for (const auto& segment : segments) segment->NextWays();
}

void TrafficSystem::DeffineDirection(int hand_Right) {
  trafficLightHand = hand_Right;
  const auto lights = Scenes::FindAll<TFShiftHand2>();
  if (lights.empty() && Scenes::FindNode("Traffic-Light-T")) {
    Log::Error(
        "It is not compatible with the previous traffic system.\nTo use the new system you need to generate "
        "the city again");
    return UpdateAllWayPoints();
  }
  for (const auto& junction : lights) junction->RightHand(hand_Right);
  for (const auto& segment : Scenes::FindAll<WaypointsContainer>()) segment->InvertNodesDirection(hand_Right);
  ShowRoadMarks("Road-Mark", "RoadMark", hand_Right == 0);
  ShowRoadMarks("Road-Mark-Rev", "RoadMarkRev", hand_Right != 0);
  // The hand decides where a lane starts, so the table and the connections made before are out of
  // date.
  UpdateAllWayPoints();
}

void TrafficSystem::LaySpawnPoints() {
  wpDataSpawn.clear();
  const int singleLaneSide = trafficLightHand == 0 ? 1 : 0;
  for (const auto& segment : Scenes::FindAll<WaypointsContainer>()) {
    if (segment->bloked) continue;
    for (const int side : {0, 1}) {
      // Both sides of a single lane are the same line, so using both would lay each point twice.
      if (segment->IsSingleLane() && side != singleLaneSide) continue;
      for (int node = 0; node + 1 < segment->GetTotalNodes(); ++node) {
        const float stretch = Distance(segment->Node(side, node), segment->Node(side, node + 1));
        // A stretch of 50 m gets its point 25 m from `node`, and one of exactly 20 m gets none.
        if (stretch <= kShortestSpawnStretch) continue;
        wpDataSpawn.push_back({segment->AvanceNode(side, node, stretch * 0.5f),
                               segment->NodeRotation(side, node), stretch * 0.5f, side, node, segment});
      }
    }
  }
}

void TrafficSystem::TestWaypointsContainer() const {
  for (const auto& segment : Scenes::FindAll<WaypointsContainer>()) {
    if (segment->oneway || segment->nextWay0.empty()) continue;
    const auto [next, side] = segment->NextLane(0, 0);
    // The count is checked first, because `NextLane` throws when there is no such connection.
    if (next->NextLaneCount(side) == 0 || next->NextLane(side, 0).way != segment) continue;
    const Ref<Node> parent = segment->GetNode().Parent();
    const Ref<Node> district = parent ? parent->Parent() : nullptr;
    Log::Info("item: {} | {}", segment->GetNode().Name(), district ? district->Name() : "");
  }
}

}  // namespace ks::world
