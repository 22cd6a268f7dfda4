#pragma once

#include <vector>

#include "bike/path/ai_path.h"
#include "engine/scene/component.h"
#include "world/traffic/parked_car.h"
#include "world/traffic/waypoints_container.h"

namespace ks::world {

/// Closes the streets of a race to traffic for as long as its level stands: no car appears on them or turns
/// into them, so that the field rides between the cars that cross its way instead of into the back of those
/// that share it. The cars parked on them are put away meanwhile. With the level's end every street that was
/// open before it opens again, and every parked car it put away comes back where it stood, once the player
/// cannot see the place. The course closes in a run's set-up, under the loading screen.
class ClosedCourse : public Component {
 public:
  Ref<bike::AIPath> path;
  /// Metres from the race path within which every inner node of a lane must lie for its street to be closed.
  /// Half a road: a street that only crosses the course, or meets it at a corner, stays open.
  float reach = 7.f;
  /// Metres from the race path within which a parked car stands on the course: the kerb, and a little more.
  float parkedReach = 9.f;

  /// The streets closed by this course, in the order that the traffic network lists them.
  const std::vector<Ref<WaypointsContainer>>& Closed() const { return closed_; }
  /// Whether `place` lies within `metres` of the race path.
  bool IsOnTheCourse(Vec3 place, float metres) const;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  bool IsAlongThePath(const WaypointsContainer& street) const;
  static void LaySpawnPointsAgain();
  void PutAwayParkedCars();

  std::vector<Ref<WaypointsContainer>> closed_;
  std::vector<Ref<WaypointsContainer>> wereOpen_;  ///< Every street that was open when the course closed.
  std::vector<Ref<ParkedCar>> putAway_;            ///< The parked cars that stood on it.
};

}  // namespace ks::world
