#pragma once

#include "world/missions/time_challenge/map_point_container.h"

namespace ks::world {

/// One random walk, depth first, through a graph of points. It stops at a point whenever it has come far
/// enough since the last stop, and passes through the others.
class RouteSearch {
 public:
  using Point = MapPointContainer::PointData;
  using Link = MapPointContainer::PointConnector;

  RouteSearch(const std::vector<Point>& graph, int numberOfPoints, float distance, bool isLogDebug);

  /// When it fails the route holds only the start.
  MapPointContainer::Route From(const Point& start);

  const std::vector<Link>& Links() const { return links_; }
  float Length() const;

 private:
  /// `incoming` leads here from the last stop; null at the start.
  bool Step(const Point& current, const Link* incoming, float remaining);
  void AddStop(const Point& current, const Link* incoming, float remaining);
  void RemoveLastStop();
  std::vector<Link> WaysOn(const Point& current) const;
  static Link Extended(const Link& incoming, const Point& through, const Point& target);

  const std::vector<Point>& graph_;
  int numberOfPoints_;
  float distance_;
  bool isLogDebug_;
  int stepsLeft_ = 50;
  MapPointContainer::Route route_;
  std::vector<Link> links_;
  std::vector<Ref<Node>> visited_;
};

}  // namespace ks::world
