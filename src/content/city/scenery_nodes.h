#pragma once

#include "content/city/scenery.h"
#include "engine/scene/node.h"

namespace ks::content::city {

/// Renderers that draw the scenery in few calls.
void AddRenderers(Node& parent, const Scenery& scenery);
void AddColliders(Node& parent, const Scenery& scenery);

}  // namespace ks::content::city
