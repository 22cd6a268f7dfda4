#pragma once

#include "engine/scene/node.h"

namespace ks::content {

/// The game-data hub with the shipped catalogues. Put it on a node at the top of the first scene; it
/// loads when it starts, unless somebody asks sooner.
void BuildDataManager(Node& root);

}  // namespace ks::content
