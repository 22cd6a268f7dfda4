#include "content/world/glow_renderer.h"

#include "engine/render/draw_queue.h"

namespace ks::content {

float GlowRenderer::ShareSeenFrom(Vec3 eye) const {
  const Vec3 local = GetNode().InverseTransformPoint(eye);
  // How far the eye is outside the drum that the wall bounds; 0 or less within it.
  const float outside = std::max(Length(Flat(local)) - radius, local.y - wallTop);
  return Clamp01((outside - clearGap) / (fadeGap - clearGap));
}

void GlowRenderer::Submit(DrawQueue& queue) const {
  const float share = ShareSeenFrom(queue.GetView().eye);
  if (share <= 0.f) return;
  queue.AddMesh(*MeshFor(queue.GetView(), queue.RendererDistance()), GetNode().WorldPose().ToMatrix(),
                {1.f, 1.f, 1.f, share});
}

}  // namespace ks::content
