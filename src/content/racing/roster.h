#pragma once

#include "world/roster/ui_fake_player.h"

namespace ks::content {

/// The roster's manager and names, the player's flag, and the development scene "roster".
void RegisterRoster();

/// Above a rider's head.
world::UIFakePlayer& AddNameTag(Node& rider);
/// In the middle of a screen.
world::UIFakePlayerOrder& AddRankingList(Node& screen, int rows);

}  // namespace ks::content
