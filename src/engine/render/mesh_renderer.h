#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace ks::inline engine {

/// Draws a mesh at its node, with a material for each sub-mesh. Renderers that share mesh and material go to
/// the graphics card in one call without being asked.
class MeshRenderer : public Renderer {
 public:
  MeshPtr mesh;
  /// A cheaper mesh with the same sub-meshes, used from `farDistance` on and for shadows of distant things.
  MeshPtr farMesh;
  float farDistance = 60;

  MeshRenderer() = default;
  MeshRenderer(MeshPtr shape, MaterialPtr material);
  MeshRenderer(MeshPtr shape, std::vector<MaterialPtr> slots);

  Bounds WorldBounds() const override;
  void Submit(DrawQueue& queue) const override;

 protected:
  /// `mesh` or `farMesh`, for something this far from the eye.
  const Mesh* MeshFor(const View& view, float distance) const;

 private:
  mutable Bounds worldBounds_;
  mutable std::array<uint32_t, 3> boundsStamp_{};  ///< The pose, mesh and revision that they were made for.
};

}  // namespace ks::inline engine
