#pragma once

#include <cstdint>

#include "content/sound/synth/samples.h"

// Unpitched sounds, for drum kits and for things that collide. `ring` is a decay's time constant.
namespace ks::content::synth {

/// A sine that drops from one pitch to another as it dies: the weight of any blow.
Samples Thump(float fromHz, float toHz, float ring);
/// A dying band of noise.
Samples Burst(float hz, float q, float ring, std::uint32_t seed);
/// A struck object: partials scattered upwards from `lowestHz`, the high ones dying first.
Samples Clang(float lowestHz, int partials, float ring, std::uint32_t seed);
/// A band of noise that glides between two pitches, loudest at the fraction `peakAt` of its length.
Samples Whoosh(float seconds, float fromHz, float toHz, float peakAt);
/// Overdrives the sound: denser and dirtier, with its peak at 1.
Samples Driven(Samples sound, float drive);

Samples Kick();
Samples Snare();
Samples Clap();
/// A closed hat at a ring of 0.02 s, an open one at 0.1 s, a crash at 0.6 s.
Samples Cymbal(float ring, std::uint32_t seed);

}  // namespace ks::content::synth
