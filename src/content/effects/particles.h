#pragma once

#include "engine/render/particle_system.h"

/// The game's particle effects. Each turns `node` into one, and gives its main system.
namespace ks::content::particles {

/// Rises for as long as something sets its rate.
ParticleSystem& EngineSmoke(Node& node);
ParticleSystem& Sparks(Node& node);
// These two blow along +z.
ParticleSystem& Backfire(Node& node);
ParticleSystem& NitroFlame(Node& node);
/// Streams along +z past whoever stands 10 m down it.
ParticleSystem& SpeedLines(Node& node);
/// A ring and a shower of stars, for a repair or a pick-up.
ParticleSystem& Sparkle(Node& node, Rgba color);
ParticleSystem& Explosion(Node& node);
ParticleSystem& Splinters(Node& node, float size);
/// Emits only when it is told to.
ParticleSystem& Coins(Node& node, MeshPtr coin);

}  // namespace ks::content::particles
