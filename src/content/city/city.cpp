#include "content/city/city.h"

#include "content/city/scenery_nodes.h"
#include "content/city/streets.h"
#include "content/sky/sky.h"
#include "content/traffic/traffic_cars.h"
#include "engine/engine.h"
#include "engine/nav/navigation.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "world/traffic/traffic_system.h"

namespace ks::content::city {
namespace {

void AddNavigation(Node& root) {
  root.AddChild(std::string(kGuideSurfaceNode)).Add<NavSurface>(nullptr, 0);
  root.AddChild(std::string(kRiderSurfaceNode)).Add<NavSurface>(nullptr, 1);
}

void BuildScene(Node& scene) {
  BuildCity(scene.AddChild("City"));
  scene.AddChild("CityCamera", TheLayout().playerSpot * Pose{{0.f, 2.2f, -5.f}}).Add<Camera>().depth = -100;
}

}  // namespace

void BuildCity(Node& root) {
  BuildSky(root.AddChild("Sky"));
  BuildSea(root.AddChild("Sea", {.position = kUp * kSeaLevel}));
  root.AddChild(std::string(kPlayerSpotNode), TheLayout().playerSpot);

  const Scenery scenery = MakeScenery();
  AddRenderers(root.AddChild("Scenery"), scenery);
  AddColliders(root.AddChild("Colliders"), scenery);
  AddNavigation(root);

  AddLanes(root.AddChild("Lanes"));
  AddTrafficSystem(root);
}

void RegisterCity() {
  Resources::Register<Template>(kCityResource, [] { return MakeTemplate("City", BuildCity); });
  Scenes::Register({.name = "city", .stages = {BuildScene}});
}

}  // namespace ks::content::city
