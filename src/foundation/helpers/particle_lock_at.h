#pragma once

#include "engine/engine.h"
#include "engine/render/particle_system.h"

namespace ks::foundation {

/// Lets a burst of particles scatter and then draws them into a target, as coins fly into their counter.
/// The system must simulate in world space.
class ParticleLockAt : public Component {
 public:
  Ref<Node> target;
  Ref<ParticleSystem> particle;  ///< The node's own when not set.
  float drift = 10.f;            ///< How fast a homing particle turns to its heading.
  float deltaAngle = 90.f;       ///< Degrees added to that heading.
  /// The pull grows from nothing to all over a particle's last `lockAtTime` seconds, but only within this
  /// share of its lifetime.
  float lockAtTime = 1.f;
  float distanceToKill = 0.025f;
  bool isRotation = false;
  float posZ = 0.f;  ///< Depth of the point that they fly to.

  Signal<int> OnTarget;    ///< With 0, whenever the oldest particle expires.
  Signal<int> OnEmitDone;  ///< With the number alive, for every particle that expires.

  float StartLifetime() const { return startLifetime_; }
  void SetStartLifetime(float seconds);
  void SetTargetTransform(Ref<Node> value) { target = value; }

  /// Plays from `start`, or from the origin without one. With no bursts the system keeps its own.
  void Emit(Ref<Node> start, Ref<Node> end, std::vector<Burst> bursts = {}, bool lookAtTarget = false);

 private:
  void OnEnable() override;
  void OnLateUpdate() override;
  void Home(Particle& flying, Vec3 targetPosition) const;

  float startLifetime_ = 5.f;
};

}  // namespace ks::foundation
