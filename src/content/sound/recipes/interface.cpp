/*
 * Composes the sounds of menus and race events from instruments and percussive hits. Each longer
 * sound starts from a first layer and adds the others at a start time in seconds and a gain, so
 * the timing between layers is written out by hand. Where there is reverb, it goes over the
 * finished sum and puts the layers in one room.
 */
#include "content/sound/recipes/recipe.h"
#include "content/sound/sounds.h"
#include "content/sound/synth/instruments.h"
#include "content/sound/synth/percussion.h"
#include "content/sound/synth/reverb.h"

// Everything with a pitch keeps to the five notes C D E G A, so that any two sound well together.
namespace ks::content::sounds {
namespace {

using namespace synth;

/// A fingernail on a small hollow block.
Samples Tap(float hz) {
  // The pitch drops from 1.4 times the note to the note itself: from about 1465 Hz to 1047 for C6.
  Samples tap = Thump(1.4f * hz, hz, 0.014f);
  Add(tap, Burst(3.f * hz, 1.5f, 0.003f, 1), 0.f, 0.4f);
  return tap;
}

Samples TabChange() {
  Samples sound = Whoosh(0.13f, 900.f, 3800.f, 0.45f);
  Add(sound, Tap(Hz("G5")), 0.05f, 0.9f);
  return sound;
}

/// A ratchet tightens, and the part rings true.
Samples Upgrade() {
  Samples sound;
  // Four clicks 35 ms apart, climbing from 1500 to 2040 Hz. The last comes at 0.105 s, just before
  // the plucks.
  for (const float click : {0.f, 1.f, 2.f, 3.f})
    Add(sound, Clang(1500.f + 180.f * click, 6, 0.009f, 5), 0.035f * click, 0.8f);
  Add(sound, Phrase(Pluck, {"C5", "G5", "C6"}, 0.06f, 0.12f), 0.13f, 0.8f);
  // Three plucks 0.06 s apart, counted from 0.13, leave the next place at 0.31, so the bells carry
  // on in the same rhythm.
  Add(sound, Phrase(Bell, {"E6", "G6"}, 0.06f, 0.16f), 0.31f, 0.6f);
  return WithReverb(sound, 0.7f, 0.2f);
}

/// A till: the drawer, then its bell.
Samples Purchase() {
  Samples sound = Burst(2600.f, 1.2f, 0.02f, 7);
  Add(sound, Thump(260.f, 140.f, 0.025f), 0.f, 0.6f);
  Add(sound, Clang(1900.f, 7, 0.025f, 8), 0.05f, 0.5f);
  // At 12 ms apart the three notes are heard as one rippling strike.
  Add(sound, Phrase(Bell, {"G6", "C7", "E7"}, 0.012f, 0.22f), 0.1f, 0.45f);
  return WithReverb(sound, 0.6f, 0.15f);
}

Samples StartRace() {
  Samples sound = Whoosh(0.45f, 300.f, 4000.f, 0.6f);
  Add(sound, Phrase(PowerChord, {"G2", "G2"}, 0.12f, 0.09f), 0.f, 0.6f);
  // Chord, kick and cymbal share one start time to land as a single hit, so they have to be moved
  // together.
  Add(sound, PowerChord(Hz("A2"), 0.55f), 0.26f, 0.7f);
  Add(sound, Kick(), 0.26f, 0.8f);
  Add(sound, Cymbal(0.2f, 3), 0.26f, 0.35f);
  return WithReverb(sound, 0.9f, 0.2f);
}

/// A latch gives, and something glitters.
Samples Unlock() {
  Samples sound = Clang(900.f, 7, 0.02f, 12);
  Add(sound, Phrase(Bell, {"C5", "E5", "G5", "C6", "D6", "E6", "G6", "C7"}, 0.05f, 0.2f), 0.07f, 0.5f);
  // A spacing of zero sounds the three notes together, as a chord beneath the run of bells.
  Add(sound, Phrase(Pad, {"C4", "G4", "E5"}, 0.f, 0.5f), 0.1f, 0.3f);
  return WithReverb(sound, 1.3f, 0.35f);
}

Samples Complete() {
  Samples sound = Phrase(Brass, {"G4", "C5", "E5"}, 0.1f, 0.08f);
  // The run's notes fall at 0, 0.1 and 0.2 s, so this chord takes the next place at 0.3, along
  // with the bells, kick and cymbal.
  Add(sound, Phrase(Brass, {"C4", "C5", "E5", "G5"}, 0.f, 0.6f), 0.3f, 0.55f);
  Add(sound, Phrase(Bell, {"G6", "C7", "E7"}, 0.07f, 0.25f), 0.3f, 0.25f);
  Add(sound, Kick(), 0.3f, 0.7f);
  Add(sound, Cymbal(0.32f, 2), 0.3f, 0.3f);
  return WithReverb(sound, 1.2f, 0.3f);
}

}  // namespace

std::vector<Recipe> InterfaceRecipes() {
  return {
      OneShot(kClick, -25.f, [] { return Tap(Hz("C6")); }),
      OneShot(kSelect, -22.f, [] { return Phrase(Bell, {"G5", "D6"}, 0.045f, 0.01f); }),
      OneShot(kTabChange, -24.f, TabChange),
      OneShot(kTimerTick, -24.f, [] { return WithReverb(Tap(Hz("E6")), 0.3f, 0.2f); }),
      OneShot(kTimerTock, -25.f, [] { return WithReverb(Tap(Hz("A5")), 0.3f, 0.2f); }),
      OneShot(kNotice, -22.f, [] { return Phrase(Bell, {"E5", "A5"}, 0.09f, 0.1f); }),
      OneShot(kError, -21.f, [] { return Phrase(HollowLead, {"E4", "C4"}, 0.13f, 0.08f); }),
      OneShot(kUpgrade, -17.f, Upgrade),
      OneShot(kPurchase, -17.f, Purchase),
      OneShot(kStartRace, -16.f, StartRace),
      OneShot(kUnlock, -16.f, Unlock),
      OneShot(kComplete, -15.f, Complete),
  };
}

}  // namespace ks::content::sounds
