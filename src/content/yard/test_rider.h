#pragma once

#include "bike/connector/arcade_bike_control_connecter.h"

namespace ks::content {

/// Stands in for the player where there is no game: puts the current bike here, and rides it by keyboard.
///
///     W S A D or arrows   throttle, brake, steering      Space        drift
///     Left Shift          wheelie                        T            stoppie
///     F                   nitro, never used up           C            camera
///     R                   reset, and repair if need be
class TestRider : public Component {
 public:
  /// Swaps the bike for a new one from the catalogue. False for an unknown id.
  bool Ride(std::string_view bikeId);

 private:
  void OnStart() override { StartRoutine(RideWhenLoaded()); }
  void OnUpdate() override;
  void OnApplicationQuit() override;

  Routine RideWhenLoaded();

  Ref<bike::ArcadeBikeControlConnecter> bike_;
};

}  // namespace ks::content
