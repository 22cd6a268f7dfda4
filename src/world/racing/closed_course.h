#pragma once

#include <vector>

#include "bike/path/ai_path.h"
#include "engine/scene/component.h"
#include "world/traffic/waypoints_container.h"

namespace ks::world {

/// Closes the streets of a race to traffic for as long as its level stands: no car appears on them or turns
/// into them, so that the field rides between the cars that cross its way instead of into the back of those
/// that share it. With the level's end every street that was open before it opens again.
class ClosedCourse : public Component {
 public:
  Ref<bike::AIPath> path;
  /// Metres from the race path within which every inner node of a lane must lie for its street to be closed.
  /// Half a road: a street that only crosses the course, or meets it at a corner, stays open.
  float reach = 7.f;

  /// The streets closed by this course, in the order that the traffic network lists them.
  const std::vector<Ref<WaypointsContainer>>& Closed() const { return closed_; }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  bool IsAlongThePath(const WaypointsContainer& street) const;
  static void LaySpawnPointsAgain();

  std::vector<Ref<WaypointsContainer>> closed_;
  std::vector<Ref<WaypointsContainer>> wereOpen_;  ///< Every street that was open when the course closed.
};

}  // namespace ks::world
