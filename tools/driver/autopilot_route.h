#pragma once

#include <deque>

#include "bike/character/character_controller.h"
#include "content/modelling/outline.h"

namespace ks::driver {

/// Tells the autopilot where to ride: along the race path, else along the minimap's route, else about the
/// streets.
class AutopilotRoute {
 public:
  /// From about the rider onwards, in at least two points.
  content::Path Ahead(const bike::ICharacterController& rider);

 private:
  content::Path Guided(Vec3 position, Vec3 goal);
  content::Path Roam(Vec3 position, Vec3 heading);
  void AddStreet();

  RandomStream random_;
  std::deque<Vec3> streets_;  ///< What is left of the roaming.
  content::Path guided_;      ///< What is left of the way to the mission's next point.
  int lastJunction_ = 0;
  int lastStreet_ = -1;
};

}  // namespace ks::driver
