#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

/// A small synthesis kit. Times are seconds, pitches hertz, and full scale is ±1.
namespace ks::content::synth {

inline constexpr int kSampleRate = 44'100;
inline constexpr float kRate = kSampleRate;
inline constexpr float kTau = 6.2831853f;

/// One channel.
using Samples = std::vector<float>;

inline std::size_t SampleCount(float seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kRate));
}
inline float TimeOf(std::size_t sample) { return static_cast<float>(sample) / kRate; }
inline float FromDecibels(float decibels) { return std::pow(10.f, decibels / 20.f); }
inline float Transposed(float hz, float semitones) { return hz * std::exp2(semitones / 12.f); }

/// The pitch of a note written as "A4", "F#5" or "Bb3". Throws on anything else.
float Hz(std::string_view note);

/// Falls from 1 at time 0 to a third in `timeConstant`; 0 before time 0.
inline float Decay(float t, float timeConstant) {
  constexpr float kInaudible = 20.f;  // Time constants. Stopping here also keeps denormals out.
  return t < 0.f || t > kInaudible * timeConstant ? 0.f : std::exp(-t / timeConstant);
}
/// Rises in a straight line from 0 to 1.
inline float Ramp(float t, float seconds) { return std::clamp(t / seconds, 0.f, 1.f); }
/// Rises, then decays.
inline float Strike(float t, float attack, float timeConstant) {
  return Ramp(t, attack) * Decay(t, timeConstant);
}
/// Rises, holds until `held`, then fades.
inline float Gate(float t, float attack, float held, float release) {
  const float left = 1.f - Ramp(t - held, release);
  return Ramp(t, attack) * left * left;
}

/// Calls `sample(t)` for each moment, in order, and fades the last few so that the end does not click.
template <class Function>
Samples Render(float seconds, Function sample) {
  Samples out(SampleCount(seconds));
  const float fade = std::min(0.02f, seconds / 8.f);
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = sample(TimeOf(i)) * Ramp(TimeOf(out.size() - 1 - i), fade);
  return out;
}

/// Adds `part` from time `at`, lengthening `mix` as needed.
void Add(Samples& mix, const Samples& part, float at = 0.f, float gain = 1.f);
/// Adds `sound` to a loop: what runs over the end comes in at the start.
void AddAround(Samples& loop, const Samples& sound, float at = 0.f, float gain = 1.f);
void Scale(Samples& samples, float gain);
float Peak(const Samples& samples);

/// Passes a loop through a process with memory, such as a filter, and keeps it seamless: the process
/// hears the end of the loop before it is given the start.
template <class Process>
Samples ProcessLoop(const Samples& loop, Process process) {
  constexpr float kLongestMemory = 5.f;
  for (std::size_t i = loop.size() - std::min(loop.size(), SampleCount(kLongestMemory)); i < loop.size(); ++i)
    process(loop[i]);
  Samples out(loop.size());
  for (std::size_t i = 0; i < loop.size(); ++i) out[i] = process(loop[i]);
  return out;
}

}  // namespace ks::content::synth
