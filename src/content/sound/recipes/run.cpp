/*
 * Synthesises the one-shot sounds of a run by layering notes, clangs, bursts and whooshes at
 * chosen times and gains. Reverb, where used, goes on last, over the whole mix, so the layers
 * share one tail; `Coin` and `NearMiss` stay dry. The noise seeds are fixed, so a recipe gives the
 * same samples each time. `RunRecipes` pairs the builders with their resource paths.
 */
#include "content/sound/recipes/recipe.h"
#include "content/sound/sounds.h"
#include "content/sound/synth/instruments.h"
#include "content/sound/synth/oscillator.h"
#include "content/sound/synth/percussion.h"
#include "content/sound/synth/reverb.h"

namespace ks::content::sounds {
namespace {

using namespace synth;

Samples StartLight(float hz, float seconds) {
  Oscillator carrier, edge;
  // The sine an octave up bends the carrier's phase by up to 0.6 radians, which adds overtones.
  // The 0.12 s release equals the extra length rendered, so the beep fades out fully.
  const auto beep = [&](float t) {
    return carrier.Sine(hz, 0.6f * edge.Sine(2.f * hz)) * Gate(t, 0.004f, seconds, 0.12f);
  };
  return WithReverb(Render(seconds + 0.12f, beep), 0.6f, 0.12f);
}

Samples Coin() {
  Samples sound = Phrase(Bell, {"G6", "D7"}, 0.055f, 0.05f);
  Add(sound, Clang(4200.f, 4, 0.015f, 3), 0.f, 0.3f);
  return sound;
}

Samples CoinShower() {
  Noise scatter(4);
  Samples sound;
  for (std::uint32_t coin = 0; coin < 14; ++coin) {
    // Drawn in its own statement because the gain below needs it too. The last coin falls at 0.65
    // to 0.67 s, with a gain of about 0.47.
    const float at = 0.05f * static_cast<float>(coin) + scatter.Between(0.f, 0.02f);
    Add(sound, Clang(scatter.Between(2100.f, 3300.f), 4, 0.05f, coin), at, 1.f - 0.8f * at);
  }
  return WithReverb(sound, 0.5f, 0.15f);
}

Samples PickUp() {
  Samples sound = Phrase(Pluck, {"A4", "E5", "A5", "E6"}, 0.04f, 0.08f);
  Add(sound, Whoosh(0.3f, 700.f, 6000.f, 0.4f), 0.f, 0.5f);
  return WithReverb(sound, 0.6f, 0.2f);
}

Samples Checkpoint() {
  Samples sound = Phrase(Bell, {"G5", "C6", "G6"}, 0.075f, 0.16f);
  // The same gap as the bells, so each pluck lands with a bell an octave above it.
  Add(sound, Phrase(Pluck, {"G4", "C5", "G5"}, 0.075f, 0.1f), 0.f, 0.5f);
  return WithReverb(sound, 0.9f, 0.25f);
}

/// The shutter opens and closes.
Samples SpeedCamera() {
  Samples sound = Burst(3200.f, 1.f, 0.008f, 1);
  Add(sound, Clang(1100.f, 6, 0.01f, 2), 0.f, 0.7f);
  // The first click has died by 0.06 s, so the second, lower and longer, stands apart.
  Add(sound, Burst(2100.f, 1.f, 0.014f, 3), 0.075f);
  Add(sound, Clang(800.f, 6, 0.014f, 4), 0.075f, 0.7f);
  return WithReverb(sound, 0.3f, 0.15f);
}

Samples NearMiss() {
  Samples sound = Whoosh(0.55f, 2600.f, 420.f, 0.22f);
  Add(sound, Whoosh(0.5f, 420.f, 130.f, 0.25f), 0.f, 0.6f);
  return sound;
}

/// A fanfare that climbs through three major chords.
Samples Win() {
  constexpr float kBeat = 0.42f;
  Samples sound;
  // Three notes of a third of a beat fill one beat: F starts at 0 s, G at 0.42 s and the final C
  // at 0.84 s.
  Add(sound, Phrase(Brass, {"F4", "A4", "C5"}, kBeat / 3.f, 0.12f));
  Add(sound, Phrase(Brass, {"G4", "B4", "D5"}, kBeat / 3.f, 0.12f), kBeat);
  Add(sound, Phrase(Brass, {"F3", "G3"}, kBeat, 0.36f), 0.f, 0.7f);
  Add(sound, Phrase(Brass, {"C3", "G4", "C5", "E5", "G5"}, 0.f, 1.f), 2.f * kBeat, 0.55f);
  Add(sound, Phrase(Bell, {"C6", "E6", "G6", "C7", "E7"}, 0.08f, 0.3f), 2.f * kBeat, 0.25f);
  for (const float beat : {0.f, 1.f, 2.f}) Add(sound, Kick(), beat * kBeat, 0.6f);
  Add(sound, Cymbal(0.45f, 8), 2.f * kBeat, 0.35f);
  return WithReverb(sound, 1.4f, 0.3f);
}

Samples Lose() {
  Samples sound = Phrase(ElectricPiano, {"E5", "D5", "C5"}, 0.2f, 0.2f);
  // Starts as the third note is released, at 3 × 0.2 s, and rolls its notes 0.02 s apart.
  Add(sound, Phrase(ElectricPiano, {"A2", "E3", "C4", "A4"}, 0.02f, 0.9f), 0.6f, 0.6f);
  Add(sound, Thump(110.f, 50.f, 0.15f), 0.6f, 0.6f);
  return WithReverb(sound, 1.2f, 0.3f);
}

Samples Firework() {
  Samples sound = Thump(170.f, 60.f, 0.07f);
  Add(sound, Burst(900.f, 0.5f, 0.05f, 1), 0.f, 1.2f);
  Noise scatter(2);
  for (std::uint32_t spark = 0; spark < 45; ++spark) {
    const float at = scatter.Between(0.15f, 1.f);
    // Later sparks are quieter: the gain falls from 0.57 at 0.15 s to 0.06 at 1 s.
    Add(sound, Burst(scatter.Between(2500.f, 6500.f), 1.5f, 0.003f, spark), at, 0.6f * (1.1f - at));
  }
  // Overdriven before the reverb, so that the tail itself is not distorted.
  return WithReverb(Driven(sound, 1.5f), 1.3f, 0.4f);
}

}  // namespace

std::vector<Recipe> RunRecipes() {
  return {
      OneShot(kCountdownBeep, -17.f, [] { return StartLight(Hz("A4"), 0.16f); }),
      OneShot(kCountdownGo, -15.f, [] { return StartLight(Hz("A5"), 0.55f); }),
      OneShot(kCoin, -21.f, Coin),
      OneShot(kCoinShower, -20.f, CoinShower),
      OneShot(kPickUp, -20.f, PickUp),
      OneShot(kCheckpoint, -16.f, Checkpoint),
      OneShot(kSpeedCamera, -22.f, SpeedCamera),
      OneShot(kNearMiss, -18.f, NearMiss),
      OneShot(kWin, -15.f, Win),
      OneShot(kLose, -17.f, Lose),
      OneShot(kFirework, -21.f, Firework),
  };
}

}  // namespace ks::content::sounds
