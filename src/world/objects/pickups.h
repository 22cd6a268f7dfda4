#pragma once

#include "world/objects/contact_object.h"

namespace ks::world {

/// Pays once, and is gone.
class ItemCash : public ContactObject {
 public:
  int amount = 0;
  Signal<> onCollected;

  void DoContact(Rider& rider) override;

 private:
  bool collected_ = false;
};

/// Gives the bike a shove.
class ItemNitro : public ContactObject {
 public:
  float duration = 0.5f;
  float force = 10.f;
  std::string collectFx;     ///< The name of an effect. Optional.
  float reActiveTime = 0.f;  ///< Real seconds until it is back; 0 is never.
  Signal<> onCollected;

  void DoContact(Rider& rider) override;
};

}  // namespace ks::world
