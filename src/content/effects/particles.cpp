/*
 * Sets up particle systems in code, each function adding its systems to the given node and handing
 * back the main one for the caller to tune. One-shot effects go through Puff, which fixes the
 * timing and a default fade, so an effect that wants another fade or burst assigns it after that
 * call. Smoke, nitro flame and speed lines set up their own system instead. Effects in layers put
 * the extra ones on child nodes and the returned one on the node itself.
 */
#include "content/effects/particles.h"

#include "content/modelling/shapes.h"

namespace ks::content::particles {
namespace {

constexpr Vec3 kFalling{0.f, -12.f, 0.f};
constexpr Spread kAnyAngle{0.f, 360.f};

// Times are fractions of a particle's life: full strength up to `from`, then down to nothing at
// the end. With the default, a particle that lives 0.6 s starts to fade at 0.3 s.
Gradient FadingOut(float from = 0.5f) { return {{{from, kWhite}, {1.f, kWhite.WithAlpha(0.f)}}}; }

// A factor on the start size, in a straight line from 1, so a `to` below 1 shrinks the particle,
// as the flames do with 0.6 and 0.35.
Curve Growing(float to) { return Curve::Linear({{0.f, 1.f}, {1.f, to}}); }

/// One burst each time it is played.
ParticleSystem& Puff(Node& node, int count, ParticleMain main, const EmitterShape& shape,
                     const ParticleLook& look) {
  ParticleSystem& system = node.Add<ParticleSystem>();
  // The whole burst is born at time 0, so how long the effect is seen depends on startLifetime and
  // not on this. Duration, loop and playOnEnable are overwritten whatever the caller put in
  // `main`.
  main.duration = 0.03f;
  main.loop = main.playOnEnable = false;
  system.main = main;
  // A count of 0 is allowed and leaves a system that gives nothing by being played, which Coins
  // relies on.
  system.emission.bursts = {{0.f, count}};
  system.shape = shape;
  system.look = look;
  system.colorOverLifetime = FadingOut();
  return system;
}

}  // namespace

ParticleSystem& EngineSmoke(Node& node) {
  ParticleSystem& smoke = node.Add<ParticleSystem>();
  // With lives of up to 1.5 s, a steady rate of up to 30 a second stays within the 45 particles.
  smoke.main = {.startLifetime = {0.9f, 1.5f},
                .startSpeed = 0.7f,
                .startSize = {0.45f, 0.7f},
                .startRotation = kAnyAngle,
                .spin = {-60.f, 60.f},
                .palette = {palette::kWhite, palette::kConcrete, palette::kCharcoal},
                .acceleration = kUp * 2.2f,
                .drag = 0.6f,
                .inheritVelocity = 0.92f,
                .maxParticles = 45};
  smoke.shape = {.kind = EmitterKind::Sphere, .radius = 0.25f};
  smoke.look.sprite = ParticleSprite::Puff;
  smoke.sizeOverLifetime = Growing(2.4f);
  // Thin by the time that it reaches the camera behind.
  smoke.colorOverLifetime = {
      {{0.f, kWhite.WithAlpha(0.6f)}, {0.5f, kWhite.WithAlpha(0.22f)}, {1.f, kWhite.WithAlpha(0.f)}}};
  return smoke;
}

ParticleSystem& Sparks(Node& node) {
  return Puff(node, 14,
              {.startLifetime = {0.2f, 0.5f},
               .startSpeed = {3.f, 9.f},
               .startSize = {0.025f, 0.05f},
               .palette = {palette::kYellow, palette::kOrange, palette::kCream},
               .acceleration = kFalling,
               .inheritVelocity = 0.6f,
               .maxParticles = 120},
              {.kind = EmitterKind::Sphere},
              {.sprite = ParticleSprite::Streak, .additive = true, .stretch = 0.025f});
}

ParticleSystem& Backfire(Node& node) {
  // Simulated in the node's own space, so the flame stays with it as it moves. The cap of 16 holds
  // two bursts of 8.
  ParticleSystem& flame = Puff(node, 8,
                               {.startLifetime = {0.1f, 0.2f},
                                .startSpeed = {1.f, 4.5f},
                                .startSize = {0.22f, 0.42f},
                                .startColor = kWhite.WithAlpha(0.7f),
                                .palette = {palette::kYellow, palette::kOrange, palette::kRed},
                                .space = SimulationSpace::Local,
                                .maxParticles = 16},
                               {.angle = 12.f}, {.additive = true, .stretch = 0.04f});
  flame.sizeOverLifetime = Growing(0.6f);
  return flame;
}

ParticleSystem& NitroFlame(Node& node) {
  ParticleSystem& flame = node.Add<ParticleSystem>();
  // Streams by rate and waits to be played. At 150 a second and at most 0.22 s a life, no more
  // than about 33 particles are alive, just under the cap of 36.
  flame.main = {.playOnEnable = false,
                .startLifetime = {0.14f, 0.22f},
                .startSpeed = {5.f, 8.f},
                .startSize = {0.26f, 0.4f},
                .space = SimulationSpace::Local,
                .maxParticles = 36};
  flame.emission.rateOverTime = 150.f;
  flame.shape.angle = 4.f;
  flame.look = {.additive = true, .stretch = 0.04f};
  flame.sizeOverLifetime = Growing(0.35f);
  flame.colorOverLifetime = {{{0.f, Rgba::Hex(0x0c78ff, 0.55f)},
                              {0.35f, Rgba::Hex(0x0440ff, 0.7f)},
                              {1.f, Rgba::Hex(0x2a20ff, 0.4f)}}};
  return flame;
}

ParticleSystem& SpeedLines(Node& node) {
  ParticleSystem& lines = node.Add<ParticleSystem>();
  // Speed times life gives the reach: 42 x 0.26 is about 11 m and 55 x 0.26 about 14 m, so even
  // the slowest line gets past the point 10 m along. A change to either has to keep that product
  // above 10.
  lines.main = {.startLifetime = 0.26f,
                .startSpeed = {42.f, 55.f},
                .startSize = {0.035f, 0.06f},
                .space = SimulationSpace::Local,
                .maxParticles = 90};
  lines.shape = {.radius = 4.f, .angle = 0.f, .hollow = 0.4f};
  lines.look = {.sprite = ParticleSprite::Streak, .additive = true, .stretch = 0.06f};
  lines.colorOverLifetime = {{{0.f, kWhite.WithAlpha(0.f)}, {0.3f, kWhite.WithAlpha(0.6f)}}};
  return lines;
}

ParticleSystem& Sparkle(Node& node, Rgba color) {
  // A single still particle that grows from 0.8 to 4 in 0.35 s. It sits on a child, since the
  // stars take `node` itself and are what is returned.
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
  // It is played at ground level, where the road would cut it in half.
  Node& blast = node.AddChild("Blast", {kUp * 1.1f});
  ParticleSystem& sparks = Sparks(blast.AddChild("Sparks"));
  // Sparks has already set its own burst and ranges, so these larger ones have to come after it.
  // Its cap of 120 holds two bursts of 60.
  sparks.emission.bursts = {{0.f, 60}};
  sparks.main.startSpeed = {8.f, 20.f};
  sparks.main.startSize = {0.06f, 0.12f};
  Puff(blast, 1, {.startLifetime = 0.14f, .startSpeed = 0.f, .startSize = 6.f, .startColor = palette::kCream},
       {}, {.additive = true});

  ParticleSystem& fire =
      Puff(blast.AddChild("Fire"), 26,
           {.startLifetime = {0.4f, 0.95f},
            .startSpeed = {4.f, 11.f},
            .startSize = {1.f, 1.7f},
            .startRotation = kAnyAngle,
            .spin = {-90.f, 90.f},
            .palette = {kWhite, palette::kYellow, palette::kOrange},
            .acceleration = kUp * 14.f,
            .drag = 6.f},
           {.kind = EmitterKind::Sphere, .radius = 0.4f}, {.sprite = ParticleSprite::Puff});
  fire.sizeOverLifetime = Growing(1.8f);
  fire.colorOverLifetime = {{{0.f, Rgba::Hex(0xfff8d0)},
                             {0.3f, palette::kYellow},
                             {0.6f, palette::kOrange.WithAlpha(0.85f)},
                             {1.f, palette::kCharcoal.WithAlpha(0.f)}}};

  // The smoke lasts longest, so its end is the effect's end.
  ParticleSystem& smoke =
      Puff(node, 14,
           {.startLifetime = {1.5f, 2.3f},
            .startSpeed = {2.f, 5.f},
            .startSize = {1.2f, 1.8f},
            .startRotation = kAnyAngle,
            .spin = {-30.f, 30.f},
            .startColor = palette::kCharcoal,
            .acceleration = kUp * 9.f,
            .drag = 3.f},
           {.kind = EmitterKind::Sphere, .radius = 0.5f}, {.sprite = ParticleSprite::Puff});
  smoke.sizeOverLifetime = Growing(2.4f);
  // Clear for the first 15% of its life, which is 0.23 to 0.35 s, so the fire is seen before the
  // smoke covers it. It is thickest at 35%.
  smoke.colorOverLifetime = {
      {{0.15f, kWhite.WithAlpha(0.f)}, {0.35f, kWhite.WithAlpha(0.7f)}, {1.f, kWhite.WithAlpha(0.f)}}};
  return smoke;
}

// `size` scales the pieces, the dust and the radius they start from, but not their number or
// speed. At 1.2 the shards measure 0.3 to 0.78 and start within 0.48; at 0.7 they measure about
// 0.18 to 0.46 and start within 0.28.
ParticleSystem& Splinters(Node& node, float size) {
  Puff(node.AddChild("Dust"), 6,
       {.startLifetime = 0.6f,
        .startSpeed = 2.f,
        .startSize = size,
        .startRotation = kAnyAngle,
        .startColor = palette::kSand.WithAlpha(0.3f),
        .drag = 3.f},
       {.kind = EmitterKind::Sphere, .radius = size * 0.4f}, {.sprite = ParticleSprite::Puff})
      .sizeOverLifetime = Growing(2.f);
  return Puff(node, 22,
              {.startLifetime = {0.7f, 1.1f},
               .startSpeed = {3.f, 8.f},
               .startSize = {size * 0.25f, size * 0.65f},
               .startRotation = kAnyAngle,
               .spin = {-500.f, 500.f},
               .palette = {palette::kWood, palette::kWood.Shaded(0.7f), palette::kSand},
               .acceleration = kFalling},
              {.kind = EmitterKind::Sphere, .radius = size * 0.4f}, {.sprite = ParticleSprite::Shard});
}

ParticleSystem& Coins(Node& node, MeshPtr coin) {
  // Turns the emitter's +z upwards, so the 62 degrees below are measured from straight up.
  node.SetLocalEuler({-90.f, 0.f, 0.f});
  // Out to the sides more than up, and quick, so that the camera that follows the rider through the spot
  // passes between them rather than into them.
  ParticleSystem& coins = Puff(node, 0,
                               {.startLifetime = {0.45f, 0.6f},
                                .startSpeed = {5.f, 7.f},
                                .startSize = {0.24f, 0.3f},
                                .startRotation = kAnyAngle,
                                .spin = {400.f, 900.f},
                                .acceleration = kFalling * 1.5f},
                               {.radius = 0.3f, .angle = 62.f, .hollow = 0.5f}, {.mesh = std::move(coin)});
  coins.SetMaterial(materials::Shiny());
  // Takes off the fade that Puff gave, so the coins stay solid; they shrink away over the second
  // half of their life instead.
  coins.colorOverLifetime = {};
  coins.sizeOverLifetime = Curve::Linear({{0.5f, 1.f}, {1.f, 0.f}});
  return coins;
}

}  // namespace ks::content::particles
