/*
 * Draws its mesh with an alpha taken from how far the eye stands outside the drum of `radius` and
 * `wallTop`, and queues nothing once that alpha is 0.
 */
#include "content/world/glow_renderer.h"

#include "engine/render/draw_queue.h"

namespace ks::content {

float GlowRenderer::Outside(Vec3 point) const {
  const Vec3 local = GetNode().InverseTransformPoint(point);
  // The larger excess counts: at radius 7 and top 2.6, an eye 10 m out and 2 m up gives max(3,
  // -0.6) = 3.
  return std::max(Length(Flat(local)) - radius, local.y - wallTop);
}

float GlowRenderer::ShareSeenFrom(Vec3 eye) const {
  return Clamp01((Outside(eye) - clearGap) / (fadeGap - clearGap));
}

void GlowRenderer::Submit(DrawQueue& queue) const {
  const float share = ShareSeenFrom(queue.GetView().eye);
  if (share <= 0.f) return;
  queue.AddMesh(*MeshFor(queue.GetView(), queue.RendererDistance()), GetNode().WorldPose().ToMatrix(),
                {1.f, 1.f, 1.f, share});
}

}  // namespace ks::content
