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
    if (hz != tunedHz) {
      tunedHz = hz;
      gain = std::tan(0.5f * kTau * std::min(hz / kRate, 0.45f));
    }
    constexpr float kAboveDenormals = 1e-18f;
    const float damping = 1.f / q + gain;
    const float high = (in + kAboveDenormals - damping * bandState - lowState) / (1.f + gain * damping);
    const float band = gain * high + bandState;
    const float low = gain * band + lowState;
    bandState = band + gain * high;
    lowState = low + gain * band;
    return {low, band, high};
  }

  float tunedHz = 0.f;
  float gain = 0.f;
  float bandState = 0.f;
  float lowState = 0.f;
};

/// A delay line whose output is fed back, duller each time round: an echo, a pipe or a wall.
class Echo {
 public:
  /// A negative `feedback` is a pipe open at one end. `brightness` is in 0..1.
  Echo(float seconds, float feedback, float brightness)
      : line(SampleCount(seconds)), feedback(feedback), brightness(brightness) {}

  /// The repeats alone, without `in`.
  float operator()(float in) {
    constexpr float kAboveDenormals = 1e-18f;
    dulled += (line[at] - dulled) * brightness;
    line[at] = in + kAboveDenormals + dulled * feedback;
    if (++at == line.size()) at = 0;
    return dulled;
  }

 private:
  Samples line;
  std::size_t at = 0;
  float feedback;
  float brightness;
  float dulled = 0.f;
};

}  // namespace ks::content::synth
