/*
 * Stores a bounding sphere and a drawing record for each copy at the same index, then culls by
 * sphere and queues what remains.
 */
#include "engine/render/instanced_renderer.h"

#include "engine/core/assert.h"
#include "engine/render/draw_queue.h"

namespace ks::inline engine {

void InstancedRenderer::Add(const Pose& toWorld, Rgba tint) {
  KS_ASSERT(mesh);
  const Bounds bounds = mesh->LocalBounds().Transformed(toWorld);
  // Half the diagonal encloses the box: 2 by 3 by 6 has a diagonal of 7, so a radius of 3.5.
  spheres_.push_back({bounds.Center(), Length(bounds.Size()) * 0.5f});
  copies_.push_back({toWorld.ToMatrix(), tint, bounds});
  bounds_.Include(bounds);
}

void InstancedRenderer::Submit(DrawQueue& queue) const {
  const View& view = queue.GetView();
  for (size_t i = 0; i < spheres_.size(); ++i) {
    const Sphere& sphere = spheres_[i];
    // Measured to the sphere's near side, so it is negative with the eye inside.
    const float distance = Distance(view.eye, sphere.centre) - sphere.radius;
    if (distance * view.distanceScale > drawDistance || !view.frustum.Touches(sphere.centre, sphere.radius))
      continue;
    const Copy& copy = copies_[i];
    queue.AddCopy(*MeshFor(view, distance), copy.toWorld, copy.tint, copy.bounds);
  }
}

}  // namespace ks::inline engine
