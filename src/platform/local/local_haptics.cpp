/*
 * Plays a preset as a short list of rumble pulses, the first at once and the later ones through
 * the pump.
 */
#include "platform/local/local_haptics.h"

#include <vector>

#include "engine/input/rumble.h"
#include "platform/local/pump.h"

namespace ks::platform {
namespace {

struct Pulse {
  float strength = 0.f;
  float seconds = 0.f;
  float start = 0.f;  ///< Seconds into the pattern.
};

std::vector<Pulse> PulsesOf(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::Selection: return {{0.2f, 0.02f}};
    case HapticPreset::Success: return {{0.35f, 0.04f}, {0.9f, 0.08f, 0.12f}};
    case HapticPreset::Warning: return {{0.9f, 0.08f}, {0.45f, 0.05f, 0.2f}};
    case HapticPreset::Failure: return {{0.6f, 0.06f}, {0.6f, 0.06f, 0.12f}, {1.f, 0.12f, 0.24f}};
    case HapticPreset::LightImpact: return {{0.3f, 0.04f}};
    case HapticPreset::MediumImpact: return {{0.6f, 0.07f}};
    case HapticPreset::HeavyImpact: return {{1.f, 0.12f}};
    case HapticPreset::Default: break;
  }
  // Default gets one long pulse, as does a value outside the enum.
  return {{1.f, 0.4f}};
}

}  // namespace

void LocalHaptics::Play(HapticPreset preset) {
  const int pattern = ++pattern_;
  for (const Pulse& pulse : PulsesOf(preset)) {
    const auto play = [this, pattern, pulse] {
      // Success plays 0.35 at once and 0.9 after 0.12 seconds. If another preset starts at 0.05,
      // the number has moved on and the second pulse is skipped.
      if (pattern == pattern_) Rumble::Play(pulse.strength, pulse.seconds);
    };
    if (pulse.start == 0.f) {
      play();
    } else {
      Pump::After(this, pulse.start, play);
    }
  }
}

}  // namespace ks::platform
