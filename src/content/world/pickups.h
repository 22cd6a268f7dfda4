#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/node.h"

/// Templates of what the player collects. Each hovers a metre above its origin.
namespace ks::content {

void BuildCash(Node& root, int amount);
void BuildNitro(Node& root);
/// The near model of a coin, a little over a metre across, which the burst of a collected one is made of too.
MeshPtr CoinMesh();

}  // namespace ks::content
