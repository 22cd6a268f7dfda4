#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "world/traffic/wp_data.h"

namespace ks::world {

class TrafficCar;

/// A road segment. Its children are the waypoints: on the centre line, 6 m or more apart, each facing the
/// next. Side 1 drives them in order and side 0 against it. The traffic system joins segments by distance
/// alone.
///
/// Cars cut a right turn: with 16 m roads that end 12 m before the junction's centre, round the kerb by 5 m
/// or more.
class WaypointsContainer : public Component {
 public:
  /// One side of one segment.
  struct Lane {
    Ref<WaypointsContainer> way;
    int side = 0;
  };

  bool oneway = false;
  bool doubleLine = false;  ///< A one-way segment with two lanes.
  float width = 4.f;        ///< Metres from the centre line to the middle of a lane.
  std::vector<Ref<WaypointsContainer>> doNotConnectTo;
  float limitNodeDistance = 30.f;  ///< The widest junction, in metres.
  bool bloked = false;             ///< Closed to traffic.

  // Set by the traffic system.
  float widthToUse = 2.f;  ///< `width`, signed by the traffic hand.
  int rightHand = 0;
  std::vector<Ref<engine::Node>> waypoints;
  std::vector<Ref<WaypointsContainer>> nextWay0;
  std::vector<Ref<WaypointsContainer>> nextWay1;
  std::vector<int> nextWaySide0;
  std::vector<int> nextWaySide1;
  std::array<Ref<WaypointsContainer>, 2> directConnectSide;
  std::shared_ptr<const WpData> wpData;

  // Geometry. An index past either end gives that end.

  /// The middle of the lane at a node. Node 0 is first moved `nodeSteerCarefully` metres back.
  Vec3 Node(int side, int idx, float nodeSteerCarefully = 0.f) const;
  /// `mts` metres further on from a node.
  Vec3 AvanceNode(int side, int idx, float mts) const;
  /// Facing the side's next waypoint.
  Rotation NodeRotation(int side, int idx) const;
  int GetTotalNodes() const { return static_cast<int>(waypoints.size()); }
  bool IsSingleLane() const { return oneway && !doubleLine; }

  // Connections

  void GetWaypoints();
  void ResetWay();
  void InvertNodesDirection(int hand);
  bool TestDoNotConnectTo(const WaypointsContainer& segment) const;
  /// Joins each side to the segment that goes straight on from it.
  void NextWaysCloseOnly();
  /// Joins each side that is still loose to every entry of the junction at its end.
  void NextWays();
  int NextLaneCount(int side) const;
  Lane NextLane(int side, int index) const;

  // A car reserves the entry, node 0, of the side that it turns into.

  /// Whether `nodeCar`, coming from `nodeWay`, now holds the entry.
  bool SetNodeZero(int side, Ref<WaypointsContainer> nodeWay, TrafficCar& nodeCar, bool force = false);
  /// Whether the entry is now free.
  bool UnSetNodeZero(int side, const TrafficCar& car, bool force = false);
  Ref<TrafficCar> GetNodeZeroCar(int side) const { return entries_.at(side).nodeZeroCar; }
  Ref<WaypointsContainer> GetNodeZeroWay(int side) const { return entries_.at(side).nodeZeroWay; }
  /// The segment that the holder last left.
  Ref<WaypointsContainer> GetNodeZeroOldWay(int side) const;
  /// Whether the car may enter its current side: it holds the entry, or follows the car that does.
  bool BookNodeZero(TrafficCar& car);

 private:
  struct Reservation {
    Ref<TrafficCar> nodeZeroCar;
    Ref<WaypointsContainer> nodeZeroWay;
  };

  bool IsReversed(int side) const { return oneway ? rightHand != 0 : side == 0; }
  /// Null when it is missing.
  const engine::Node* Waypoint(int side, int idx) const;
  /// A single lane keeps its connections on side 1, whichever side a car calls it.
  int ListSide(int side) const { return IsSingleLane() ? 1 : side; }
  bool NeedsConnection(int side) const;
  bool MayJoin(const RoadEntry& entry) const;
  void Connect(int side, const RoadEntry& entry);

  std::array<Reservation, 2> entries_;
};

/// A layout aid for a node whose grandchildren are road segments.
class WaypointsContainerHelper : public Component {
 public:
  float roadWidth = 5.4f;

  /// Gives each of them `roadWidth` as its `width`.
  void UpdateWaypointRoadWidth();
};

}  // namespace ks::world
