#include "content/city/scenery_nodes.h"

#include "content/modelling/materials.h"
#include "engine/physics/collider.h"
#include "engine/render/static_batch.h"
#include "foundation/layers.h"

namespace ks::content::city {
namespace {

namespace layers = foundation::layers;

constexpr float kDetailDistance = 170.f;

/// For what has so few triangles that the whole island's worth is cheaper than a second call.
void AddWhole(Node& parent, const Shape& shape, const MaterialPtr& material, bool castShadows) {
  auto& renderer = parent.AddChild(material->name).Add<MeshRenderer>(shape.BuildMesh(), material);
  renderer.isStatic = true;
  renderer.castShadows = castShadows;
}

void AddChunked(Node& parent, const Shape& shape, const MaterialPtr& material, float chunkSize,
                BatchOptions options) {
  StaticBatch batch(chunkSize);
  batch.Add(shape.Build(), material, {}, options);
  batch.Build(parent);
}

Node& AddOnLayer(Node& parent, const std::string& name, Layer layer, const Pose& pose = {}) {
  Node& node = parent.AddChild(name, pose);
  node.SetLayer(layer);
  return node;
}

}  // namespace

void AddRenderers(Node& parent, const Scenery& scenery) {
  AddWhole(parent, scenery.terrain, materials::Ground(), false);
  AddWhole(parent, scenery.paving, materials::Ground(), false);
  AddChunked(parent, scenery.markings, materials::Marking(), 2.f * kPitch,
             {.castShadows = false, .drawDistance = kDetailDistance});
  AddChunked(parent, scenery.structures, materials::Matt(), 3.f * kPitch, {});
  AddChunked(parent, scenery.details, materials::Matt(), kPitch, {.drawDistance = kDetailDistance});
}

void AddColliders(Node& parent, const Scenery& scenery) {
  AddOnLayer(parent, "Ground", layers::kGround)
      .Add<MeshCollider>(std::make_shared<MeshData>(scenery.rideable.Build()));
  AddOnLayer(parent, "Barriers", layers::kBuilding)
      .Add<MeshCollider>(std::make_shared<MeshData>(scenery.barriers.Build()));
  for (const NavBlock& solid : scenery.solids)
    AddOnLayer(parent, "Solid", layers::kBuilding, {solid.center, Euler(0.f, solid.yaw, 0.f)})
        .Add<BoxCollider>(solid.size);
}

}  // namespace ks::content::city
