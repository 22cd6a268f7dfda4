#pragma once

#include "engine/scene/node.h"
#include "foundation/enums.h"

/// Templates of the places where the player stops. Each names its root after its class.
namespace ks::content {

/// For any of the six modes that have missions.
void BuildRequestPoint(Node& root, foundation::GameMode mode);
void BuildGaragePoint(Node& root);

}  // namespace ks::content
