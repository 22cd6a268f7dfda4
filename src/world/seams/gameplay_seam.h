#pragma once

#include "engine/core/global.h"
#include "engine/core/signal.h"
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
};

}  // namespace ks::world
