#pragma once

#include "engine/animation/humanoid.h"

namespace ks::content {

/// Gives the figure "standing", in which it waves for a lift, and "Sitting", which it starts in.
void AddFigureClips(HumanoidAnimator& animator);

}  // namespace ks::content
