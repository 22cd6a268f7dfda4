#pragma once

#include "engine/scene/scenes.h"

namespace ks::content {

/// The room, its turntable and its camera. Build it before the screen, so that the camera hears of a change
/// of the garage's state first.
void BuildShowroom(Node& root);
/// The garage's screen with its offers and the track list. `onRide` is what its race button does.
void BuildGarageScreen(Node& root, Callback onRide);
/// The rate, feedback and gift popups, which have to be there before the garage is.
void BuildMenuPopups(Node& root);
/// The scene "carousels": the garage's widgets that no screen of the game uses.
SceneDefinition CarouselScene();

}  // namespace ks::content
