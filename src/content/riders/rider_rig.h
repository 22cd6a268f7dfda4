#pragma once

#include "bike/rider/biker_animation_controller.h"

namespace ks::content {

/// Adds the constraints that hold a figure on a bike, and the controller that moves their targets.
bike::BikerAnimationController& AddRiderRig(Node& root, const HumanoidAnimator& figure);

}  // namespace ks::content
