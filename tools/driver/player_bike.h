#pragma once

#include "bike/controller/bike_controller.h"

namespace ks::driver {

/// The bike that the riding camera films; without one, as in the garage, the first that is tagged as the
/// player's. None when there is neither.
Ref<bike::BikeController> FindPlayerBike();
/// Fails the line when there is none.
bike::BikeController& PlayerBike();
/// At rest, and with its rider back on.
void PlacePlayerBike(Vec3 position, float yaw);

}  // namespace ks::driver
