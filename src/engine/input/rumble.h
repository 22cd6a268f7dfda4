#pragma once

#include "engine/core/global.h"
#include "engine/core/signal.h"

namespace ks::inline engine {

/// Shakes the device, where the host has one that can be shaken.
class Rumble {
 public:
  /// (strength in 0..1, seconds). The host passes it on to its window.
  static inline Global<Signal<float, float>> onPlay;

  /// Takes the place of a shake that is still going on.
  static void Play(float strength, float seconds) { (*onPlay)(strength, seconds); }
};

}  // namespace ks::inline engine
