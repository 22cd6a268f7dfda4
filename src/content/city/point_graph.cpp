/*
 * Builds the graph of map points from the layout's streets. Each street with traffic and of one
 * block's length adds its end junctions as points, unless they are there already, and then a
 * connector in each direction.
 */
#include "content/city/point_graph.h"

#include <map>

#include "content/city/layout.h"

namespace ks::content::city {

world::MapPointContainer& AddPointGraph(Node& level) {
  constexpr float kLongestLink = 150.f;
  Node& root = level.AddChild("MapPoints");
  auto& graph = root.Add<world::MapPointContainer>();

  std::map<int, int> pointOfJunction;
  const auto pointAt = [&](int junction) {
    // The list's size is the next free index, and emplace() ignores it when the junction already
    // has a point.
    const auto [entry, isNew] = pointOfJunction.emplace(junction, static_cast<int>(graph.points.size()));
    if (isNew) {
      Node& node =
          root.AddChild(fmt::format("Point{}", entry->second), {TheLayout().junctions[junction].position});
      graph.points.push_back({entry->second, node, {}});
    }
    return entry->second;
  };
  const auto link = [&](int from, int to, float length) {
    const Vec3 heading = Direction(graph.points[to].Position() - graph.points[from].Position());
    graph.points[from].connectors.push_back(
        {graph.points[from].point, graph.points[to].point, length, heading, heading, to});
  };

  for (const Street& street : TheLayout().streets) {
    const float length = LengthOf(street.centreLine);
    // A straight block of 120 m passes; a corner bend, about 194 m long, does not.
    if (!street.HasTraffic() || length > kLongestLink) continue;
    const int from = pointAt(street.from);
    const int to = pointAt(street.to);
    link(from, to, length);
    link(to, from, length);
  }
  return graph;
}

}  // namespace ks::content::city
