#pragma once

#include "bike/character/damage_taken.h"
#include "bike/effects/wear.h"
#include "engine/engine.h"

namespace ks::bike {

/// Lets a wreck fall apart, and clears its parts away with it.
class DetachController : public Component {
 public:
  std::vector<Ref<Collider>> detachItems;
  std::vector<bool> detachState;
  float defaultItemMass = 10.f;

  void DetachAll(float force);
  void DetachItem(Collider& collider, Vec3 forceCenter, float force);

 private:
  void OnDestroy() override;
};

/// Makes a wreck look as worn as its bike was.
class BikeDummyVFX : public Component, public IDamageTaken, public Rusting, public EngineSmoke {
 public:
  Ref<DetachController> detachController;  ///< Optional.

  void SetHP(float percent);
  void TakeDamge(int, Vec3, float) override {}
};

}  // namespace ks::bike
