#include "content/sound/synth/reverb.h"

namespace ks::content::synth {

Reverb::Reverb(float seconds, float size) {
  // The lengths share no common measure, so that their repeats never line up.
  float energy = 0.f;
  for (const float wall : {0.0293f, 0.0331f, 0.0379f, 0.0419f, 0.0463f, 0.0509f, 0.0571f, 0.0617f}) {
    const float feedback = FromDecibels(-60.f * wall * size / seconds);
    walls_.emplace_back(wall * size, feedback, 0.6f);
    energy += 1.f / (1.f - feedback * feedback);
  }
  gain_ = 1.f / std::sqrt(energy);
  for (const float length : {0.0127f, 0.0089f, 0.0053f, 0.0023f})
    diffusers_.emplace_back(length * size, kSmear, 1.f);
}

float Reverb::operator()(float in) {
  const float thinned = lowCut_.HighPass(in, 220.f);  // Bass in a reverb is only mud.
  float out = 0.f;
  for (Echo& wall : walls_) out += wall(thinned);
  // In this proportion an echo passes every pitch alike.
  for (Echo& diffuser : diffusers_) out = (1.f - kSmear * kSmear) * diffuser(out) - kSmear * out;
  return out * gain_;
}

Samples WithReverb(const Samples& dry, float seconds, float share) {
  Reverb reverb(seconds);
  std::size_t next = 0;
  return Render(TimeOf(dry.size()) + 0.6f * seconds, [&](float) {
    const float in = next < dry.size() ? dry[next++] : 0.f;
    return in + share * reverb(in);
  });
}

}  // namespace ks::content::synth
