#pragma once

#include "bike/controller/bike_controller.h"

namespace ks::driver {

/// The bike that the riding camera films; without one, as in the garage, the first that is tagged as the
/// player's. None when there is neither.
Ref<bike::BikeController> FindPlayerBike();
/// Fails the line when there is none.
bike::BikeController& PlayerBike();
/// With its rider back on, at rest or already riding ahead at `kmh`.
void PlacePlayerBike(Vec3 position, float yaw, float kmh = 0.f);

}  // namespace ks::driver
