#pragma once

// The game's one look, as a kit for screen builders; gallery.cpp shows all of it in use. Every piece takes
// a parent, a name and a place:
//
//     using namespace theme;
//     Node& card = Card(screen, "Repair", "REPAIR", TopRight(40, 140, 520, 320));
//     popup.pay = RewardButton(card, "Pay", "250", Bottom(0, 32, 360, 100));
//
// Call them from a template or a scene builder, where nothing wakes before it is wired up.
#include "content/theme/buttons.h"
#include "content/theme/controls.h"
#include "engine/ui/ui.h"
