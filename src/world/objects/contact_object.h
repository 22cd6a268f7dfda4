#pragma once

#include "engine/engine.h"
#include "world/rider.h"

namespace ks::world {

/// A trigger that reacts to a rider.
class ContactObject : public Component {
 public:
  enum class ContactTarget {
    Player,  ///< The player's bike.
    Bot,     ///< A computer rider's.
    All,     ///< The player's bike, and the player thrown off it. Not computer riders.
  };

  ContactTarget target = ContactTarget::Player;

  virtual void DoContact(Rider& /*rider*/) {}

 protected:
  /// Hides a node for some real seconds. If it is destroyed meanwhile, that is the end of it.
  static void HideFor(Node& node, float seconds);

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace ks::world
