/*
 * Assembles the city under one root and registers it by name. `BuildCity` makes one `Scenery` and
 * uses it twice, for what is drawn and for what is solid, then adds traffic, props and other
 * objects. Navigation comes from a mesh in a file and not from that scenery, so moving a building
 * does not change it.
 */
#include "content/city/city.h"

#include "content/baked_texture.h"
#include "content/city/city_scene.h"
#include "content/city/landmarks.h"
#include "content/city/scenery_nodes.h"
#include "content/city/streets.h"
#include "content/sky/sky.h"
#include "content/traffic/traffic_cars.h"
#include "content/world/city_objects.h"
#include "engine/core/assets.h"
#include "engine/engine.h"
#include "engine/nav/navigation.h"
#include "engine/scene/scenes.h"
#include "world/missions/mission_data_component.h"

namespace ks::content::city {
namespace {

void AddNavigation(Node& root) {
  const auto mesh = Resources::Cached<NavMesh>(kNavMeshFile, [] {
    const auto loaded = NavMesh::Load(Assets::Require(kNavMeshFile));
    if (!loaded) throw AssetError(fmt::format("{}: {}", kNavMeshFile, loaded.Message()));
    return *loaded;
  });
  // Both surfaces share the one mesh and differ in the number they get, 0 for the guide and 1 for
  // the rider.
  root.AddChild(std::string(kGuideSurfaceNode)).Add<NavSurface>(mesh, 0);
  root.AddChild(std::string(kRiderSurfaceNode)).Add<NavSurface>(mesh, 1);
}

}  // namespace

void BuildCity(Node& root) {
  BuildSky(root.AddChild("Sky"));
  BuildSea(root.AddChild("Sea", {.position = kUp * kSeaLevel}));
  root.Add<world::MissionDataComponent>().playerSpot =
      root.AddChild(std::string(kPlayerSpotNode), TheLayout().playerSpot);

  const Scenery scenery = MakeScenery();
  AddRenderers(root.AddChild("Scenery"), scenery);
  AddBigWheel(root);
  AddColliders(root.AddChild("Colliders"), scenery);
  AddNavigation(root);

  AddLanes(root.AddChild("Lanes"));
  AddTrafficLights(root.AddChild("TrafficLights"));
  AddTrafficSystem(root);
  AddParkedCars(root.AddChild("ParkedCars"));
  AddProps(root.AddChild("Props"));
  AddCityObjects(root);
}

Rgba MinimapSurround() {
  // The colour is the corner pixel of the map's picture. Its key is also the texture's, so the
  // cache has to tell the two types apart.
  return *Resources::Cached<Rgba>(kMinimapResource, [] {
    return std::make_shared<Rgba>(BakedPixels(kMinimapTexture).At(0, 0).ToFloat());
  });
}

void RegisterCity() {
  Resources::Register<Template>(kCityResource, [] { return MakeTemplate("City", BuildCity); });
  Resources::Register<Texture>(kMinimapResource, [] { return BakedTexture(kMinimapTexture); });
  Scenes::Register(CityScene());
}

}  // namespace ks::content::city
