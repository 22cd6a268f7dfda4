#pragma once

#include "world/racing/racing_manager.h"

namespace ks::content {

/// The templates "levels/race_N", one for each course of `assets/levels/races.json`.
void RegisterRaces();

world::RacingManager& AddRacingManager(Node& root);
/// On a top node of its own.
void BuildAIGameLevel(Node& root);

}  // namespace ks::content
