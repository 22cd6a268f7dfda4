/*
 * Extends the yard's scene with two stages, appended so that the yard's own come first. One lays
 * pickups, gates and points out along +z, and the other adds the minimap with its picture and a
 * rival's icon.
 */
#include "content/world/showcase.h"

#include "content/city/city.h"
#include "content/theme/theme.h"
#include "content/world/gates.h"
#include "content/world/markers.h"
#include "content/world/pickups.h"
#include "content/world/points.h"
#include "content/yard/yard.h"

namespace ks::content {
namespace {

constexpr float kWidth = 16.f;

void AddObjects(Node& scene) {
  const auto at = [&](float x, float z) -> Node& { return scene.AddChild("Object", {{x, 0.f, z}}); };
  for (const float z : {60.f, 65.f, 70.f}) BuildCash(at(0.f, z), 10);
  BuildNitro(at(2.5f, 62.f));
  BuildSafePoint(at(0.f, 85.f), kWidth);
  BuildSpeedTrap(at(0.f, 120.f), kWidth);
  BuildCheckPoint(at(0.f, 180.f), kWidth);
  BuildFinish(at(0.f, 240.f), kWidth);

  using enum foundation::GameMode;
  // Seven points stand in a row 17 m apart, the modes from x = -38 to 47 and the garage at 64.
  // Their rings are 14 m across, which leaves 3 m between neighbours.
  float x = -38.f;
  for (const auto mode : {Racing, Megaramp, Stunt, JumpCrash, Grab, TimeChallenge}) {
    BuildRequestPoint(at(x, 400.f), mode);
    x += 17.f;
  }
  BuildGaragePoint(at(x, 400.f));

  std::vector<Vec3> line;
  // Weaves 4 m to either side, within the 16 m road, with a full wave every 120 m.
  for (float z = 130.f; z < 240.f; z += 4.f) line.emplace_back(4.f * SinDeg(3.f * z), 0.f, z);
  AddGuideLine(scene, line);
}

void AddMap(Node& scene) {
  MinimapPicture& picture = scene.AddChild("Picture").Add<MinimapPicture>();
  picture.texture = Resources::Load<Texture>(city::kMinimapResource);
  picture.bounds = city::kMinimapBounds;
  BuildBotMinimapIcon(scene.AddChild("Rival", {{0.f, 0.f, 170.f}}));

  Node& screen = scene.AddChild("Screen");
  theme::ScreenCanvas(screen);
  AddMinimap(screen, theme::TopLeft(48.f, 48.f, 300.f, 300.f));
}

}  // namespace

SceneDefinition ObjectsScene() {
  SceneDefinition scene = YardScene();
  scene.name = "objects";
  scene.stages.insert(scene.stages.end(), {AddObjects, AddMap});
  return scene;
}

}  // namespace ks::content
