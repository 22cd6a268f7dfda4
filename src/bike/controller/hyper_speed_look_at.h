#pragma once

#include "engine/animation/constraints.h"
#include "engine/render/particle_system.h"
#include "foundation/state/game_state_manager.h"

namespace ks::bike {

class ArcadeBikeControlConnecter;

/// The speed lines of the player's bike: the faster it goes, the more of them stream at the camera.
class HyperSpeedLookAt : public Component {
 public:
  Ref<ArcadeBikeControlConnecter> playerController;
  Ref<ParticleSystem> particle;
  Ref<LookAtConstraint> lookAtConstraint;  ///< The main camera becomes its second source.
  Ref<Node> mainCameraTransform;
  float minSpeed = 130.f;  ///< Km/h at which the lines begin.
  float maxSpeed = 250.f;
  float maxRateOverLifeTime = 20.f;
  float maxRateOverByDistance = 4.f;

  float Speed() const { return speed_; }
  void SetSpeed(float kmh);
  float GetRateBySpeed(float max, float speed) const { return max * InverseLerp(minSpeed, maxSpeed, speed); }
  void SetActive(bool active);

 private:
  void OnWake() override;
  void OnGameStateChanged(foundation::GameState current, foundation::GameState last,
                          const foundation::Payload& data);

  float speed_ = 0.f;
};

}  // namespace ks::bike
