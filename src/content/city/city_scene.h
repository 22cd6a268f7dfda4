#pragma once

#include "engine/scene/scenes.h"

namespace ks::content::city {

/// The city with its traffic and the yard's test rider, and no game around them.
SceneDefinition CityScene();

}  // namespace ks::content::city
