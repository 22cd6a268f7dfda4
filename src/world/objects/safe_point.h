#pragma once

#include "world/objects/contact_object.h"

namespace ks::world {

/// Becomes the place that a rider returns to after a fall.
class SafePoint : public ContactObject {
 public:
  Vec3 offset = kZero;              ///< Along the world's axes.
  Ref<Node> renderObject;           ///< Vanishes for a moment when the player passes. Optional.
  bool onlyShowOnFreeState = true;  ///< Turn off in a mission's level, or the mission's start hides it.

  void DoContact(Rider& rider) override;

 private:
  void OnWake() override;
  void OnEnable() override;
};

/// A safe point in a chain, which opens one link at a time.
class CheckPoint : public SafePoint {
 public:
  Ref<CheckPoint> activeNextPoint;
  Signal<> OnContact;  ///< For the player only.

  void DoContact(Rider& rider) override;

 private:
  void OnEnable() override;
};

}  // namespace ks::world
