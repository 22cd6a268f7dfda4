#pragma once

#include "engine/scene/node.h"

namespace ks::flow {
class AdsSplash;
}

namespace ks::content {

/// A bike on its kickstand at the end of a pier, with its own sky and camera.
void BuildTitleArt(Node& root);
/// The game's name and the question for the player's year of birth, with room on the left for an ad.
void AddAgeGate(Node& root, flow::AdsSplash& splash);

}  // namespace ks::content
