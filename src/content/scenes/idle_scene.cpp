#include "content/scenes/scenes.h"
#include "content/theme/theme.h"
#include "content/title/title.h"
#include "flow/game_manager.h"
#include "flow/scenes/build_index.h"

namespace ks::content {
namespace {

void BuildGarage(Node& scene) {
  using namespace theme;
  BuildTitleArt(scene.AddChild("Showroom"));
  Node& screen = scene.AddChild("GarageScreen");
  ScreenCanvas(screen);
  AccentButton(screen, "Race", "RIDE", BottomRight(60, 60, 420, 120), "sports_score")
      .button.boundClick.Add([] { flow::GameManager::instance->RaceClick(); });
}

}  // namespace

SceneDefinition IdleScene() { return {flow::build_index::kIdle, kIdleScene, {BuildGarage}}; }

}  // namespace ks::content
