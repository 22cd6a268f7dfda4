#pragma once

#include "engine/core/global.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "foundation/enums.h"
#include "world/rider.h"

namespace ks::world {

/// Where the objects of the world meet the gameplay controller, which lives on a higher floor.
struct GameplaySeam {
  /// The controller raises this whenever the state of the run changes.
  static inline Global<Signal<foundation::GPState>> GameplayStateChanged;
  /// The player's input raises this when the player quits a mission.
  static inline Global<Signal<>> SkipMisson;

  /// The controller hears these two. Without one nothing is offered and nothing is paid.
  static inline Global<Signal<foundation::GameMode, RiderRef>> RequestMission;
  static inline Global<Signal<int /*cash*/>> AddSoft;

  /// From the next change of the run's state on, the component's node is active in free ride only.
  static void ShowOnlyInFreeRide(Component& component) {
    GameplayStateChanged->Add(component, [&component](foundation::GPState state) {
      component.GetNode().SetActive(state == foundation::GPState::FreeRun);
    });
  }
};

}  // namespace ks::world
