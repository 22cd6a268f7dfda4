#pragma once

#include "content/riders/skin_builder.h"

namespace ks::content {

/// The whole character in one mesh, skinned to the bones in the order of HumanBone.
MeshData BuildFigureMesh(const Outfit& outfit, Detail detail);

}  // namespace ks::content
