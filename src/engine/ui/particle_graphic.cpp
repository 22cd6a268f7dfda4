/*
 * Paints each particle as a turned square, brought from the world into the node's space because
 * the painter will apply the node's transform again.
 */
#include "engine/ui/particle_graphic.h"

#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/ui/painter.h"

namespace ks::inline engine {

void ParticleGraphic::Paint(Painter& painter) {
  if (!system || !sprite) return;
  const Rect uv = sprite->uv;
  const Rgba shade = painter.Color();
  for (const Particle& particle : system->Particles()) {
    const Vec2 centre(GetNode().InverseTransformPoint(particle.position));
    // Divided by the scale for the same reason: size 4 at scale 0.5 gives a half size of 4.
    const float half = particle.size * 0.5f / GetNode().WorldScale().x;
    const Vec2 right = Vec2(CosDeg(particle.rotation), SinDeg(particle.rotation)) * half;
    // `right` turned a quarter anticlockwise, which keeps the quad square.
    const Vec2 up(-right.y, right.x);
    std::array<OverlayVertex, 4> corners{{{centre - right - up, {uv.x, uv.y + uv.height}, shade},
                                          {centre - right + up, {uv.x, uv.y}, shade},
                                          {centre + right + up, {uv.x + uv.width, uv.y}, shade},
                                          {centre + right - up, {uv.x + uv.width, uv.y + uv.height}, shade}}};
    painter.Quads(corners, {.texture = &sprite->GetTexture()});
  }
}

}  // namespace ks::inline engine
