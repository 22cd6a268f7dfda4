#pragma once

#include "bike/controller/bike_controller.h"

namespace ks::content {

/// Stands in for the player where there is no game: puts the current bike here, and rides it by keyboard.
///
///     W S A D or arrows   throttle, brake, steering      Space        drift
///     Left Shift          wheelie                        T            stoppie
///     F  nitro            R  reset                       C            camera
class TestRider : public Component {
 public:
  /// Swaps the bike for a new one from the catalogue. False for an unknown id.
  bool Ride(std::string_view bikeId);

 private:
  void OnStart() override { StartRoutine(RideWhenLoaded()); }
  void OnUpdate() override;

  Routine RideWhenLoaded();

  Ref<bike::BikeController> bike_;
};

}  // namespace ks::content
