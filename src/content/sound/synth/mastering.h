#pragma once

#include <vector>

#include "content/sound/synth/samples.h"

namespace ks::content::synth {

/// One channel, or left and right.
using Channels = std::vector<Samples>;

/// No finished sound peaks above this, which leaves room for resampling and lossy coding.
inline constexpr float kCeiling = 0.84f;
/// The `AudioDevice` plays a mono sound straight ahead this much louder than its samples, to match a stereo
/// one.
inline constexpr float kMonoLift = 1.f / 0.596f;
/// So a mono sound peaks this much lower, or a crash alone would drive the game's mix into its limiter.
inline constexpr float kMonoCeiling = kCeiling / kMonoLift;

/// Decibels below full scale of the loudest fifth of a second, with deep bass discounted and treble
/// stressed as the ear does.
float Loudness(const Channels& sound);

void SetLoudness(Channels& sound, float decibels);

/// Finishes a sound that plays once: no offset, no silent tail, that loudness, peaks under the ceiling.
void MasterOneShot(Channels& sound, float decibels);
/// The same for a loop, which keeps its length and its seam.
void MasterLoop(Channels& sound, float decibels);

}  // namespace ks::content::synth
