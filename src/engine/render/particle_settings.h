#pragma once

#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace ks::inline engine {

/// One value, or a range from which each particle draws its own.
struct Spread {
  float min = 0;
  float max = 0;

  constexpr Spread(float value = 0) : min(value), max(value) {}
  constexpr Spread(float lowest, float highest) : min(lowest), max(highest) {}
};

enum class SimulationSpace { World, Local };

struct ParticleMain {
  float duration = 1;  ///< Seconds of one round of emission.
  bool loop = true;
  bool playOnEnable = true;  ///< Plays whenever it is enabled.
  Spread startLifetime = 1;
  Spread startSpeed = 1;
  Spread startSize = 1;      ///< Width in metres.
  Spread startRotation = 0;  ///< Degrees.
  Spread spin = 0;           ///< Degrees a second.
  Rgba startColor{1, 1, 1, 1};
  std::vector<Rgba> palette{};  ///< When not empty, each particle takes one of these times `startColor`.
  Vec3 acceleration{0, 0, 0};   ///< Gravity, buoyancy and wind, in the simulation's space.
  float drag = 0;               ///< Share of its speed that a particle loses in a second, roughly.
  float inheritVelocity = 0;    ///< Share of the emitter's own velocity that particles start with.
  SimulationSpace space = SimulationSpace::World;
  int maxParticles = 200;
  bool useRealTime = false;
};

struct Burst {
  float time = 0;  ///< Seconds into each round.
  int count = 0;
};

struct ParticleEmission {
  bool enabled = true;
  float rateOverTime = 0;      ///< Particles a second.
  float rateOverDistance = 0;  ///< Particles a metre.
  std::vector<Burst> bursts{};
};

enum class EmitterKind {
  Cone,    ///< From a disc of `radius`, along +z and up to `angle` off it.
  Sphere,  ///< From within `radius`, outwards.
  Box,     ///< From within `size`, along +z.
  Circle,  ///< From a disc of `radius` in the x-y plane, outwards in that plane.
};

struct EmitterShape {
  EmitterKind kind = EmitterKind::Cone;
  float radius = 0;
  float angle = 25;
  float hollow = 0;  ///< Share of the radius that stays empty; 1 emits from the rim.
  Vec3 size{1, 1, 1};
};

/// The built-in pictures. Systems that use them are all drawn in one call.
/// `Blob` is dark through its middle and soft at its rim: a shadow, where `Glow` fades from its centre.
enum class ParticleSprite { Glow, Puff, Disc, Star, Ring, Square, Streak, Shard, Blob };

struct ParticleLook {
  ParticleSprite sprite = ParticleSprite::Glow;
  TexturePtr texture{};  ///< In place of the sprite.
  Vec2 uvMin{0, 0};      ///< The part of `texture` to show.
  Vec2 uvMax{1, 1};
  bool additive = false;
  float stretch =
      0;           ///< Above 0, a particle lies along its velocity and is longer by this many seconds of it.
  MeshPtr mesh{};  ///< Tumbling copies of this, in the renderer's material, in place of flat pictures.
  bool overlay = false;  ///< No camera draws it; the interface does, through `ParticleSystem::DrawInto`.
};

}  // namespace ks::inline engine
