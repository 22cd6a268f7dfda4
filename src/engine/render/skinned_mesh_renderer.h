#pragma once

#include <span>

#include "engine/render/mesh_renderer.h"

namespace ks::inline engine {

inline constexpr int kMaxBones = 64;

/// Draws a mesh whose vertices follow nodes. Also the way to draw many rigid moving parts, such as a bike's
/// frame, fork and wheels, in one call for each material. The part on an inactive or destroyed bone is
/// hidden.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  using MeshRenderer::MeshRenderer;

  /// Ties bone i of the mesh to `bones[i]`. The mesh is modelled in this node's space, round the bones as
  /// they stand now. At most kMaxBones.
  void Bind(std::span<const Ref<Node>> bones);
  /// The same with each bone's pose from mesh space to its own given; the identity suits a part that was
  /// modelled round its own pivot.
  void Bind(std::span<const Ref<Node>> bones, std::span<const Pose> meshToBone);

  /// Follows the bones, wherever a ragdoll takes them.
  Bounds WorldBounds() const override;
  void Submit(DrawQueue& queue) const override;

 private:
  struct Bone {
    Ref<Node> node;
    Pose meshToBone;
  };

  /// How far any vertex lies from its bone.
  float Reach() const;

  std::vector<Bone> bones_;
  mutable float reach_ = 0;
  mutable uint32_t reachMeshId_ = 0;
};

}  // namespace ks::inline engine
