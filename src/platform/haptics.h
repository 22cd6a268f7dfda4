#pragma once

namespace ks::platform {

enum class HapticPreset {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  Default,  ///< The phone's plain buzz.
};

class Haptics {
 public:
  virtual ~Haptics() = default;

  /// Starts the pattern now, in place of any that is still playing.
  virtual void Play(HapticPreset preset) = 0;
};

}  // namespace ks::platform
