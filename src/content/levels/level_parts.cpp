/*
 * Sets up a level's root with its mission data and player spot, and hangs models, ground colliders
 * and the thumbnail's viewpoint on nodes as children.
 */
#include "content/levels/level_parts.h"

#include "engine/physics/collider.h"
#include "foundation/layers.h"
#include "world/missions/mission_data_component.h"

namespace ks::content {

void MakeLevel(Node& root, foundation::GameMode mode, const Pose& start) {
  auto& level = root.Add<world::MissionDataComponent>();
  level.gameMode = mode;
  level.playerSpot = root.AddChild("PlayerSpot", start);
}

void AddPostcard(Node& root, Vec3 eye, Vec3 subject) {
  root.AddChild(std::string(kPostcardNode), {eye, LookRotation(subject - eye)});
}

MeshRenderer& Show(Node& parent, const Shape& shape, const MaterialPtr& material) {
  MeshRenderer& renderer = parent.AddChild("Model").Add<MeshRenderer>(shape.BuildMesh(), material);
  // Only the shared matt material casts shadows. The test compares handles, so it relies on Matt()
  // returning the same cached material on each call.
  renderer.castShadows = material == materials::Matt();
  return renderer;
}

void AddGround(Node& parent, const Shape& shape) {
  Node& ground = parent.AddChild("Ground");
  ground.SetLayer(foundation::layers::kGround);
  ground.Add<MeshCollider>(std::make_shared<MeshData>(shape.Build()));
}

}  // namespace ks::content
