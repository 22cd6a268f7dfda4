#pragma once

#include <vector>

#include "world/objects/contact_object.h"

namespace ks::world {

/// Sends a rider back to their last safe point.
class TeleportZone : public ContactObject {
 public:
  void DoContact(Rider& rider) override;
};

/// Sends a rider to the nearest of its own points; without any, to their last safe point.
class TeleportZoneToPoints : public ContactObject {
 public:
  std::vector<Ref<Node>> safePoints;

  void DoContact(Rider& rider) override;
};

}  // namespace ks::world
