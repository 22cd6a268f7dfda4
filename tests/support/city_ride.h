#pragma once

#include "bike/controller/bike_controller.h"

namespace ks::test {

/// Sets a bike down at a pose, moving ahead at `speed` metres a second.
inline void Launch(bike::BikeController& bike, const Pose& pose, float speed) {
  bike.ResetBike();
  bike.bikeReferences.BikeRb->SetPosition(pose.position);
  bike.bikeReferences.BikeRb->SetVelocity(pose.rotation * kForward * speed);
  bike.bikeReferences.Rotator->SetRotation(pose.rotation);
}

}  // namespace ks::test
