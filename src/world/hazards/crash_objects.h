#pragma once

#include "world/objects/contact_object.h"

namespace ks::world {

/// Throws any rider who touches it, except before the start.
class ForceCrashItem : public Component {
 public:
  float extraHP = 2.f;      ///< The damage.
  float extraForce = 2.f;   ///< Multiplies the speed at which the rider flies off.
  bool useTrigger = false;  ///< Reacts to trigger entries in place of collisions.
  int hitCount = -1;        ///< Hits left; below 0 they never run out.

  void SetHitCount(int count) { hitCount = count; }
  static bool GameStateConditionCheck();

 private:
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;
  void Hit(Node& victim);
};

/// Bursts into splinters.
class CrateCrashObject : public ContactObject {
 public:
  bool isSmallFx = false;
  Vec3 fxOffsetPosition = kZero;  ///< In the crate's space.

  void DoContact(Rider& rider) override;
};

/// From here on the player stays on the bike, whatever it hits. Only quitting the mission undoes that.
class SkipCrashComponent : public Component {
 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace ks::world
