/*
 * Describes a song as data: chords by name, then sections whose strings spell out drums, bass,
 * accompaniment and tune, then the order they play in. A bar has sixteen steps. The one-bar
 * patterns serve for all the bars of their section, while a melody is written out in full, so
 * adding a bar to a section also means adding one to its tune.
 */
#include "content/sound/music/song.h"
#include "content/sound/synth/percussion.h"

namespace ks::content::music {

/// An easy cruise into the sunset, in A minor.
Song Coastline() {
  using namespace synth;
  // A low bass note comes first, then three close notes around middle C. Neighbouring chords share
  // notes to keep the changes smooth: from `am` to `f` only E4 moves above the bass, to F4.
  constexpr Chord am = "A1 A3 C4 E4", f = "F1 A3 C4 F4", c = "C2 G3 C4 E4", g = "G1 G3 B3 D4";
  constexpr Chord em = "E2 G3 B3 E4", dm = "D2 A3 D4 F4";

  // The bass line reads as notes of 6, 2, 6 and 2 steps, which fill the 16 of a bar.
  const Section intro{.bars = {am, f, c, g},
                      .beat = {.kick = "x.......x.......", .hats = "..o...o...o...o."},
                      .bass = "R-----R-R-----R-",
                      .arpeggio = "0123012301234321",
                      .buildsUp = true};
  // Rests are written out because the lengths in each bar have to add up: the first is 3 + 3 + 2 +
  // 6 + 2 = 16. The three beat strings are kick, snare and hats.
  const Section verse{.bars = {am, f, c, g, am, f, c, g},
                      .beat = {"x.......x.o.....", "....x.......x...", "x.o.x.o.x.o.x.oo"},
                      .bass = "R-R-R-R-R-R-R-8-",
                      .arpeggio = "0.2.1.3.0.2.1.3.",
                      .melody =
                          "E5:3 D5:3 C5:2 A4:6 -:2 | -:2 A4:2 C5:2 D5:2 E5:3 C5:5 | "
                          "G5:3 E5:3 D5:2 C5:6 -:2 | -:2 B4:2 C5:2 D5:6 B4:2 G4:2 | "
                          "E5:3 D5:3 C5:2 A4:6 -:2 | -:2 A4:2 C5:2 E5:2 A5:3 G5:5 | "
                          "G5:3 E5:3 D5:2 E5:4 C5:4 | D5:12 -:4",
                      .lead = HollowLead,
                      .buildsUp = true};
  const Section chorus{.bars = {f, g, em, am, f, g, am, g},
                       .beat = {"x...x...x...x...", "....x.......x...", "ooxoooxoooxoooO."},
                       .bass = "R-8RR-8RR-8RR-85",
                       .rhythm = "x--x--x-----x-..",
                       .arpeggio = "0123012301234321",
                       .melody =
                           "A5:6 G5:2 A5:3 C6:3 A5:2 | G5:6 D5:2 G5:3 B5:3 G5:2 | "
                           "G5:6 E5:2 G5:3 B5:3 G5:2 | A5:3 G5:3 E5:8 -:2 | "
                           "A5:6 G5:2 A5:3 C6:3 A5:2 | B5:6 A5:2 G5:3 D5:3 G5:2 | "
                           "A5:12 G5:2 E5:2 | D5:3 E5:3 D5:2 B4:6 -:2",
                       .lead = SawLead};
  // Thins out before the finale: one kick in a bar, no snare, and a bass note held for all 16
  // steps.
  const Section bridge{.bars = {dm, am, f, c, dm, am, f, g},
                       .beat = {.kick = "x...............", .hats = "....o.......o..."},
                       .bass = "R---------------",
                       .arpeggio = "0..2..3.0..2..4.",
                       .melody =
                           "F5:8 E5:4 D5:4 | E5:8 C5:4 A4:4 | C5:6 D5:2 F5:4 A5:4 | G5:6 E5:10 | "
                           "F5:8 E5:4 D5:4 | E5:8 C5:4 E5:4 | F5:6 G5:2 A5:4 F5:4 | G5:12 -:4",
                       .lead = ElectricPiano,
                       .buildsUp = true};
  // A copy of the chorus, so an edit to the chorus carries over to the ending.
  Section finale = chorus;
  finale.sparkle = true;

  // The sections add up to 36 bars, or 144 beats, which last about 77 seconds at this tempo.
  return {.beatsPerMinute = 112.f,
          .snare = Snare,
          .bass = PluckedBass,
          .rhythm = Brass,
          .sections = {intro, verse, chorus, bridge, finale}};
}

}  // namespace ks::content::music
