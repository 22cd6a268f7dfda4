/*
 * Turns note names into pitches and mixes, scales and measures sample buffers.
 */
#include "content/sound/synth/samples.h"

#include <stdexcept>
#include <string>

namespace ks::content::synth {

float Hz(std::string_view note) {
  // A letter's index is its semitone above C; the spaces stand for the black keys.
  constexpr std::string_view kScale = "C D EF G A B";
  // The "?" makes a name that is too short fail the check before its characters are read.
  const std::string_view accidental = note.size() < 2 ? "?" : note.substr(1, note.size() - 2);
  const bool known = accidental.empty() || accidental == "#" || accidental == "b";
  if (!known || note.front() < 'A' || note.front() > 'G' || note.back() < '0' || note.back() > '8') {
    throw std::invalid_argument("not a note: " + std::string(note));
  }
  const int inOctave =
      static_cast<int>(kScale.find(note.front())) + (accidental == "#") - (accidental == "b");
  // "Bb3" gives -12 + 10 - 9 = -11 semitones, about 233 Hz.
  const int fromA4 = 12 * (note.back() - '4') + inOctave - static_cast<int>(kScale.find('A'));
  return Transposed(440.f, static_cast<float>(fromA4));
}

void Add(Samples& mix, const Samples& part, float at, float gain) {
  // Grown first, so `AddAround` never wraps here. `at` must not be negative.
  mix.resize(std::max(mix.size(), SampleCount(at) + part.size()));
  AddAround(mix, part, at, gain);
}

void AddAround(Samples& loop, const Samples& sound, float at, float gain) {
  // The loop must not be empty. A sound longer than the loop laps it and adds to itself.
  std::size_t i = SampleCount(at) % loop.size();
  for (const float sample : sound) {
    loop[i] += sample * gain;
    if (++i == loop.size()) i = 0;
  }
}

void Scale(Samples& samples, float gain) {
  for (float& sample : samples) sample *= gain;
}

float Peak(const Samples& samples) {
  float peak = 0.f;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

}  // namespace ks::content::synth
