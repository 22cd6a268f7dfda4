#pragma once

#include "engine/core/object.h"
#include "platform/haptics.h"

namespace ks::platform {

/// Plays each preset as a few pulses of the engine's rumble.
class LocalHaptics final : public Haptics, public Object {
 public:
  void Play(HapticPreset preset) override;

 private:
  int pattern_ = 0;  ///< Counts the patterns, so that the pulses of a replaced one stay silent.
};

}  // namespace ks::platform
