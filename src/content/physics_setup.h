#pragma once

namespace ks::content {

/// Tells the running engine which of the game's layers meet.
void SetUpPhysicsLayers();

}  // namespace ks::content
