#pragma once

namespace ks::content {

/// Names every resource and scene of the game to the running engine. Builds nothing yet.
void RegisterAll();

}  // namespace ks::content
