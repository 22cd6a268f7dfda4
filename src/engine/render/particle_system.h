#pragma once

#include <optional>
#include <span>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/render/particle_settings.h"
#include "engine/render/renderer.h"

namespace ks::inline engine {

class DrawList;

struct Particle {
  Vec3 position{0.f};  ///< In the system's simulation space.
  Vec3 velocity{0.f};
  float remainingLifetime = 0;  ///< At 0 or less it is gone by the next step.
  float startLifetime = 0;
  float size = 0;
  float rotation = 0;
  float spin = 0;
  Rgba color;
};

enum class ParticleStop { StopEmitting, StopEmittingAndClear };

/// Smoke, sparks and flying coins. It moves in the late update, whether or not anything is drawn, and its
/// settings may be changed at any time.
class ParticleSystem : public Renderer {
 public:
  ParticleMain main;
  ParticleEmission emission;
  EmitterShape shape;
  ParticleLook look;
  Gradient colorOverLifetime;  ///< Multiplies each particle's colour.
  Curve sizeOverLifetime;      ///< Multiplies its size, unless empty.
  Signal<> onStopped;          ///< Emission is over and the last particle has died.

  ParticleSystem() { castShadows = false; }

  /// Starts a round, unless one is under way. `withChildren` reaches the systems on nodes below.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStop how = ParticleStop::StopEmitting);
  void Clear(bool withChildren = true);
  /// Adds particles at once, playing or not.
  void Emit(int count);

  /// Emitting, or waiting for its particles to die.
  bool IsPlaying() const { return playing_; }
  bool IsStopped() const { return !playing_; }
  /// The live particles, oldest first, to read or steer. Valid until the next step or Emit.
  std::span<Particle> Particles() { return particles_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  /// From the space that the particles' positions and velocities are given in, to the world.
  Pose SimulationToWorld() const;
  /// A particle's width as it is drawn now, before the world's scale; for a model, the model's scale.
  float SizeNow(const Particle& particle) const;

  /// Draws the particles flat: a world x and y lands on pixel `origin + xy * pixelsPerUnit`, and a particle
  /// is `size * pixelsPerSize` pixels wide.
  void DrawInto(DrawList& list, float pixelsPerSize = 1, float opacity = 1, float pixelsPerUnit = 1,
                Vec2 origin = {0, 0}) const;

  Bounds WorldBounds() const override;
  void Submit(DrawQueue& queue) const override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  void Age(float seconds);
  void EmitDue(float seconds, Vec3 travel);
  int BurstsDue(float from, float to) const;
  /// Adds a particle, born `offset` away from where the emitter is now.
  void Spawn(Vec3 offset);
  float Pick(Spread spread) { return random_.Range(spread.min, spread.max); }
  /// Where a new particle starts and which way it flies, in the emitter's own space.
  std::pair<Vec3, Vec3> PickStart();
  Rgba ColorNow(const Particle& particle) const;
  void SubmitMeshes(DrawQueue& queue) const;

  std::vector<Particle> particles_;
  RandomStream random_{Random().Next()};
  std::optional<Vec3> lastPosition_;
  Vec3 emitterVelocity_{0.f};
  float time_ = 0;
  float owed_ = 0;  ///< The fraction of a particle that the rates have earned so far.
  bool emitting_ = false;
  bool playing_ = false;
};

}  // namespace ks::inline engine
