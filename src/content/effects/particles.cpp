#include "content/effects/particles.h"

#include "content/modelling/shapes.h"

namespace ks::content::particles {
namespace {

constexpr Vec3 kFalling{0.f, -12.f, 0.f};
constexpr Spread kAnyAngle{0.f, 360.f};

Gradient FadingOut(float from = 0.5f) { return {{{from, kWhite}, {1.f, kWhite.WithAlpha(0.f)}}}; }

Curve Growing(float to) { return Curve::Linear({{0.f, 1.f}, {1.f, to}}); }

/// One burst each time it is played.
ParticleSystem& Puff(Node& node, int count, ParticleMain main, const EmitterShape& shape,
                     const ParticleLook& look) {
  ParticleSystem& system = node.Add<ParticleSystem>();
  main.duration = 0.03f;
  main.loop = main.playOnEnable = false;
  system.main = main;
  system.emission.bursts = {{0.f, count}};
  system.shape = shape;
  system.look = look;
  system.colorOverLifetime = FadingOut();
  return system;
}

}  // namespace

ParticleSystem& EngineSmoke(Node& node) {
  ParticleSystem& smoke = node.Add<ParticleSystem>();
  smoke.main = {.startLifetime = {0.6f, 1.1f},
                .startSpeed = 0.4f,
                .startSize = {0.25f, 0.4f},
                .startRotation = kAnyAngle,
                .acceleration = kUp * 2.5f,
                .drag = 1.5f,
                .inheritVelocity = 0.75f,
                .maxParticles = 40};
  smoke.shape = {.kind = EmitterKind::Sphere, .radius = 0.15f};
  smoke.look.sprite = ParticleSprite::Puff;
  smoke.sizeOverLifetime = Growing(3.f);
  smoke.colorOverLifetime = {
      {{0.f, palette::kRubber.WithAlpha(0.6f)}, {1.f, palette::kAsphalt.WithAlpha(0.f)}}};
  return smoke;
}

ParticleSystem& Sparks(Node& node) {
  return Puff(node, 9,
              {.startLifetime = {0.2f, 0.5f},
               .startSpeed = {3.f, 9.f},
               .startSize = {0.04f, 0.07f},
               .palette = {palette::kYellow, palette::kOrange, palette::kCream},
               .acceleration = kFalling,
               .inheritVelocity = 0.6f,
               .maxParticles = 120},
              {.kind = EmitterKind::Sphere},
              {.sprite = ParticleSprite::Streak, .additive = true, .stretch = 0.025f});
}

ParticleSystem& Backfire(Node& node) {
  return Puff(node, 6,
              {.startLifetime = {0.07f, 0.15f},
               .startSpeed = {1.f, 4.f},
               .startSize = {0.14f, 0.26f},
               .palette = {palette::kYellow, palette::kOrange},
               .space = SimulationSpace::Local,
               .maxParticles = 12},
              {.angle = 10.f}, {.additive = true, .stretch = 0.04f});
}

ParticleSystem& NitroFlame(Node& node) {
  ParticleSystem& flame = node.Add<ParticleSystem>();
  flame.main = {.playOnEnable = false,
                .startLifetime = {0.1f, 0.17f},
                .startSpeed = {4.f, 7.f},
                .startSize = {0.2f, 0.3f},
                .space = SimulationSpace::Local,
                .maxParticles = 30};
  flame.emission.rateOverTime = 150.f;
  flame.shape.angle = 4.f;
  flame.look = {.additive = true, .stretch = 0.04f};
  flame.sizeOverLifetime = Growing(0.35f);
  flame.colorOverLifetime = {
      {{0.f, Rgba::Hex(0x9fe4ff)}, {0.35f, Rgba::Hex(0x2a7dff)}, {1.f, Rgba::Hex(0x8a3cff, 0.2f)}}};
  return flame;
}

ParticleSystem& SpeedLines(Node& node) {
  ParticleSystem& lines = node.Add<ParticleSystem>();
  lines.main = {.startLifetime = 0.28f,
                .startSpeed = {50.f, 65.f},
                .startSize = {0.025f, 0.05f},
                .space = SimulationSpace::Local,
                .maxParticles = 90};
  lines.shape = {.radius = 4.5f, .angle = 0.f, .hollow = 0.45f};
  lines.look = {.sprite = ParticleSprite::Streak, .additive = true, .stretch = 0.045f};
  lines.colorOverLifetime = {{{0.f, kWhite.WithAlpha(0.f)}, {0.5f, kWhite.WithAlpha(0.55f)}}};
  return lines;
}

ParticleSystem& Sparkle(Node& node, Rgba color) {
  Puff(node.AddChild("Ring"), 1,
       {.startLifetime = 0.35f, .startSpeed = 0.f, .startSize = 0.8f, .startColor = color}, {},
       {.sprite = ParticleSprite::Ring, .additive = true})
      .sizeOverLifetime = Growing(5.f);
  return Puff(node, 26,
              {.startLifetime = {0.5f, 0.9f},
               .startSpeed = {2.f, 5.f},
               .startSize = {0.16f, 0.36f},
               .spin = {-200.f, 200.f},
               .palette = {color, color, kWhite},
               .acceleration = kUp * 3.f,
               .drag = 3.5f},
              {.kind = EmitterKind::Sphere, .radius = 0.6f},
              {.sprite = ParticleSprite::Star, .additive = true});
}

ParticleSystem& Explosion(Node& node) {
  ParticleSystem& sparks = Sparks(node.AddChild("Sparks"));
  sparks.emission.bursts = {{0.f, 40}};
  sparks.main.startSpeed = {8.f, 20.f};
  Puff(node.AddChild("Flash"), 1,
       {.startLifetime = 0.18f, .startSpeed = 0.f, .startSize = 9.f, .startColor = palette::kYellow}, {},
       {.additive = true});

  ParticleSystem& fire =
      Puff(node, 24,
           {.startLifetime = {0.9f, 1.6f},
            .startSpeed = {3.f, 9.f},
            .startSize = {1.f, 1.7f},
            .startRotation = kAnyAngle,
            .spin = {-40.f, 40.f},
            .acceleration = kUp * 9.f,
            .drag = 4.5f},
           {.kind = EmitterKind::Sphere, .radius = 0.5f}, {.sprite = ParticleSprite::Puff});
  fire.sizeOverLifetime = Growing(2.2f);
  fire.colorOverLifetime = {{{0.f, Rgba::Hex(0xfff2b0)},
                             {0.12f, palette::kYellow},
                             {0.28f, palette::kOrange},
                             {0.5f, palette::kCharcoal.WithAlpha(0.75f)},
                             {1.f, palette::kAsphalt.WithAlpha(0.f)}}};
  return fire;
}

ParticleSystem& Splinters(Node& node, float size) {
  Puff(node.AddChild("Dust"), 6,
       {.startLifetime = 0.6f,
        .startSpeed = 2.f,
        .startSize = size,
        .startRotation = kAnyAngle,
        .startColor = palette::kSand.WithAlpha(0.5f),
        .drag = 3.f},
       {.kind = EmitterKind::Sphere, .radius = size * 0.4f}, {.sprite = ParticleSprite::Puff})
      .sizeOverLifetime = Growing(2.f);
  return Puff(node, 22,
              {.startLifetime = {0.7f, 1.1f},
               .startSpeed = {3.f, 8.f},
               .startSize = {size * 0.15f, size * 0.45f},
               .startRotation = kAnyAngle,
               .spin = {-500.f, 500.f},
               .palette = {palette::kWood, palette::kWood.Shaded(0.7f), palette::kSand},
               .acceleration = kFalling},
              {.kind = EmitterKind::Sphere, .radius = size * 0.4f}, {.sprite = ParticleSprite::Shard});
}

ParticleSystem& Coins(Node& node) {
  node.SetLocalEuler({-90.f, 0.f, 0.f});
  return Puff(node, 0,
              {.startLifetime = {0.5f, 0.8f},
               .startSpeed = {4.f, 8.f},
               .startSize = {0.3f, 0.6f},
               .spin = {-300.f, 300.f},
               .palette = {palette::kYellow, Rgba::Hex(0xffe98a)},
               .acceleration = kFalling},
              {.radius = 0.3f, .angle = 45.f}, {.sprite = ParticleSprite::Star, .additive = true});
}

}  // namespace ks::content::particles
