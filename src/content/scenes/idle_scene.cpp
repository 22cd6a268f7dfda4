/*
 * Defines the idle scene with a single build step: the showroom, the garage screen and the repair
 * popup.
 */
#include "ads/ui/ads_manager_ui.h"
#include "content/garage/garage_content.h"
#include "content/hud/hud_content.h"
#include "content/scenes/scenes.h"
#include "flow/game_manager.h"
#include "flow/scenes/build_index.h"

namespace ks::content {
namespace {

void BuildGarage(Node& scene) {
  BuildShowroom(scene.AddChild("Showroom"));
  Node& screen = scene.AddChild("GarageScreen");
  // The game manager is looked up at the press, so it need not exist while the scene is built.
  BuildGarageScreen(screen, [] { flow::GameManager::instance->RaceClick(); });
  screen.Add<ads::AdsManagerMrecHelper>();
  AddSpareEventSystem(scene);
  BuildRepairPopup(scene.AddChild("PopupCrashedUp"));
}

}  // namespace

SceneDefinition IdleScene() { return {flow::build_index::kIdle, kIdleScene, {BuildGarage}}; }

}  // namespace ks::content
