#pragma once

#include <string_view>
#include <vector>

#include "content/sound/synth/instruments.h"
#include "content/sound/synth/mastering.h"

// Songs are written in bars of sixteen steps. A pattern has one character a step and repeats through
// its section: '.' is a rest and '-' holds the note before it.
namespace ks::content::music {

/// Note names: the bass first, then the voicing from the bottom up, as "A1 A3 C4 E4".
using Chord = std::string_view;

/// 'x' is a hit, 'o' a soft one; among the hats 'O' is an open one.
struct Beat {
  std::string_view kick{};
  std::string_view snare{};
  std::string_view hats{};
};

struct Section {
  std::vector<Chord> bars;
  Beat beat{};
  std::string_view bass{};      ///< 'R' root, '5' fifth, '8' octave.
  std::string_view rhythm{};    ///< 'x' strikes the voicing, 'R' the root alone, an octave above the bass.
  std::string_view arpeggio{};  ///< Digits count up the voicing from 0, and on into the next octave.
  /// Notes with their lengths in steps, "E5:6 -:2 D5:8 | ...". A '-' is a rest, and '|' closes a bar.
  std::string_view melody{};
  synth::Instrument lead = nullptr;
  bool sparkle = false;   ///< A bell doubles the melody an octave up.
  bool buildsUp = false;  ///< Ends in a snare roll and a rush of air, which a crash answers.
};

struct Song {
  float beatsPerMinute;
  float swing = 0.f;  ///< How late every second step comes, in steps.
  synth::Samples (*snare)();
  synth::Instrument bass;
  synth::Instrument rhythm;
  std::vector<Section> sections;
};

/// A stereo loop, mixed but not mastered. Throws where the notation is wrong.
synth::Channels Perform(const Song& song);

Song Coastline();
Song Downtown();
Song Redline();

}  // namespace ks::content::music
