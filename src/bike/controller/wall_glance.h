#pragma once

#include "engine/engine.h"

namespace ks::bike {

class BikeController;

/// Turns a bike that meets a wall at a shallow angle along the wall, so that it glances off. Without it
/// the bike keeps pointing into the wall, and its grip scrubs off the speed that the wall leaves it.
/// It goes on the controller's node.
class WallGlance : public Component {
 public:
  float steepestGlance = 40.f;  ///< Degrees into the wall; a harder hit is left to the crash rules.
  float leaveAngle = 3.f;       ///< Degrees away from the wall that the bike is turned to.
  float turnRate = 15.f;        ///< Share of the turn taken per second of contact.
  float mostWallSlope = 0.5f;   ///< A contact whose normal leans further up than this is ground.

 private:
  void OnStart() override;
  void Glance(const Collision& collision);

  Ref<BikeController> controller_;
};

}  // namespace ks::bike
