#pragma once

#include "engine/scene/node.h"

/// The managers that last the whole launch. Each builds a node of its own at the top of a scene. Those with a
/// row in the settings bind it when they start, so the scene that builds both hands them their widgets.
namespace ks::content {

/// Names the templates that game code asks for by itself.
void RegisterManagers();

void BuildGameStateManager(Node& root);
void BuildMainThreadDispatcher(Node& root);
void BuildObjectPool(Node& root);

void BuildMusicManager(Node& root);
void BuildSoundManager(Node& root);
/// The game's one listener.
void BuildAudioListener(Node& root);
void BuildQualityManager(Node& root);
void BuildVibrationManager(Node& root);
void BuildGameSettings(Node& root);

/// The analytics bridge and the remote configuration. The splash needs them.
void BuildFirebaseManager(Node& root);
/// The splash's tracking step, and install attribution.
void BuildAttribution(Node& root);

}  // namespace ks::content
