/*
 * Renders single notes by running oscillators through filters and envelopes, one sample at a time,
 * and strings them into phrases. Each note owns its oscillators and filters, so it starts from the
 * same state whatever was played before. They advance on every call, so each must be called once
 * per sample, in time order, as `Render` does. Except in `Bell`, the time rendered beyond
 * `seconds` equals the release given to `Gate`; change both together or the note is cut short or
 * trails silence.
 */
#include "content/sound/synth/instruments.h"

#include "content/sound/synth/filter.h"
#include "content/sound/synth/oscillator.h"

namespace ks::content::synth {
namespace {

/// Three saws a little out of tune with each other.
class Ensemble {
 public:
  float operator()(float hz, float detune) {
    // The two outer saws are detuned unequally so that they beat against the middle one at
    // different rates. At 440 Hz and a detune of 0.006 they run at about 437.4 and 443 Hz.
    return 0.5f * middle_.Saw(hz) +
           0.3f * (flat_.Saw(hz * (1.f - detune)) + sharp_.Saw(hz * (1.f + 1.13f * detune)));
  }

 private:
  Oscillator middle_, flat_{0.31f}, sharp_{0.74f};
};

/// A singer's pitch: scoops up to the note, and lets a long one waver.
float Sung(float hz, float t) {
  // A note of 440 Hz starts at 433.4 Hz and is in tune within a few hundredths of a second. The
  // waver sets in after 0.18 s and reaches its full 0.7% at 0.48 s, so shorter notes stay steady.
  return hz * (1.f - 0.015f * Decay(t, 0.015f) + 0.007f * Ramp(t - 0.18f, 0.3f) * std::sin(kTau * 5.4f * t));
}

}  // namespace

Samples Bell(float hz, float seconds) {
  Oscillator prime, octave, tierce, clang;
  // There is no gate: `seconds` only sets how slowly the bell dies. A value of 0.05 gives a time
  // constant of 0.075 s and a note of 0.45 s.
  const float ring = 0.05f + 0.5f * seconds;
  return Render(6.f * ring, [&](float t) {
    // The higher partials die sooner, and the last two are off the harmonic series, which makes
    // the strike metallic.
    const float overtones = 0.35f * octave.Sine(2.f * hz) * Decay(t, 0.6f * ring) +
                            0.12f * tierce.Sine(3.01f * hz) * Decay(t, 0.3f * ring) +
                            0.15f * clang.Sine(4.2f * hz) * Decay(t, 0.015f);
    return 0.7f * Ramp(t, 0.0015f) * (prime.Sine(hz) * Decay(t, ring) + overtones);
  });
}

Samples Pluck(float hz, float seconds) {
  Oscillator saw, pulse;
  Filter tone;
  return Render(seconds + 0.15f, [&](float t) {
    const float wave = 0.6f * saw.Saw(hz) + 0.4f * pulse.Pulse(1.003f * hz);
    // The cut-off falls towards 1.5 times the pitch, so the note dulls as it dies: for A4, from
    // 5160 Hz towards 660 Hz.
    return tone.LowPass(wave, 1.5f * hz + 4500.f * Decay(t, 0.04f), 1.1f) * Decay(t, 0.16f) *
           Gate(t, 0.002f, seconds, 0.15f);
  });
}

Samples ElectricPiano(float hz, float seconds) {
  Oscillator carrier, body, tine;
  return Render(seconds + 0.12f, [&](float t) {
    // Phase modulation at the note's own pitch falls from 2.2 radians towards 0.7, so a bright
    // attack mellows. The tine, nine times higher, colours only the first moments.
    const float bend =
        body.Sine(hz) * (0.7f + 1.5f * Decay(t, 0.2f)) + tine.Sine(9.f * hz) * 0.35f * Decay(t, 0.03f);
    return 0.7f * carrier.Sine(hz, bend) * Decay(t, 1.1f) * Gate(t, 0.002f, seconds, 0.12f);
  });
}

Samples Pad(float hz, float seconds) {
  Ensemble saws;
  Filter tone;
  return Render(seconds + 0.45f, [&](float t) {
    return tone.LowPass(saws(hz, 0.006f), 1100.f + 1300.f * Ramp(t, 1.f)) * Gate(t, 0.15f, seconds, 0.45f);
  });
}

Samples Brass(float hz, float seconds) {
  Ensemble saws;
  Filter tone;
  return Render(seconds + 0.14f, [&](float t) {
    // Opens within 35 ms, then settles back to a little under half of the 3600 Hz. It follows the
    // written pitch, not the sung one, so the waver does not move the filter.
    const float cutOff = 1.5f * hz + 3600.f * Ramp(t, 0.035f) * (0.45f + 0.55f * Decay(t, 0.18f));
    return tone.LowPass(saws(Sung(hz, t), 0.003f), cutOff) * Gate(t, 0.012f, seconds, 0.14f);
  });
}

Samples PowerChord(float hz, float seconds) {
  Oscillator root, fifth{0.4f}, octave{0.7f};
  Filter pick, cabinet, fizz, boom;
  const float ring = seconds < 0.25f ? 0.05f : 0.6f;  // Short chords are muted with the palm.
  return Render(seconds + 0.05f, [&](float t) {
    // The fifth and octave are slightly off their exact ratios, so the chord beats slowly.
    const float strings = root.Saw(hz) + 0.8f * fifth.Saw(1.499f * hz) + 0.5f * octave.Saw(2.003f * hz);
    // The decay is inside the overdrive, so the chord keeps its loudness while the distortion
    // lasts and cleans up as it fades.
    const float driven =
        std::tanh(5.f * pick.LowPass(strings, 350.f + 2000.f * Decay(t, ring)) * Decay(t, 3.f * ring));
    // These filters come after the overdrive to tame the overtones it adds.
    return boom.HighPass(fizz.LowPass(cabinet.LowPass(driven, 3200.f, 1.2f), 5000.f), 130.f) *
           Gate(t, 0.003f, seconds, 0.05f);
  });
}

Samples SawLead(float hz, float seconds) {
  Ensemble saws;
  Oscillator below;
  Filter tone;
  return Render(seconds + 0.1f, [&](float t) {
    const float pitch = Sung(hz, t);
    // Both waves take the same sung pitch, so the octave below stays locked through scoop and
    // waver.
    const float wave = saws(pitch, 0.004f) + 0.25f * below.Pulse(0.5f * pitch);
    const float level = (0.75f + 0.25f * Decay(t, 0.15f)) * Gate(t, 0.006f, seconds, 0.1f);
    return tone.LowPass(wave, 2600.f + 2800.f * Decay(t, 0.14f), 0.9f) * level;
  });
}

Samples HollowLead(float hz, float seconds) {
  Oscillator pulse, round;
  Filter tone;
  return Render(seconds + 0.09f, [&](float t) {
    const float pitch = Sung(hz, t);
    // The width sweeps between 0.36 and 0.48, so the tone keeps moving without becoming a square
    // wave.
    const float wave =
        0.6f * pulse.Pulse(pitch, 0.42f + 0.06f * std::sin(kTau * 1.3f * t)) + 0.3f * round.Sine(pitch);
    const float level = (0.65f + 0.35f * Decay(t, 0.2f)) * Gate(t, 0.008f, seconds, 0.09f);
    return tone.LowPass(wave, 2.2f * hz + 2400.f * Decay(t, 0.09f)) * level;
  });
}

Samples PluckedBass(float hz, float seconds) {
  Oscillator saw{0.5f}, sub;
  Filter tone;
  return Render(seconds + 0.03f, [&](float t) {
    // Enough overtones are left for a phone's speaker, which cannot play the fundamental.
    const float bite = tone.LowPass(saw.Saw(hz), 450.f + 1700.f * Decay(t, 0.06f), 1.5f);
    // Saw and sine are squashed together, so the sum stays within ±1 however their peaks meet.
    return std::tanh(bite + 0.45f * sub.Sine(hz)) * (0.6f + 0.4f * Decay(t, 0.15f)) *
           Gate(t, 0.003f, seconds, 0.03f);
  });
}

Samples GrowlBass(float hz, float seconds) {
  Ensemble saws;
  Oscillator sub;
  Filter tone, thin;
  return Render(seconds + 0.04f, [&](float t) {
    // The saws beat against each other, so the steady bottom comes from a sine alone.
    const float growl = thin.HighPass(std::tanh(2.f * saws(hz, 0.011f)), 1.8f * hz);
    return (0.7f * tone.LowPass(growl, 600.f + 900.f * Decay(t, 0.15f), 1.2f) + 0.6f * sub.Sine(hz)) *
           Gate(t, 0.005f, seconds, 0.04f);
  });
}

Samples Phrase(Instrument instrument, std::initializer_list<std::string_view> notes, float gap, float held) {
  Samples phrase;
  float at = 0.f;
  for (const std::string_view note : notes) {
    // Notes may overlap and their levels simply add up, so a chord can exceed full scale. A name
    // that `Hz` rejects throws out of here, and an empty list gives an empty phrase.
    Add(phrase, instrument(Hz(note), held), at);
    at += gap;
  }
  return phrase;
}

}  // namespace ks::content::synth
