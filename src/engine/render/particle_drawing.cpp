/*
 * Turns the live particles of a system into something drawable, without changing them. `Submit`
 * sends camera-facing sprites to the queue, or copies of a model when the look has a mesh, while
 * `DrawInto` lays flat quads into an interface list. All three paths take positions through
 * `SimulationToWorld` and derive size and colour from the particle's age at the time of the call.
 */
#include "engine/render/particle_system.h"
#include "engine/render/sprite_quad.h"
#include "engine/render/sprite_sheet.h"

namespace ks::inline engine {
namespace {

// Runs from 0 at birth to 1 at death: with 1 s left of 4 s, it is 0.75.
float AgeOf(const Particle& particle) {
  return InverseLerp(particle.startLifetime, 0.f, particle.remainingLifetime);
}

const Texture& TextureOf(const ParticleLook& look) {
  return look.texture ? *look.texture : SpriteSheet::GetTexture();
}

Box2 CellOf(const ParticleLook& look) {
  return look.texture ? Box2{look.uvMin, look.uvMax} : SpriteSheet::CellOf(look.sprite);
}

}  // namespace

// World-space particles already hold world positions, so their pose is the identity and moving the
// node leaves them where they are.
Pose ParticleSystem::SimulationToWorld() const {
  return main.space == SimulationSpace::Local ? GetNode().WorldPose() : Pose();
}

Rgba ParticleSystem::ColorNow(const Particle& particle) const {
  return particle.color * colorOverLifetime.Evaluate(AgeOf(particle));
}

float ParticleSystem::SizeNow(const Particle& particle) const {
  return sizeOverLifetime.keys.empty() ? particle.size
                                       : particle.size * sizeOverLifetime.Evaluate(AgeOf(particle));
}

Bounds ParticleSystem::WorldBounds() const {
  if (look.overlay) return {};
  Bounds bounds;
  for (const Particle& particle : particles_) {
    bounds.Include(Bounds::Around(particle.position,
                                  Vec3(SizeNow(particle)) + glm::abs(particle.velocity) * look.stretch));
  }
  return bounds.Transformed(SimulationToWorld());
}

void ParticleSystem::Submit(DrawQueue& queue) const {
  if (look.mesh) return SubmitMeshes(queue);
  const View& view = queue.GetView();
  const Pose toWorld = SimulationToWorld();
  const Box2 cell = CellOf(look);
  for (const Particle& particle : particles_) {
    const Vec3 centre = toWorld.TransformPoint(particle.position);
    // The sprite's width follows the x scale alone; `abs` keeps a mirrored node from turning the
    // size negative.
    const float half = SizeNow(particle) * 0.5f * std::abs(toWorld.scale.x);
    Vec3 right = (view.right * CosDeg(particle.rotation) + view.up * SinDeg(particle.rotation)) * half;
    Vec3 up = Cross(view.forward, right);
    if (const Vec3 velocity = toWorld.rotation * particle.velocity;
        look.stretch > 0.f && Length(velocity) > kTinyLength) {
      // Only the stretch foreshortens: flying straight at the eye, it is still as wide as its size.
      const Vec3 sight = Normalized(centre - view.eye);
      // There is no sideways direction when the particle flies along the line of sight. The
      // unstretched, camera-facing quad from above then stays in use.
      if (const Vec3 across = Normalized(Cross(sight, velocity)); across != kZero) {
        up = across * half;
        // The cross product points along the velocity as seen from the eye and is half a width
        // long. At size 0.2, speed 10 and stretch 0.1, a particle crossing the view gets 0.1 + 0.5
        // to each side, so 1.2 in all.
        right = Cross(up, sight) + velocity * (look.stretch * 0.5f);
      }
    }
    queue.AddSprite(TextureOf(look), SpriteQuad(centre, right, up, cell, ColorNow(particle), look.additive));
  }
}

void ParticleSystem::SubmitMeshes(DrawQueue& queue) const {
  const Pose toWorld = SimulationToWorld();
  for (const Particle& particle : particles_) {
    // The factor 0.7 keeps the first two turns out of step, so the model tumbles instead of
    // repeating one simple roll.
    const Rotation tumble = Euler(particle.rotation, particle.rotation * 0.7f, particle.spin);
    queue.AddMesh(*look.mesh, (toWorld * Pose{particle.position, tumble, Vec3(SizeNow(particle))}).ToMatrix(),
                  ColorNow(particle));
  }
}

void ParticleSystem::DrawInto(DrawList& list, float pixelsPerSize, float opacity, float pixelsPerUnit,
                              Vec2 origin) const {
  const Pose toWorld = SimulationToWorld();
  for (const Particle& particle : particles_) {
    // Position and width have separate scales: with origin 100 and 10 pixels a unit, x = 2 lands
    // on 120, while size 0.5 at 40 pixels a size is 20 wide.
    const Vec3 centre(origin + Vec2(toWorld.TransformPoint(particle.position)) * pixelsPerUnit, 0.f);
    const Vec3 right = Vec3(CosDeg(particle.rotation), SinDeg(particle.rotation), 0.f) *
                       (SizeNow(particle) * pixelsPerSize * 0.5f);
    const Rgba color = ColorNow(particle) * kWhite.WithAlpha(opacity);
    std::array<OverlayVertex, 4> corners;
    std::ranges::transform(
        SpriteQuad(centre, right, Cross(kForward, right), CellOf(look), color, look.additive),
        corners.begin(), [color](const SpriteVertex& corner) {
          return OverlayVertex{Vec2(corner.position), corner.uv, color};
        });
    list.AddQuads(corners, {.texture = &TextureOf(look), .additive = look.additive});
  }
}

}  // namespace ks::inline engine
