#pragma once

#include <vector>

#include "content/sound/synth/filter.h"

namespace ks::content::synth {

/// A bank of echoes, smeared until no single one can be heard.
class Reverb {
 public:
  /// The tail falls by 60 dB in `seconds`. Two reverbs of slightly different `size` make a stereo pair.
  explicit Reverb(float seconds, float size = 1.f);

  /// The tail alone, about as loud as `in`.
  float operator()(float in);

 private:
  static constexpr float kSmear = 0.6f;

  Filter lowCut_;
  std::vector<Echo> walls_;
  std::vector<Echo> diffusers_;
  float gain_;
};

/// `dry` with a share of reverb, lengthened by the tail.
Samples WithReverb(const Samples& dry, float seconds, float share);

}  // namespace ks::content::synth
