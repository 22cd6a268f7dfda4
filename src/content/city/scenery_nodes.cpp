/*
 * Turns a finished Scenery into nodes: AddRenderers makes what is seen, AddColliders what is hit.
 * The two read different members, so a shape that is only drawn has no collision, and a solid that
 * was never added to a shape is invisible. Drawing goes one of three ways: whole shapes in one
 * renderer, shapes cut into chunks, and instanced copies of a fixture. Neither function changes
 * the Scenery.
 */
#include "content/city/scenery_nodes.h"

#include "content/baked_texture.h"
#include "content/city/fixtures.h"
#include "content/modelling/materials.h"
#include "engine/physics/collider.h"
#include "engine/render/instanced_renderer.h"
#include "engine/render/static_batch.h"
#include "foundation/layers.h"

namespace ks::content::city {
namespace {

namespace layers = foundation::layers;

// Shared by the markings and the details, the two shapes meant only for nearby.
constexpr float kDetailDistance = 170.f;
constexpr float kHarbourDistance = 420.f;

/// For what has so few triangles that the whole island's worth is cheaper than a second call.
void AddWhole(Node& parent, const Shape& shape, const MaterialPtr& material, bool castShadows,
              float drawDistance = kAnyDistance) {
  // The child takes its name from the material, so each facade's walls appear as "Facade".
  auto& renderer = parent.AddChild(material->name).Add<MeshRenderer>(shape.BuildMesh(), material);
  renderer.isStatic = true;
  renderer.castShadows = castShadows;
  renderer.drawDistance = drawDistance;
}

void AddChunked(Node& parent, const Shape& shape, const MaterialPtr& material, float chunkSize,
                BatchOptions options) {
  // The chunk size is a trade: smaller chunks let more of the shape be left out of a view, larger
  // ones need fewer draw calls.
  StaticBatch batch(chunkSize);
  batch.Add(shape.Build(), material, {}, options);
  batch.Build(parent);
}

TexturePtr Picture(std::string_view name) {
  return BakedTexture("city/" + std::string(name), {.repeat = true});
}

MaterialPtr FacadeMaterial(Facade facade) {
  // Indexed by the value of Facade, so the names must keep that enum's order and a new facade
  // needs an entry here. Containers, the ninth, reuses the picture of the shed.
  constexpr std::string_view kPictures[] = {"curtain", "ribbon", "piers", "sash", "arched",
                                            "hotel",   "shed",   "shops", "shed"};
  const TexturePtr picture = Picture(kPictures[static_cast<int>(facade)]);
  return Material::Create(
      {.name = "Facade", .gloss = 1.f, .metallic = 1.f, .glow = 0.3f, .texture = picture, .glazed = true});
}

void AddFixtures(Node& parent, const Scenery& scenery, Fixture fixture, float drawDistance) {
  auto& renderer = parent.AddChild("Fixtures")
                       .Add<InstancedRenderer>(FixtureModel(fixture, true).BuildMesh(), materials::Matt());
  // The second mesh stands in for the first from 70 onwards, which keeps hundreds of distant
  // copies cheap. Each call below gives a draw distance well beyond that, 210 at the least.
  renderer.farMesh = FixtureModel(fixture, false).BuildMesh();
  renderer.farDistance = 70.f;
  renderer.drawDistance = drawDistance;
  renderer.isStatic = true;
  renderer.fadesFromSight = true;  // A lamp post or a trunk between the camera and the rider.
  // The copies of all fixtures share one list, so each call picks out its own kind. Every copy
  // brings its own pose and tint to the shared mesh.
  for (const Scenery::Copy& copy : scenery.copies) {
    if (copy.fixture == fixture) renderer.Add(copy.pose, copy.tint);
  }
}

Node& AddOnLayer(Node& parent, const std::string& name, Layer layer, const Pose& pose = {}) {
  Node& node = parent.AddChild(name, pose);
  node.SetLayer(layer);
  return node;
}

}  // namespace

void AddRenderers(Node& parent, const Scenery& scenery) {
  AddWhole(parent, scenery.terrain, materials::Ground(), false);
  // BoxUv changes the shape it is called on, so it works on a copy and leaves the const scenery as
  // it was.
  AddWhole(parent, scenery.paving.Copy().BoxUv(Vec2(6.f)),
           Material::Create({.name = "Paving", .texture = Picture("paving")}), false);
  for (const auto& [facade, walls] : scenery.walls)
    AddWhole(parent, walls, FacadeMaterial(facade), facade != Facade::Shops,
             facade == Facade::Containers ? kHarbourDistance : kAnyDistance);
  AddWhole(parent, scenery.yard, materials::Matt(), true, kHarbourDistance);
  AddFixtures(parent, scenery, Fixture::Tree, 330.f);
  AddFixtures(parent, scenery, Fixture::Palm, 380.f);
  AddFixtures(parent, scenery, Fixture::Lamp, 210.f);
  AddChunked(parent, scenery.markings, materials::Marking(), 2.f * kPitch,
             {.castShadows = false, .drawDistance = kDetailDistance});
  // The structures pass no draw distance, as they must be seen from everywhere, and so get much
  // larger chunks than the details.
  AddChunked(parent, scenery.structures, materials::Matt(), 2.f * kRingReach, {});
  AddChunked(parent, scenery.details, materials::Matt(), kPitch, {.drawDistance = kDetailDistance});
}

// The layer decides what each collider means to the rest of the game: wheels ride on the ground,
// while awnings sit on a layer of their own because they should block nothing but the view. A box
// put in the wrong list therefore still collides, but with the wrong things.
void AddColliders(Node& parent, const Scenery& scenery) {
  AddOnLayer(parent, "Ground", layers::kGround)
      .Add<MeshCollider>(std::make_shared<MeshData>(scenery.rideable.Build()));
  AddOnLayer(parent, "Barriers", layers::kBuilding)
      .Add<MeshCollider>(std::make_shared<MeshData>(scenery.barriers.Build()));
  const auto addBoxes = [&](const std::string& name, Layer layer, const std::vector<NavBlock>& boxes) {
    // Each box gets a node of its own, because the yaw is carried by the node's pose and the
    // collider has only a size.
    for (const NavBlock& box : boxes)
      AddOnLayer(parent, name, layer, {box.center, Euler(0.f, box.yaw, 0.f)}).Add<BoxCollider>(box.size);
  };
  addBoxes("Solid", layers::kBuilding, scenery.solids);
  addBoxes("Post", layers::kDefault, scenery.posts);
  addBoxes("Awning", layers::kViewBlock, scenery.viewBlocks);
}

}  // namespace ks::content::city
