#pragma once

#include "engine/scene/node.h"

namespace ks::flow {
class PlayerMobileControlInput;
}

namespace ks::content {

/// The screen that the bike is ridden with: a layout for buttons and one for tilt, the extra buttons, and the
/// area that swings the camera. It is up from Ready until the run ends.
flow::PlayerMobileControlInput& BuildRidingControls(Node& root);
/// Keeps `controls` active from Ready until the run ends, though not while the camera is still on its way to
/// its shot, nor over a thrown rider who is about to be put back on the bike. `root` must stay active.
void ShowWhileRiding(Node& root, Node& controls);

}  // namespace ks::content
