#pragma once

#include "bike/effects/wear.h"
#include "engine/engine.h"

namespace ks::bike {

class ArcadeBikeControlConnecter;
class HyperSpeedLookAt;

/// A bike's smoke, sparks, backfire and flames. It goes on or below the connector's node.
class ArcadeBikeVFX : public Component, public EngineSmoke {
 public:
  struct CollissionParticles {
    Ref<ParticleSystem> Particles;
    LayerBits CollisionLayer = 0;
    float MinMagnitudeCollision = 0.f;  ///< Metres a second into the surface.
    float MaxMagnitudeCollision = kInfinity;
  };

  Ref<ParticleSystem> DefaultCollisionParticles;
  std::vector<CollissionParticles> CollisionParticlesList;  ///< The first that matches plays.
  std::vector<Ref<ParticleSystem>> BackFireParticles;
  std::vector<Ref<ParticleSystem>> BoostParticles;
  Ref<ParticleSystem> HealingFX;  ///< Optional.
  Ref<HyperSpeedLookAt> speedFx;

 private:
  void OnWake() override;
  void OnEnable() override { lastInBoost_ = false; }
  void OnStart() override;
  void OnUpdate() override;
  void ThrowSparks(const Collision& collision);

  Ref<ArcadeBikeControlConnecter> connecter_;
  bool lastInBoost_ = false;
};

}  // namespace ks::bike
