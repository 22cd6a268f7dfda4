#pragma once

#include <string>

#include "content/city/scenery.h"

namespace ks::bake {

/// The minimap, as an SVG document.
std::string DrawMap(const content::city::Scenery& scenery);

}  // namespace ks::bake
