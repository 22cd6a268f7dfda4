/*
 * Builds struck and rushing sounds from decaying sines and filtered noise, then layers them into
 * drums. Apart from `Thump`, the builders bring their result to a peak of 1, so a gain given to
 * `Add` is a layer's true peak. Kick, snare and clap finish in `Driven`, which fuses their layers.
 */
#include "content/sound/synth/percussion.h"

#include "content/sound/synth/filter.h"
#include "content/sound/synth/oscillator.h"

namespace ks::content::synth {
namespace {

// In time constants: by then a decay is down to about 0.0025, or -52 dB.
constexpr float kRingsToSilence = 6.f;

// Divides by the peak, so the sound must not be silent.
Samples Normalised(Samples sound) {
  Scale(sound, 1.f / Peak(sound));
  return sound;
}

}  // namespace

Samples Thump(float fromHz, float toHz, float ring) {
  Oscillator skin;
  return Render(kRingsToSilence * ring, [&](float t) {
    // The pitch falls faster than the level, so the drop is heard before the sound dies. Equal
    // pitches give a plain dying sine, as `Clang` uses.
    return skin.Sine(std::lerp(toHz, fromHz, Decay(t, 0.3f * ring))) * Decay(t, ring);
  });
}

Samples Burst(float hz, float q, float ring, std::uint32_t seed) {
  Noise noise(seed);
  Filter band, air;
  return Normalised(Render(kRingsToSilence * ring, [&](float t) {
    return air.LowPass(band.BandPass(noise(), hz, q), 4.f * hz) * Strike(t, 0.0005f, ring);
  }));
}

Samples Clang(float lowestHz, int partials, float ring, std::uint32_t seed) {
  Noise scatter(seed);
  Samples clang;
  float hz = lowestHz;
  // `partials` is an upper limit: from 4200 Hz the wide steps may pass 14 kHz before the fourth.
  for (int i = 0; i < partials && hz < 14'000.f; ++i) {
    // A partial at four times the lowest pitch rings half as long, and is halved in level below.
    // The alternating signs keep the sines, which start in phase, from piling up.
    const float ownRing = ring * std::sqrt(lowestHz / hz);
    Add(clang, Thump(hz, hz, ownRing), 0.f,
        scatter.Between(0.4f, 1.f) * (i % 2 == 0 ? 1.f : -1.f) * ownRing / ring);
    hz *= scatter.Between(1.15f, 1.6f);
  }
  return Normalised(clang);
}

Samples Whoosh(float seconds, float fromHz, float toHz, float peakAt) {
  Noise noise(11);
  Filter band, air;
  return Normalised(Render(seconds, [&](float t) {
    const float along = t / seconds;
    // Climbs to 1 at `peakAt`, then falls to 0, so `peakAt` must lie strictly between 0 and 1.
    const float swell = std::min(along / peakAt, (1.f - along) / (1.f - peakAt));
    // Glides by equal intervals in equal times: from 700 to 6000 Hz, halfway is about 2050 Hz.
    const float hz = fromHz * std::pow(toHz / fromHz, along);
    return air.LowPass(band.BandPass(noise(), hz, 1.6f), 3.f * hz) * swell * swell;
  }));
}

Samples Driven(Samples sound, float drive) {
  // Sets the peak to `drive` first, so the distortion does not depend on the input's level. At
  // 1.5, a sample at half the peak ends at about 0.7.
  const float gain = drive / Peak(sound);
  for (float& sample : sound) sample = std::tanh(sample * gain);
  return Normalised(std::move(sound));
}

Samples Kick() {
  Samples kick = Thump(190.f, 50.f, 0.07f);
  Add(kick, Burst(2800.f, 0.8f, 0.004f, 1), 0.f, 0.3f);
  return Driven(kick, 1.8f);
}

Samples Snare() {
  Samples snare = Thump(290.f, 185.f, 0.035f);
  Add(snare, Burst(1700.f, 0.7f, 0.04f, 2), 0.f, 0.9f);
  Add(snare, Burst(5200.f, 0.6f, 0.06f, 3), 0.f, 0.6f);
  return Driven(snare, 2.f);
}

Samples Clap() {
  Samples clap;
  for (const std::uint32_t hand : {0u, 1u, 2u})
    Add(clap, Burst(1300.f, 1.3f, 0.005f, hand), 0.009f * static_cast<float>(hand));
  // The longer burst follows the three short ones at 0, 9 and 18 ms.
  Add(clap, Burst(1600.f, 0.9f, 0.05f, 4), 0.025f, 0.8f);
  Add(clap, Snare(), 0.f, 0.3f);
  return Driven(clap, 1.5f);
}

Samples Cymbal(float ring, std::uint32_t seed) {
  Noise noise(seed);
  Oscillator low, middle, high;
  Filter thin, soft;
  return Normalised(Render(kRingsToSilence * ring, [&](float t) {
    // Multiplying square waves yields sums and differences of their pitches, a dense clangour
    // without a clear note.
    const float metal = low.Pulse(587.f) * middle.Pulse(845.f) * high.Pulse(1319.f);
    const float hiss = thin.HighPass(noise() + 0.7f * metal, ring > 0.3f ? 4200.f : 7000.f);
    return soft.LowPass(hiss, 12'000.f) * Strike(t, 0.0008f, ring);
  }));
}

}  // namespace ks::content::synth
