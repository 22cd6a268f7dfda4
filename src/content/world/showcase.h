#pragma once

#include "engine/scene/scenes.h"

namespace ks::content {

/// The development scene "objects": the yard, with one of every gate, pickup and point, and a minimap.
SceneDefinition ObjectsScene();

}  // namespace ks::content
