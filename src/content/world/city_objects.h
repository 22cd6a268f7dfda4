#pragma once

#include "engine/scene/node.h"

namespace ks::content {

/// Everything that there is to do in the city, with route guidance and the minimap's picture. Call it once
/// the city has its navigation surfaces.
void AddCityObjects(Node& city);

}  // namespace ks::content
