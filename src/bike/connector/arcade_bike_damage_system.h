#pragma once

#include "engine/engine.h"

namespace ks::bike {

class ArcadeBikeControlConnecter;

/// Turns a bike's collisions into lost health, and shoves what it hits.
class ArcadeBikeDamageSystem : public Component {
 public:
  float MinTimeBetweenCollisions = 0.1f;     ///< Seconds of game time.
  float damagePerHP = 1000.f;                ///< Newton seconds that cost one point of health.
  float damageToActiveRagdoll = 5.f;         ///< With the front wheel in the air, this much throws the rider.
  bool useAutodamageToActiveRagdoll = true;  ///< Puts the above back to 5 on start.
  float extraForce = 5.f;   ///< Kilograms' worth of the bike's velocity that a hit body gets.
  LayerBits layerMask = 0;  ///< Whose bodies get that.

 private:
  void OnWake() override;
  void OnStart() override;
  void OnBikeCollision(const Collision& collision);

  Ref<ArcadeBikeControlConnecter> connecter_;
  float lastHitTime_ = 0.f;
};

}  // namespace ks::bike
