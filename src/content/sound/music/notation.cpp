/*
 * Turns the songs' text into notes and pitches. Starts and lengths are counted in steps from the
 * beginning of the section, and text that does not fill whole bars throws instead of letting the
 * parts drift apart.
 */
#include "content/sound/music/notation.h"

#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

namespace ks::content::music {
namespace {

std::vector<std::string> Words(std::string_view text) {
  std::istringstream stream{std::string(text)};
  return {std::istream_iterator<std::string>(stream), {}};
}

void Require(bool holds, std::string_view notation) {
  if (!holds) throw std::invalid_argument("does not fill its bars: " + std::string(notation));
}

}  // namespace

std::vector<Note> ReadPattern(std::string_view pattern, int bars) {
  // A pattern may span several bars and repeats until the section is full. An empty one passes and
  // gives no notes; the loop's own test for it also prevents a remainder by zero.
  Require(pattern.size() % kStepsInBar == 0, pattern);
  std::vector<Note> notes;
  for (int step = 0; !pattern.empty() && step < bars * kStepsInBar; ++step) {
    const char symbol = pattern[static_cast<std::size_t>(step) % pattern.size()];
    // A dash lengthens the note before it: "x--x" gives a note of 3 steps at 0 and one of 1 step
    // at 3. Steps run on through the repeats, so a note can also be held over a bar line.
    if (symbol == '-' && !notes.empty()) {
      ++notes.back().length;
    } else if (symbol != '.') {
      notes.push_back({step, 1, symbol});
    }
  }
  return notes;
}

std::vector<Note> ReadMelody(std::string_view melody, int bars) {
  std::vector<Note> notes;
  int step = 0;
  for (const std::string& word : Words(melody)) {
    if (word == "|") {
      // A bar line adds no time; it only checks that the lengths so far end on a bar.
      Require(step % kStepsInBar == 0, melody);
      continue;
    }
    const std::size_t colon = word.find(':');
    const int length = std::stoi(word.substr(colon + 1));
    // A rest such as "-:2" adds no note but still moves the step on.
    if (word.front() != '-')
      notes.push_back({.start = step, .length = length, .hz = synth::Hz(word.substr(0, colon))});
    step += length;
  }
  // Catches a missing or extra bar, which the check at the bar lines lets through. An empty melody
  // is allowed.
  Require(melody.empty() || step == bars * kStepsInBar, melody);
  return notes;
}

std::vector<float> ReadChord(Chord chord) {
  std::vector<float> pitches;
  for (const std::string& note : Words(chord)) pitches.push_back(synth::Hz(note));
  return pitches;
}

}  // namespace ks::content::music
