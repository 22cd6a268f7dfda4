#pragma once

#include "engine/scene/node.h"

/// Templates of what the player collects. Each hovers a metre above its origin.
namespace ks::content {

void BuildCash(Node& root, int amount);
void BuildNitro(Node& root);

}  // namespace ks::content
