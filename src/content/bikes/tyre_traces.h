#pragma once

#include "engine/scene/node.h"

/// What a sliding tyre leaves behind. A bike's controller makes its own copies and feeds them.
namespace ks::content {

void BuildSkidmarks(Node& root);
void BuildTyreSmoke(Node& root);

}  // namespace ks::content
