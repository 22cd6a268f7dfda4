#pragma once

#include "engine/scene/node.h"

namespace ks::content::theme {

/// Names the baked sprites, and the scene "theme" that shows every piece of the kit.
void RegisterTheme();

/// Makes `root` a canvas with a small card at its top left: a heading, a bar, a switch and a counting button.
void BuildSampleCard(Node& root);

}  // namespace ks::content::theme
