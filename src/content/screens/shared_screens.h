#pragma once

#include "content/theme/placement.h"
#include "engine/scene/node.h"

namespace ks::device {
class MusicManager;
class SoundManager;
}  // namespace ks::device

namespace ks::content {

/// The root of the persistent interface, with the toast and the message popup on top of whatever is added to
/// it. Name its node "UIManager".
void BuildUIManager(Node& root);

/// The currency manager with the one cash counter, which every screen leaves room for: 280 x 72 units, 156
/// from the right of the safe area and 40 from its top.
void BuildWallet(Node& root);

/// The game's name and motto; 1060 x 250.
Node& AddLogo(Node& parent, const theme::At& at);

/// The store's update dialog, as a screen of its own at the top of the splash scene.
void BuildInAppUpdate(Node& root);

/// The debug mode, at the top of a scene. Its panel shows only while the mode is on.
void BuildDebugMode(Node& root);
/// Adds the frame rate and the data hub's operations to the debug mode's screen. The hub must be awake.
void AddDeveloperTools(Node& debugMode, device::MusicManager& music, device::SoundManager& sound);
/// The version label, whose tenth tap switches the debug mode on. Best about 360 x 88.
Node& AddVersionLabel(Node& parent, const theme::At& at);

/// The scene "dialogs", which has a button for each of the above.
void RegisterDialogGallery();

}  // namespace ks::content
