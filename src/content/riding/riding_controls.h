#pragma once

#include "engine/scene/node.h"

namespace ks::content {

/// The screen that the bike is ridden with: a layout for buttons and one for tilt, the extra buttons, and the
/// area that swings the camera. It is up from Ready until the run ends.
void BuildRidingControls(Node& root);

}  // namespace ks::content
