#pragma once

#include "engine/ui/event_system.h"

namespace ks::flow {

/// Removes its own event system when the scene is loaded beside one that already has one.
class EventSystemKiller : public Component {
  void OnStart() override {
    if (EventSystem::Count() > 1) GetNode().Destroy();
  }
};

}  // namespace ks::flow
