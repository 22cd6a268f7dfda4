/*
 * Defines the main scene in two build steps, managers first and interface second. The order
 * matters, because the interface step looks up the music and sound managers by node name to give
 * them to the developer tools. The event system made here is the plain one, while the scenes
 * loaded beside it use AddSpareEventSystem.
 */
#include "content/ads/ads_content.h"
#include "content/garage/garage_content.h"
#include "content/managers/managers.h"
#include "content/racing/racing.h"
#include "content/scenes/scenes.h"
#include "content/screens/shared_screens.h"
#include "device/audio/music_manager.h"
#include "device/audio/sound_manager.h"
#include "engine/ui/event_system.h"
#include "flow/game_manager.h"
#include "flow/scenes/build_index.h"
#include "flow/scenes/event_system_killer.h"
#include "flow/scenes/scene_helper.h"
#include "flow/stats/game_stats.h"
#include "foundation/framework/event_dispatcher.h"

namespace ks::content {
namespace {

void BuildManagers(Node& scene) {
  auto& game = scene.AddChild("GameManager").Add<flow::GameManager>();
  // The scene names come from the shared constants, the same ones the scene definitions carry.
  game.idleScene = kIdleScene;
  // With a second name, accepting a mission would swap the scene and lose the mission.
  game.playScenes = {kPlayScene};

  scene.AddChild("SceneHelper").Add<flow::SceneHelper>();
  scene.AddChild("GameStats").Add<flow::GameStats>();
  scene.AddChild("EventDispatcher").Add<foundation::EventDispatcher>();
  BuildAIGameLevel(scene.AddChild("AIGameLevel"));
  BuildObjectPool(scene.AddChild("ObjectPool"));
  BuildGameSettings(scene.AddChild("GameSettings"));
  BuildQualityManager(scene.AddChild("QualityManager"));
  BuildVibrationManager(scene.AddChild("VibrationManager"));
  BuildMusicManager(scene.AddChild("MusicManager"));
  BuildSoundManager(scene.AddChild("SoundManager"));
  BuildAudioListener(scene.AddChild("AudioListener"));
}

void BuildInterface(Node& scene) {
  scene.AddChild("EventSystem").Add<EventSystem>();
  Node& ui = scene.AddChild("UIManager");
  BuildUIManager(ui);
  AddAdsBannerObj(ui);
  BuildMenuPopups(scene.AddChild("MenuPopups"));
  BuildWallet(scene.AddChild("CurrencyManager"));

  Node& debug = scene.AddChild("DebugMode");
  BuildDebugMode(debug);
  // Both lookups are dereferenced unchecked, so the node names must match those in BuildManagers,
  // and each node must already have its manager component.
  AddDeveloperTools(debug, *scene.FindChild("MusicManager")->Get<device::MusicManager>(),
                    *scene.FindChild("SoundManager")->Get<device::SoundManager>());
}

}  // namespace

// The idle and play scenes call this. The node gets the usual EventSystem plus an
// EventSystemKiller, which the main scene's own node goes without.
void AddSpareEventSystem(Node& scene) {
  Node& node = scene.AddChild("EventSystem");
  node.Add<EventSystem>();
  node.Add<flow::EventSystemKiller>();
}

SceneDefinition MainScene() {
  return {flow::build_index::kMain, kMainScene, {BuildManagers, BuildInterface}};
}

}  // namespace ks::content
