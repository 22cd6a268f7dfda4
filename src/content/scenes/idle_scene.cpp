#include "content/garage/garage_content.h"
#include "content/hud/hud_content.h"
#include "content/scenes/scenes.h"
#include "flow/game_manager.h"
#include "flow/scenes/build_index.h"

namespace ks::content {
namespace {

void BuildGarage(Node& scene) {
  BuildShowroom(scene.AddChild("Showroom"));
  BuildGarageScreen(scene.AddChild("GarageScreen"), [] { flow::GameManager::instance->RaceClick(); });
  BuildRepairPopup(scene.AddChild("PopupCrashedUp"));
}

}  // namespace

SceneDefinition IdleScene() { return {flow::build_index::kIdle, kIdleScene, {BuildGarage}}; }

}  // namespace ks::content
