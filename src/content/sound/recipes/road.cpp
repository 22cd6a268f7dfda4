/*
 * Synthesises the sounds of riding: tyres, gears, nitro, exhaust and horns. Most start as noise or
 * oscillators shaped by filters whose pitch moves with time, with percussive layers added at fixed
 * offsets. The skid is the one loop here, so its movement has to close on itself; the others run
 * once and die away.
 */
#include "content/sound/recipes/recipe.h"
#include "content/sound/sounds.h"
#include "content/sound/synth/oscillator.h"
#include "content/sound/synth/percussion.h"
#include "content/sound/synth/reverb.h"

namespace ks::content::sounds {
namespace {

using namespace synth;

/// Rubber sticks and slips: a few wavering squeals over the scrub of the road.
Samples Skid() {
  constexpr float kSeconds = 2.f;
  Noise noise(1);
  Samples hiss(SampleCount(kSeconds));
  // Passed by reference, so that the generator itself advances and not a copy of it.
  std::ranges::generate(hiss, std::ref(noise));
  Filter squeal, overtone, second, scrub, top;
  // Counts the calls to the effect. Taking it modulo the length ties the waver to the place in the
  // loop, even if the effect is run over the loop more than once.
  std::size_t sample = 0;
  return ProcessLoop(hiss, [&](float grit) {
    // Each waver goes round a whole number of times in the loop.
    const float turn = kTau * TimeOf(sample++ % hiss.size()) / kSeconds;
    // In two seconds, 3, 11 and 47 turns make wavers of 1.5, 5.5 and 23.5 Hz. Together they bend
    // the pitch by at most 6.7 percent, so it stays between about 868 and 992 Hz.
    const float hz = 930.f * (1.f + 0.035f * std::sin(3.f * turn) + 0.02f * std::sin(11.f * turn) +
                              0.012f * std::sin(47.f * turn));
    const float rubber = squeal.BandPass(grit, hz, 60.f) + 0.6f * second.BandPass(grit, 1.31f * hz, 50.f) +
                         0.35f * overtone.BandPass(grit, 2.f * hz, 60.f);
    // The strong gain into tanh flattens the uneven squeals to a steady level within 1. The scrub
    // is added outside it, so the squeals do not squash it.
    return top.LowPass(std::tanh(40.f * rubber) + 1.1f * scrub.BandPass(grit, 650.f, 0.6f), 4200.f);
  });
}

/// The lever, then the dogs engage. Short, because the next shift waits for it to end.
Samples GearShift() {
  Samples sound = Clang(1300.f, 7, 0.008f, 1);
  // The lever's click comes first. This clang and the thump share a start 45 ms later, to be heard
  // as one engagement.
  Add(sound, Clang(430.f, 9, 0.022f, 2), 0.045f, 1.2f);
  Add(sound, Thump(190.f, 85.f, 0.03f), 0.045f);
  Add(sound, Burst(3500.f, 0.8f, 0.035f, 3), 0.05f, 0.25f);
  return Driven(sound, 1.6f);
}

/// The valve opens, the flame catches, and it roars away.
Samples Nitro() {
  constexpr float kSeconds = 2.6f;
  Noise noise(2);
  Filter roar, jet, flutter;
  Oscillator whistle;
  Samples sound = Render(kSeconds, [&](float t) {
    // Climbs from 0 towards 1 and pulls the filters and the whistle up with it: the whistle goes
    // from 900 Hz towards 2600.
    const float surge = 1.f - Decay(t, 0.5f);
    const float flame = 3.f * roar.LowPass(noise(), 260.f + 320.f * surge, 1.2f) *
                        (1.f + 10.f * flutter.LowPass(noise(), 30.f));
    const float gas = 0.8f * jet.BandPass(noise(), 1100.f + 2300.f * surge, 1.4f);
    return (flame + gas + 0.035f * whistle.Sine(900.f + 1700.f * surge)) *
           Gate(t, 0.07f, 0.7f, kSeconds - 0.7f);
  });
  Add(sound, Burst(5500.f, 0.8f, 0.06f, 3), 0.f, 0.6f);
  Add(sound, Thump(150.f, 48.f, 0.11f), 0.04f, 1.1f);
  return Driven(sound, 1.5f);
}

Samples Backfire() {
  Samples pop = Thump(260.f, 85.f, 0.022f);
  Add(pop, Burst(950.f, 0.6f, 0.016f, 1), 0.f, 1.6f);
  // The pop is driven before it is copied. Driving the sum instead would lift the fainter repeats
  // and blur the three together.
  pop = Driven(pop, 5.f);
  Samples sound = pop;
  Add(sound, pop, 0.085f, 0.45f);
  Add(sound, pop, 0.14f, 0.22f);
  return WithReverb(sound, 0.5f, 0.25f);
}

/// Two reeds about a third apart, in a flared tin trumpet.
Samples Horn(float lowHz, float highHz, std::initializer_list<float> blasts) {
  Samples sound;
  float at = 0.f;
  for (const float seconds : blasts) {
    // New oscillators and filters for each blast, so that each starts from the same state.
    Oscillator low, high;
    Filter flare, top;
    const auto blast = [&](float t) {
      // The reeds start 6 percent flat and slide up to pitch: 470 Hz begins near 442.
      const float startUp = 1.f - 0.06f * Decay(t, 0.015f);
      const float reeds = low.Pulse(lowHz * startUp, 0.3f) + high.Pulse(highHz * startUp, 0.36f);
      return top.LowPass(0.5f * reeds + 1.4f * flare.BandPass(reeds, 5.f * lowHz, 2.f), 3400.f) *
             Gate(t, 0.012f, seconds, 0.05f);
    };
    Add(sound, Render(seconds + 0.05f, blast), at);
    // Rendering runs 0.05 s past the blast, which leaves 0.04 s of silence before the next. With
    // blasts of 0.11 and 0.2, the second starts at 0.2 s.
    at += seconds + 0.09f;
  }
  return WithReverb(sound, 0.6f, 0.15f);
}

}  // namespace

std::vector<Recipe> RoadRecipes() {
  return {
      Loop(kSkid, -21.f, Skid),
      OneShot(kGearShift, -22.f, GearShift),
      OneShot(kNitro, -19.f, Nitro),
      OneShot(kBackfire, -18.f, Backfire),
      OneShot(kHorns[0], -18.f, [] { return Horn(470.f, 565.f, {0.11f, 0.2f}); }),
      OneShot(kHorns[1], -18.f, [] { return Horn(400.f, 502.f, {0.5f}); }),
      OneShot(kHorns[2], -18.f, [] { return Horn(290.f, 352.f, {0.16f, 0.5f}); }),
  };
}

}  // namespace ks::content::sounds
