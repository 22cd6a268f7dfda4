/*
 * Defines a scene built in two stages: the island first, then a camera, a quality manager and a
 * test rider at the layout's player spot. A component on the camera checks each frame for a bike
 * controller and starts the traffic once there is one.
 */
#include "content/city/city_scene.h"

#include "content/city/city.h"
#include "content/city/layout.h"
#include "content/managers/managers.h"
#include "content/yard/test_rider.h"
#include "content/yard/yard.h"
#include "engine/animation/camera_brain.h"
#include "engine/render/camera.h"
#include "world/traffic/traffic_system.h"

namespace ks::content::city {
namespace {

/// Starts the traffic around the camera, which follows whichever bike is being ridden.
class TrafficStarter : public Component {
  void OnStart() override { StartRoutine(StartWhenRiding()); }

  Routine StartWhenRiding() {
    while (!Scenes::Find<bike::BikeController>()) co_await NextFrame();
    const Ref<world::TrafficSystem> traffic = Scenes::Find<world::TrafficSystem>();
    traffic->StartRoutine(traffic->CreateSystems(GetNode()));
  }
};

void BuildIsland(Node& scene) { BuildCity(scene.AddChild("City")); }

void BuildVisitor(Node& scene) {
  // The offset is in the spot's own frame, so the camera starts 5 behind it and 2.2 up whichever
  // way the spot faces.
  Node& camera = scene.AddChild("CityCamera", TheLayout().playerSpot * Pose{{0.f, 2.2f, -5.f}});
  camera.Add<Camera>().depth = -100;
  camera.Add<CameraBrain>();
  camera.Add<TrafficStarter>();
  BuildQualityManager(scene.AddChild("QualityManager"));
  AddTestRider(scene, TheLayout().playerSpot);
}

}  // namespace

SceneDefinition CityScene() { return {.name = "city", .stages = {BuildIsland, BuildVisitor}}; }

}  // namespace ks::content::city
