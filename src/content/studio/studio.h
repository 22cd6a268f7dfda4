#pragma once

#include "engine/scene/scenes.h"

namespace ks::content {

/// A development scene for looking at models: every bike as it leaves the shop, facing +z, the first at the
/// origin and each next one 10 m further along z.
SceneDefinition StudioScene();

}  // namespace ks::content
