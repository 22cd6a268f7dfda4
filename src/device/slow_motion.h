#pragma once

#include "engine/engine.h"

namespace ks::device {

/// The game's one tween of the time scale. A new call replaces the running one from where it stands, and the
/// replaced call's `onDone` never runs.
class SlowMotion {
 public:
  /// The game manager registers itself here when it wakes. Without it there is no starting or stopping.
  static inline Global<Ref<Component>> gameManager;

  static void StartSlowmotion(Callback onDone = {});
  static void StopSlowmotion(Callback onDone = {});
  /// The same, with or without a game manager.
  static void SetStartSlowmotion(Callback onDone = {});
  static void SetStopSlowmotion(Callback onDone = {});

  /// `duration` is in scaled time, the very thing that changes: slowing down takes longer than it says. The
  /// physics step follows the scale, so that slow motion stays smooth.
  static void SetTimeScale(float value, float duration, Callback onDone = {});
};

}  // namespace ks::device
