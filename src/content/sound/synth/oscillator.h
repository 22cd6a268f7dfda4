#pragma once

#include <cstdint>
#include <random>

#include "content/sound/synth/samples.h"

namespace ks::content::synth {

/// Each call gives the next sample, so the pitch may glide. Use one oscillator for one wave.
class Oscillator {
 public:
  /// `phase` is in turns.
  explicit Oscillator(float phase = 0.f) : phase_(phase) {}

  /// `bend` shifts the phase by that many radians, for frequency modulation.
  float Sine(float hz, float bend = 0.f) { return std::sin(kTau * Advance(hz) + bend); }
  float Saw(float hz) { return SmoothSaw(Advance(hz), hz / kRate); }
  /// `width` 0.5 is a square wave.
  float Pulse(float hz, float width = 0.5f) {
    const float now = Advance(hz);
    return SmoothSaw(now, hz / kRate) - SmoothSaw(Wrap(now + width), hz / kRate);
  }

 private:
  static float Wrap(float turns) { return turns >= 1.f ? turns - 1.f : turns; }

  /// The jump is rounded over two samples, which keeps most of the aliasing out.
  static float SmoothSaw(float at, float step) {
    const float after = std::max(0.f, 1.f - at / step);
    const float before = std::max(0.f, 1.f - (1.f - at) / step);
    return 2.f * at - 1.f + after * after - before * before;
  }

  float Advance(float hz) {
    const float now = phase_;
    phase_ = Wrap(phase_ + hz / kRate);
    return now;
  }

  float phase_;
};

/// White noise in ±1, the same for a seed on every machine.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : generator_(seed) {}

  float operator()() { return static_cast<float>(generator_() >> 8) / float{1 << 23} - 1.f; }
  float Between(float low, float high) { return std::lerp(low, high, 0.5f + 0.5f * (*this)()); }

 private:
  std::mt19937 generator_;
};

}  // namespace ks::content::synth
