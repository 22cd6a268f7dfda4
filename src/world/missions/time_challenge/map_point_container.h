#pragma once

#include <functional>
#include <vector>

#include "engine/engine.h"

namespace ks::world {

/// The graph of points from which the time challenge's routes are drawn.
class MapPointContainer : public Component {
 public:
  /// A one-way link.
  struct PointConnector {
    Ref<Node> point;
    Ref<Node> target;
    float distance = 0.f;  ///< Metres by road.
    Vec3 directionStart = kZero;
    Vec3 directionEnd = kZero;
    int targetIndex = 0;

    PointConnector Clone() const { return *this; }
    std::string ToString() const;
  };

  struct PointData {
    int index = 0;  ///< Its place in `points`.
    Ref<Node> point;
    std::vector<PointConnector> connectors;
    bool skipStartPoint = false;

    Vec3 Position() const { return point->Position(); }
    PointData Clone() const { return {index, point, connectors}; }
    /// The first of the shortest links that pass; null when none does.
    const PointConnector* GetMinDistanceConnector(
        const std::function<bool(const PointConnector&)>& filter) const;
  };
  /// Each point but the last has one link, to the next.
  using Route = std::vector<PointData>;

  std::vector<PointData> points;
  Route pathPoints;
  float maxLevelDistance = 2000.f;  ///< Metres of a route from `maxLevel` on.
  float minLevelDistance = 600.f;
  int maxLevel = 15;
  int minPoint = 5;
  int maxPoint = 12;
  Curve bonusTimeRateByLevel;
  float bonusTimeperUnit = 0.025f;
  float maxStartPointDistace = 500.f;           ///< Metres from the rider.
  float range = 200.f;                          ///< Width of the ring in which a route begins.
  std::vector<PointConnector> pointConnectors;  ///< Of the route being searched.
  bool isLogDebug = true;

  /// Fills `pathPoints`, or leaves it empty when there is no route. A search that fails is tried again one
  /// level up; only the number of points stays that of `rootLevel`.
  void CreatePartFromPosition(Vec3 startPosition, int level, int rootLevel);
  /// One bounded search. When it fails the route holds only its start.
  Route FindPath(const std::vector<PointData>& pointDatas, const PointData& start, int numberOfPoints,
                 float distance, float& realDistace);
  /// Binds a route that was found in an earlier copy of this level to this copy's nodes.
  Route& FillPoints(Route& lastPathPoints) const;
  /// Swaps the first link with any.
  static void ChangeRandomListItem(std::vector<PointConnector>& list);
  float GetBonusTimeRateByLevel(int level) const;

  /// A link one way, with no length or directions yet.
  static void ConnnectPoints(PointData& p1, const PointData& p2);
  /// Both ways.
  static void DisconnnectPoints(PointData& p1, PointData& p2);

 private:
  /// Its inner and outer radius.
  Vec2 StartRing(float level) const;
  std::vector<const PointData*> StartCandidates(Vec3 position, float level) const;
};

}  // namespace ks::world
