#pragma once

#include "bike/camera/camera_controller.h"
#include "content/riders/seats.h"

namespace ks::content {

/// The nodes of a bike's tree that its cameras hang on to.
struct CameraMounts {
  Node& root;
  Node& rotator;
  Node& lean;
  Node& body;  ///< Pitches in wheelies and stoppies.
};

/// Adds the five cameras and their controller, inactive until the bike becomes the player's. The caller
/// sets its `bikeController`.
bike::CameraController& AddCameraRig(const CameraMounts& nodes, const SeatMounts& seat);

}  // namespace ks::content
