#pragma once

#include "engine/animation/humanoid.h"

namespace ks::content {

/// Turns a figure's bones, still in their bound pose, into sixteen jointed bodies.
void AddRagdollBodies(Node& root, const HumanoidAnimator& figure);

}  // namespace ks::content
