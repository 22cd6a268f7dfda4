#pragma once

#include "content/sound/synth/samples.h"

namespace ks::content::synth {

/// A two-pole state-variable filter, stable however fast its cut-off moves. Use one filter for one signal.
class Filter {
 public:
  static constexpr float kFlat = 0.707f;  ///< The resonance that adds no peak.

  float LowPass(float in, float hz, float q = kFlat) { return Step(in, hz, q).low; }
  float HighPass(float in, float hz, float q = kFlat) { return Step(in, hz, q).high; }
  /// Passes `hz` at its own level, however narrow the band.
  float BandPass(float in, float hz, float q) { return Step(in, hz, q).band / q; }

 private:
  struct Outputs {
    float low, band, high;
  };

  Outputs Step(float in, float hz, float q) {
    if (hz != tunedHz_) {
      tunedHz_ = hz;
      gain_ = std::tan(0.5f * kTau * std::min(hz / kRate, 0.45f));
    }
    constexpr float kAboveDenormals = 1e-18f;
    const float damping = 1.f / q + gain_;
    const float high = (in + kAboveDenormals - damping * bandState_ - lowState_) / (1.f + gain_ * damping);
    const float band = gain_ * high + bandState_;
    const float low = gain_ * band + lowState_;
    bandState_ = band + gain_ * high;
    lowState_ = low + gain_ * band;
    return {low, band, high};
  }

  float tunedHz_ = 0.f;
  float gain_ = 0.f;
  float bandState_ = 0.f;
  float lowState_ = 0.f;
};

/// A delay line whose output is fed back, duller each time round: an echo, a pipe or a wall.
class Echo {
 public:
  /// A negative `feedback` is a pipe open at one end. `brightness` is in 0..1.
  Echo(float seconds, float feedback, float brightness)
      : line_(SampleCount(seconds)), feedback_(feedback), brightness_(brightness) {}

  /// The repeats alone, without `in`.
  float operator()(float in) {
    constexpr float kAboveDenormals = 1e-18f;
    dulled_ += (line_[at_] - dulled_) * brightness_;
    line_[at_] = in + kAboveDenormals + dulled_ * feedback_;
    if (++at_ == line_.size()) at_ = 0;
    return dulled_;
  }

 private:
  Samples line_;
  std::size_t at_ = 0;
  float feedback_;
  float brightness_;
  float dulled_ = 0.f;
};

}  // namespace ks::content::synth
