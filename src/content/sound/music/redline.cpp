/*
 * Writes out one song as data: chords, pattern strings and melodies gathered into sections, with
 * pointers to the functions that will play them. No sound is made here; Perform reads the strings
 * later. A section's list of bars sets its length, so a pattern may be shorter and repeat, while a
 * melody has to fill those bars exactly.
 */
#include "content/sound/music/song.h"
#include "content/sound/synth/percussion.h"

namespace ks::content::music {

/// Guitars over a fast break beat, in E minor.
Song Redline() {
  using namespace synth;
  // Three voices follow each bass note, so arpeggio digits 0 to 2 stay within the voicing and 3
  // starts it again an octave up. Over em, 3 is G4 and 4 is B4.
  constexpr Chord em = "E2 G3 B3 E4", c = "C2 G3 C4 E4", d = "D2 A3 D4 F#4", g = "G1 G3 B3 D4";
  constexpr Chord bm = "B1 F#3 B3 D4", am = "A1 A3 C4 E4";
  constexpr std::string_view kChug = "R---R-R---R-R-R-";

  const Section intro{.bars = {em, em, c, d},
                      .beat = {.kick = "x.........x.....", .hats = "x.o.x.o.x.o.x.o."},
                      .rhythm = kChug,
                      .arpeggio = "3.2.1.3.2.1.3.4.",
                      .buildsUp = true};
  const Section verse{.bars = {em, em, c, d, em, em, c, d},
                      .beat = {"x.........x.....", "....x..o....x...", "x.x.x.x.x.x.x.xo"},
                      .bass = "R-----R---R-----",
                      .rhythm = kChug,
                      .melody =
                          "B4:4 E5:4 G5:2 F#5:4 E5:2 | B4:10 -:2 A4:2 B4:2 | "
                          "C5:4 E5:4 G5:2 A5:4 G5:2 | F#5:6 D5:6 -:4 | "
                          "B4:4 E5:4 G5:2 F#5:4 E5:2 | B5:10 -:2 A5:2 G5:2 | "
                          "G5:6 E5:6 G5:4 | F#5:12 -:4",
                      .lead = HollowLead,
                      .buildsUp = true};
  // The kick string has 32 characters and covers two bars, while the snare's 16 repeat in each
  // bar.
  const Section chorus{.bars = {c, d, g, em, c, d, em, bm},
                       .beat = {"x.........x.....x.o.......x.....", "....x..o.o..x...", "x.O.xoxox.O.xoxo"},
                       .bass = "R-----R-----8-R-",
                       .rhythm = "R-----R-----R---",
                       .arpeggio = "3213213243243254",
                       .melody =
                           "G5:6 G5:6 E5:4 | A5:6 A5:6 F#5:4 | B5:8 A5:4 G5:4 | E5:12 -:4 | "
                           "G5:6 G5:6 E5:4 | A5:6 B5:6 A5:4 | G5:6 F#5:6 E5:4 | F#5:8 D5:4 B4:4",
                       .lead = SawLead};
  const Section halfTime{.bars = {am, em, c, g, am, em, c, d},
                         .beat = {"x...............", "........x.......", "o...o...o...o.o."},
                         .bass = "R---------------",
                         .arpeggio = "0.1.2.3.4.3.2.1.",
                         .melody =
                             "E5:12 C5:4 | B4:12 G4:4 | G4:4 C5:4 E5:4 G5:4 | D5:16 | "
                             "E5:12 A5:4 | G5:12 E5:4 | E5:8 G5:8 | A5:12 -:4",
                         .lead = ElectricPiano,
                         .buildsUp = true};
  // Changing copies keeps the first chorus without a build-up, so no crash lands on the half-time
  // section after it.
  Section secondChorus = chorus;
  secondChorus.buildsUp = true;
  Section finale = chorus;
  finale.sparkle = true;

  // A step lasts 15 / 168, about 0.089 s, and the 52 bars take about 74 s. The finale has no
  // build-up, so no crash falls on the intro when the song loops.
  return {.beatsPerMinute = 168.f,
          .snare = Snare,
          .bass = GrowlBass,
          .rhythm = PowerChord,
          .sections = {intro, verse, chorus, halfTime, verse, secondChorus, finale}};
}

}  // namespace ks::content::music
