#pragma once

#include "engine/engine.h"
#include "world/rider.h"

namespace ks::world {

/// Slows the game while the player is inside. Anything that leaves the zone ends the slow motion. A run that
/// ends inside it, and the zone's own end, count as the player leaving.
class SlowMotionComponent : public Component {
 public:
  bool activeByRadoll = false;  ///< A fallen rider's limbs count too.
  float timeScale = 0.05f;
  float duration = 0.15f;  ///< Of the easing in.
  Signal<> TriggerEnter;
  Signal<> TriggerExit;

 private:
  void OnWake() override;
  void OnDestroy() override { Release(); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  RiderRef FindRider(Collider& other) const;
  void Release();

  std::optional<RiderRef> character_;  ///< Set while a rider is inside, even one who is destroyed meanwhile.
};

}  // namespace ks::world
