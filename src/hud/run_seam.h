#pragma once

#include "engine/core/global.h"
#include "engine/core/signal.h"
#include "foundation/enums.h"

namespace ks::hud {

/// Where the riding interface meets the gameplay controller and the run's statistics, on a higher floor.
struct RunSeam {
  // The controller hears these two.
  static inline Global<Signal<>> Save;
  static inline Global<Signal<foundation::GameMode>> GoGameModePoint;

  // The statistics raise these.
  static inline Global<Signal<float>> OnProcessChanged;
  static inline Global<Signal<int>> OnRankChanged;
  static inline Global<Signal<float>> OnSpeedChanged;
  static inline Global<Signal<float>> OnSpeedMaxChanged;
};

}  // namespace ks::hud
