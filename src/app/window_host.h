#pragma once

#include "app/launch.h"
#include "engine/render/window.h"

namespace ks::app {

/// Plays the game in `window`, in real time and with sound, until it is closed.
Result<> PlayInWindow(Window& window, LaunchSettings settings);

}  // namespace ks::app
