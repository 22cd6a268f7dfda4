#pragma once

#include "bike/camera/camera_controller.h"
#include "bike/controller/bike_controller.h"
#include "bike/crash/ragdoll_activator.h"
#include "content/bikes/bike_model.h"

namespace ks::content {

/// A bike that rides and crashes but is not awake yet, for whatever else is fitted to it. Its nodes are in
/// `controller.bikeReferences`; `WheelieTransform` is the body, in whose space `mounts` lie.
struct RidingBike {
  std::string_view id;
  Node& root;
  const BikeMounts& mounts;
  BikeModel model;
  Seats seats;  ///< Both are empty.
  bike::BikeController& controller;
  bike::ArcadeBikeInputConnect& input;
  bike::RagdollActivator& activator;
  bike::CameraController& camera;
};

/// A wreck with its body and colliders, not awake yet.
struct Wreck {
  std::string_view id;
  Node& root;
  const BikeMounts& mounts;
  WreckModel model;
};

/// Names every bike's template under the path that the catalogue loads.
void RegisterBikes();

}  // namespace ks::content
