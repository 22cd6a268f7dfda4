#pragma once

#include "engine/scene/scenes.h"

/// The game's four scenes. The splash gives way to the main scene, which then stays, with either the idle
/// scene or the play scene beside it.
namespace ks::content {

inline constexpr char kSplashScene[] = "splash";
inline constexpr char kMainScene[] = "main";
inline constexpr char kIdleScene[] = "idle";
inline constexpr char kPlayScene[] = "play";

SceneDefinition SplashScene();
SceneDefinition MainScene();
SceneDefinition IdleScene();
SceneDefinition PlayScene();

inline void RegisterScenes() {
  for (const auto define : {SplashScene, MainScene, IdleScene, PlayScene}) Scenes::Register(define());
}

/// For a scene that is loaded beside the main scene, whose own takes precedence.
void AddSpareEventSystem(Node& scene);

}  // namespace ks::content
