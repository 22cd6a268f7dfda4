#pragma once

#include "engine/render/environment.h"

namespace ks::content {

/// The game's own late-afternoon sun, sky and haze.
Atmosphere AfternoonAtmosphere();
void BuildSky(Node& root);
/// Water out to the horizon, at the height of `root`.
void BuildSea(Node& root);

}  // namespace ks::content
