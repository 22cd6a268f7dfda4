#pragma once

#include "bike/character/character_controller.h"
#include "engine/engine.h"

namespace ks::inline engine {
struct Sprite;
}

namespace ks::world {

/// On a trigger around a bike: notices the cars that the player passes closely. A near miss pays nothing.
class TrafficCarNearMiss : public Component {
 public:
  Ref<bike::ICharacterController> behaviour;
  std::string toastID = "near_miss";
  std::shared_ptr<Sprite> icon;
  std::string rewardName = "NEAR MISS";
  float lastHP = 0.f;  ///< The bike's health when something last came near.

  /// How many cars have been left behind at speed.
  int FastPasses() const { return fastPasses_; }

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Routine CheckSpeed();

  RoutineHandle check_;
  int fastPasses_ = 0;
};

}  // namespace ks::world
