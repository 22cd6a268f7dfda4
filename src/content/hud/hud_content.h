#pragma once

#include "content/theme/placement.h"

namespace ks::hud {
class UIBoosterButton;
}

namespace ks::content {

// Each of these makes `root` a screen of its own. The names of the popups' nodes are their ad placements.
/// The map, the health bar, the dial, and the cards and count-down of tricks and missions.
/// `quitButton` is shown during missions.
void BuildHud(Node& root, Node& quitButton);
/// The mission offer, the trick reward, the repair offer, and the settings with the button that opens them.
void BuildRidePopups(Node& root);
/// The repair offer alone, for the garage. Name its node "PopupCrashedUp".
void BuildRepairPopup(Node& root);
/// The prize, result and revive panels.
void BuildEndGame(Node& root);

/// A round riding control; best 172 units across.
hud::UIBoosterButton& AddNitroButton(Node& parent, const theme::At& at);
/// Shows the jump guide in place of `controls` whenever a level asks for it.
void AddJumpGuide(Node& parent, Node& controls, Callback doRagdoll);

}  // namespace ks::content
