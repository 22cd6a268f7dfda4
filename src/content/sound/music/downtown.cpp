/*
 * Describes a swung song in the same way as its neighbour: chords, patterns shared between
 * sections, the sections themselves and their order. A section that leaves out a part simply goes
 * without it, which is how the intro, the breakdown and the climb are made lighter than the verse
 * and chorus around them.
 */
#include "content/sound/music/song.h"
#include "content/sound/synth/percussion.h"

namespace ks::content::music {

/// A swung disco strut between the towers, in D minor.
Song Downtown() {
  using namespace synth;
  // Five pitches each, the bass first. The upper four stay close together: from `gm9` to `c9`, Bb3
  // and D4 hold while F4 and A4 step down to E4 and G4.
  constexpr Chord gm9 = "G1 Bb3 D4 F4 A4", c9 = "C2 Bb3 D4 E4 G4", f9 = "F1 A3 C4 E4 G4",
                  dm7 = "D2 A3 C4 D4 F4";
  // `a7` is `am7` with C4 raised to C#4, which pulls towards the D minor that follows it in the
  // chorus. The tune has a C#5 in that same bar, so change the two together.
  constexpr Chord bb7 = "Bb1 Bb3 D4 F4 A4", am7 = "A1 A3 C4 E4 G4", a7 = "A1 A3 C#4 E4 G4";
  // These three patterns are shared by several sections, so an edit is heard in all of them. The
  // kick falls on steps 0, 4, 8 and 12, one for each beat.
  constexpr std::string_view kFourOnTheFloor = "x...x...x...x...";
  constexpr std::string_view kFunkBass = "R--R..8.R.R-..58";
  // Chords of two steps that start at 0, 3, 6, 10 and 13, so after the first they fall off the
  // kick.
  constexpr std::string_view kComping = "x-.x-.x-..x-.x-.";

  const Section intro{.bars = {gm9, c9, f9, dm7},
                      .beat = {.kick = kFourOnTheFloor, .hats = "..x...x...x...xo"},
                      .rhythm = kComping,
                      .buildsUp = true};
  const Section verse{.bars = {gm9, c9, f9, dm7, gm9, c9, f9, dm7},
                      .beat = {kFourOnTheFloor, "....x.......x...", "o.xoo.xoo.xoo.xo"},
                      .bass = kFunkBass,
                      .rhythm = kComping,
                      .melody =
                          "-:2 D5:1 F5:2 G5:2 -:1 A5:2 G5:1 F5:2 D5:3 | E5:3 G5:3 D5:2 C5:4 -:4 | "
                          "-:2 C5:1 E5:2 F5:2 -:1 G5:2 F5:1 E5:2 C5:3 | D5:3 F5:3 C5:2 A4:4 -:4 | "
                          "-:2 D5:1 F5:2 G5:2 -:1 A5:2 G5:1 F5:2 D5:3 | E5:3 G5:3 A5:2 C6:4 -:2 A5:2 | "
                          "G5:3 A5:3 G5:2 E5:2 C5:2 E5:2 F5:2 | D5:8 -:8",
                      .lead = HollowLead,
                      .buildsUp = true};
  const Section chorus{.bars = {bb7, am7, gm9, c9, bb7, a7, dm7, dm7},
                       .beat = {kFourOnTheFloor, "....x.......x..o", "ooO.ooO.ooO.ooO."},
                       .bass = "R-8.R-8.R-88R-8.",
                       .rhythm = "x--x--x---x-x---",
                       .arpeggio = ".4.2.5.3.4.2.6.5",
                       .melody =
                           "A5:3 A5:3 F5:2 A5:2 C6:4 A5:2 | G5:3 G5:3 E5:2 G5:2 A5:4 E5:2 | "
                           "F5:3 F5:3 D5:2 F5:2 A5:4 G5:2 | G5:6 E5:2 C5:4 -:4 | "
                           "A5:3 A5:3 F5:2 A5:2 C6:4 A5:2 | G5:3 G5:3 E5:2 C#5:2 E5:4 G5:2 | "
                           "F5:3 E5:3 D5:2 A5:4 F5:2 E5:2 | D5:10 -:6",
                       .lead = SawLead};
  // Drops the kick and the accompaniment, and runs for four bars only, so its tune has four bars
  // as well.
  const Section breakdown{
      .bars = {bb7, am7, gm9, dm7},
      .beat = {.snare = "....o.......o...", .hats = "..o...o...o...o."},
      .bass = "R---------R---..",
      .melody = "D5:3 F5:3 A5:10 | C5:3 E5:3 G5:10 | Bb4:3 D5:3 F5:6 G5:2 F5:2 | D5:12 -:4",
      .lead = Bell};
  // Leads back to the chorus by rising: the bass notes go G1, A1, Bb1, C2, and each group of four
  // in the arpeggio starts one higher than the last, 0123, 1234, 2345, 3456. It has no tune of its
  // own.
  const Section climb{.bars = {gm9, am7, bb7, c9},
                      .beat = {.kick = kFourOnTheFloor, .hats = "ooxoooxoooxoooxo"},
                      .bass = kFunkBass,
                      .rhythm = kComping,
                      .arpeggio = "0123123423453456",
                      .buildsUp = true};
  Section finale = chorus;
  finale.sparkle = true;

  // The six sections make 36 bars, about 71 seconds at this tempo.
  return {.beatsPerMinute = 122.f,
          .swing = 0.14f,
          .snare = Clap,
          .bass = PluckedBass,
          .rhythm = ElectricPiano,
          .sections = {intro, verse, chorus, breakdown, climb, finale}};
}

}  // namespace ks::content::music
