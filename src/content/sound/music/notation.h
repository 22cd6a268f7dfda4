#pragma once

#include <string_view>
#include <vector>

#include "content/sound/music/song.h"

namespace ks::content::music {

inline constexpr int kStepsInBar = 16;

/// A note of a pattern (with its symbol) or of a melody (with its pitch). Times are in steps.
struct Note {
  int start = 0;
  int length = 0;
  char symbol = 0;
  float hz = 0.f;
};

/// The pattern repeated through that many bars.
std::vector<Note> ReadPattern(std::string_view pattern, int bars);
/// Throws unless the melody is empty or fills exactly that many bars.
std::vector<Note> ReadMelody(std::string_view melody, int bars);
/// The pitches, the bass first.
std::vector<float> ReadChord(Chord chord);

}  // namespace ks::content::music
