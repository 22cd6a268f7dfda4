/*
 * Submits a mesh at its node's pose, near or far version by distance, and caches its world bounds.
 * The bounds come from `mesh` even while `farMesh` is drawn.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_queue.h"

namespace ks::inline engine {

MeshRenderer::MeshRenderer(MeshPtr shape, MaterialPtr material)
    : MeshRenderer(std::move(shape), std::vector{material}) {}

MeshRenderer::MeshRenderer(MeshPtr shape, std::vector<MaterialPtr> slots) : mesh(std::move(shape)) {
  materials = std::move(slots);
}

Bounds MeshRenderer::WorldBounds() const {
  if (!mesh) return {};
  const std::array stamp{GetNode().PoseVersion(), mesh->Id(), mesh->Revision()};
  // `exchange` stores the new stamp and returns the old one, so an unchanged stamp skips the
  // transform.
  if (std::exchange(boundsStamp_, stamp) != stamp)
    worldBounds_ = mesh->LocalBounds().Transformed(GetNode().WorldPose());
  return worldBounds_;
}

// The scales stretch the distance, not the threshold: with a product of 2, a `farDistance` of 60
// switches at 30.
const Mesh* MeshRenderer::MeshFor(const View& view, float distance) const {
  return (farMesh && distance * view.distanceScale * view.modelDistanceScale >= farDistance ? farMesh : mesh)
      .get();
}

void MeshRenderer::Submit(DrawQueue& queue) const {
  queue.AddMesh(*MeshFor(queue.GetView(), queue.RendererDistance()), GetNode().WorldPose().ToMatrix());
}

}  // namespace ks::inline engine
