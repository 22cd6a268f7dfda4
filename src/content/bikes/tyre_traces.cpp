#include "content/bikes/tyre_traces.h"

#include "bike/controller/skidmark_controller.h"
#include "content/baked_texture.h"
#include "engine/render/particle_system.h"

namespace ks::content {
namespace {

// A mark's opacity comes from the tyre's slip, and braking gives each wheel at least half. Both wheels run in
// one track, so a straight stop lays two marks on top of each other; at this share the road still shows
// through the pair, as it does through rubber on asphalt.
constexpr float kMarkStrength = 0.5f;

}  // namespace

void BuildSkidmarks(Node& root) {
  auto& marks = root.Add<bike::SkidmarkController>();
  marks.MaxSkidMarks = 1024;
  marks.SkidmarkMaterial = Resources::Cached<Material>("Skidmarks", [] {
    return Material::Create({.name = "Skidmarks",
                             .shading = Shading::Unlit,
                             .blend = Blend::Transparent,
                             .color = kWhite.WithAlpha(kMarkStrength),
                             .texture = BakedTexture("skid_mark"),
                             .doubleSided = true,
                             .depthBias = 3,
                             .order = -1});
  });
}

void BuildTyreSmoke(Node& root) {
  root.SetLocalEuler({-60.f, 180.f, 0.f});
  ParticleSystem& smoke = root.Add<ParticleSystem>();
  smoke.main = {.startLifetime = {0.9f, 1.6f},
                .startSpeed = {1.2f, 3.f},
                .startSize = {0.6f, 0.9f},
                .startRotation = {0.f, 360.f},
                .spin = {-50.f, 50.f},
                .acceleration = {0.f, 0.5f, 0.f},
                .drag = 1.5f,
                .inheritVelocity = 0.3f,
                .maxParticles = 90};
  smoke.shape = {.radius = 0.08f, .angle = 40.f};
  smoke.look.sprite = ParticleSprite::Puff;
  smoke.sizeOverLifetime = Curve::Linear({{0.f, 0.7f}, {0.3f, 1.8f}, {1.f, 3.f}});
  smoke.colorOverLifetime = {
      {{0.f, kWhite.WithAlpha(0.f)}, {0.08f, kWhite.WithAlpha(0.42f)}, {1.f, kWhite.WithAlpha(0.f)}}};
}

}  // namespace ks::content
