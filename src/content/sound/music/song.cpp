/*
 * Turns a song's notation into two channels of samples, one part at a time. Each part is played
 * through the sections into a buffer of its own, set to its loudness, pushed down by the kicks,
 * and added to the mix and to two mono sends. Once the parts are in, echo and reverb are run on
 * the sends and added to the mix. The kick has to be recorded first, because the later parts read
 * the curve it leaves behind.
 */
#include "content/sound/music/song.h"

#include <map>
#include <tuple>

#include "content/sound/music/notation.h"
#include "content/sound/synth/percussion.h"
#include "content/sound/synth/reverb.h"

namespace ks::content::music {
namespace {

using namespace synth;

/// One channel strip of the mixing desk.
struct Strip {
  float decibels = 0.f;
  float reverb = 0.f;
  float echo = 0.f;
  float ducking = 0.f;  ///< How far each kick pushes it down.
};

// No ducking here, or the kick would push itself down: its curve is filled before its own part is
// mixed.
constexpr Strip kKickStrip{.decibels = -20.f};
constexpr Strip kSnareStrip{.decibels = -23.f, .reverb = 0.3f};
constexpr Strip kHatStrip{.decibels = -32.f, .reverb = 0.08f};
constexpr Strip kCrashStrip{.decibels = -29.f, .reverb = 0.3f};
constexpr Strip kBassStrip{.decibels = -21.5f, .ducking = 0.55f};
constexpr Strip kPadStrip{.decibels = -26.f, .reverb = 0.4f, .ducking = 0.6f};
constexpr Strip kRhythmStrip{.decibels = -24.f, .reverb = 0.2f, .ducking = 0.25f};
constexpr Strip kArpeggioStrip{.decibels = -28.f, .reverb = 0.3f, .echo = 0.4f, .ducking = 0.3f};
constexpr Strip kLeadStrip{.decibels = -20.f, .reverb = 0.33f, .echo = 0.22f, .ducking = 0.1f};

/// Plays one part at a time through the whole song, then levels it into the mix.
class Performance {
 public:
  // A beat has four steps, so a step lasts 60 / 4 = 15 seconds divided by the tempo: 0.125 s at
  // 120 beats a minute.
  explicit Performance(const Song& song) : song_(song), stepSeconds_(15.f / song.beatsPerMinute) {
    int bars = 0;
    for (const Section& each : song.sections) bars += static_cast<int>(each.bars.size());
    const Samples silence(SampleCount(static_cast<float>(bars * kStepsInBar) * stepSeconds_));
    kicks_ = reverbSend_ = echoSend_ = silence;
    mix_ = {silence, silence};
  }

  // Callable on an expiring object, because it moves the mix out: a Performance is good for one
  // mix.
  Channels Mix() && {
    Record(&Performance::PlayKick, kKickStrip);
    Record(&Performance::PlaySnare, kSnareStrip);
    Record(&Performance::PlayHats, kHatStrip);
    Record(&Performance::PlayCrash, kCrashStrip);
    Record(&Performance::PlayBass, kBassStrip);
    Record(&Performance::PlayPad, kPadStrip);
    Record(&Performance::PlayRhythm, kRhythmStrip);
    Record(&Performance::PlayArpeggio, kArpeggioStrip);
    Record(&Performance::PlayLead, kLeadStrip);
    // Echo times are counted in steps to stay with the beat, and differ between left and right so
    // that the repeats do not fall together in the middle.
    AddAround(mix_[0], ProcessLoop(echoSend_, Echo(3.f * stepSeconds_, 0.4f, 0.35f)));
    AddAround(mix_[1], ProcessLoop(echoSend_, Echo(4.f * stepSeconds_, 0.35f, 0.35f)));
    AddAround(mix_[0], ProcessLoop(reverbSend_, Reverb(1.9f, 1.f)));
    AddAround(mix_[1], ProcessLoop(reverbSend_, Reverb(1.9f, 1.09f)));
    return std::move(mix_);
  }

 private:
  // Loudness is set on the whole part at once, after the last section, so a quiet section stays
  // quiet beside a loud one.
  void Record(void (Performance::*play)(), const Strip& strip) {
    part_.assign(2, Samples(kicks_.size()));
    firstStep_ = 0;
    for (const Section& each : song_.sections) {
      section_ = &each;
      (this->*play)();
      firstStep_ += Steps();
    }
    SetLoudness(part_, strip.decibels);
    for (std::size_t side = 0; side < part_.size(); ++side) {
      for (std::size_t i = 0; i < kicks_.size(); ++i) {
        // Overlapping kicks can add up to more than 1. The cap keeps the gain from falling below 1
        // - ducking, which is 0.45 for the bass.
        const float sample = part_[side][i] * (1.f - strip.ducking * std::min(kicks_[i], 1.f));
        mix_[side][i] += sample;
        // Half of each side makes the mono send. It is taken after the ducking, so the effects are
        // fed less during a kick too.
        reverbSend_[i] += 0.5f * strip.reverb * sample;
        echoSend_[i] += 0.5f * strip.echo * sample;
      }
    }
  }

  int Bars() const { return static_cast<int>(section_->bars.size()); }
  int Steps() const { return Bars() * kStepsInBar; }
  std::vector<Note> Notes(std::string_view pattern) const { return ReadPattern(pattern, Bars()); }
  // A note takes the chord of the bar it starts in, even if it is held into the next one: step 20
  // reads bar 1.
  std::vector<float> ChordAt(const Note& note) const {
    return ReadChord(section_->bars[static_cast<std::size_t>(note.start / kStepsInBar)]);
  }
  // Steps count from the section's start. Sections begin on multiples of 16, so an odd step here
  // is also odd in the song. With a swing of 0.2, step 5 comes at 5.2.
  float TimeAt(int step) const {
    return (static_cast<float>(firstStep_ + step) + (step % 2 == 1 ? song_.swing : 0.f)) * stepSeconds_;
  }
  /// The beat drops out for the last half bar of a build-up.
  bool InBreak(const Note& note) const {
    // In four bars, 64 steps, a hit on step 56 still sounds and those from 57 on are dropped. The
    // snare roll begins on 57.
    return section_->buildsUp && note.start > Steps() - kStepsInBar / 2;
  }
  static float Force(const Note& note) { return note.symbol == 'o' ? 0.4f : 1.f; }

  /// `pan` runs from -1, left, to 1.
  void Place(const Samples& sound, int step, float gain = 1.f, float pan = 0.f) {
    // The square roots keep the summed power of the two sides the same for any pan. Beyond -1 or 1
    // one of them would be the root of a negative number.
    AddAround(part_[0], sound, TimeAt(step), gain * std::sqrt(1.f - pan));
    AddAround(part_[1], sound, TimeAt(step), gain * std::sqrt(1.f + pan));
  }

  void Play(Instrument instrument, float hz, const Note& note, float gain = 1.f, float pan = 0.f) {
    constexpr float kBreath = 0.25f;  // Steps of air before the next note.
    // A sound is rendered once for each instrument, pitch and length, then reused, even by other
    // parts. The tempo is fixed for the object's life, so the key can leave it out.
    Samples& sound = played_[{instrument, hz, note.length}];
    // The lookup leaves an empty entry for a new key, which is the sign to render it. A length of
    // 4 sounds for 3.75 steps.
    if (sound.empty()) sound = instrument(hz, (static_cast<float>(note.length) - kBreath) * stepSeconds_);
    Place(sound, note.start, gain, pan);
  }

  /// Two players, one at each side and not quite in tune with each other.
  void PlayWide(Instrument instrument, float hz, const Note& note) {
    Play(instrument, hz * 0.998f, note, 1.f, -0.95f);
    Play(instrument, hz * 1.002f, note, 1.f, 0.95f);
  }

  void PlayVoicing(Instrument instrument, const Note& note) {
    const std::vector<float> chord = ChordAt(note);
    for (std::size_t i = 1; i < chord.size(); ++i) PlayWide(instrument, chord[i], note);
  }

  void PlayKick() {
    const Samples kick = Kick();
    // This curve ducks the other parts. It is scaled by the kick's force, so a soft kick pushes
    // them down 0.4 times as far.
    const Samples push = Render(0.26f, [](float t) { return Gate(t, 0.004f, 0.04f, 0.22f); });
    for (const Note& note : Notes(section_->beat.kick)) {
      if (InBreak(note)) continue;
      Place(kick, note.start, Force(note));
      AddAround(kicks_, push, TimeAt(note.start), Force(note));
    }
  }

  void PlaySnare() {
    const Samples snare = song_.snare();
    for (const Note& note : Notes(section_->beat.snare)) {
      if (!InBreak(note)) Place(snare, note.start, Force(note));
    }
    // Seven steps, so the roll fills exactly what InBreak silences. Its gain grows from 0.25 to
    // about 0.68 while it moves from right to left.
    constexpr int kRollSteps = kStepsInBar / 2 - 1;
    for (int i = 0; section_->buildsUp && i < kRollSteps; ++i) {
      const float along = static_cast<float>(i) / kRollSteps;
      Place(snare, Steps() - kRollSteps + i, 0.25f + 0.5f * along, 0.3f - 0.6f * along);
    }
  }

  void PlayHats() {
    // Three takes with different seeds, picked by step modulo 3, keep neighbouring hats from
    // sounding identical.
    const Channels closed{Cymbal(0.018f, 1), Cymbal(0.021f, 2), Cymbal(0.016f, 3)};
    const Samples open = Cymbal(0.06f, 4);
    for (const Note& note : Notes(section_->beat.hats)) {
      const Samples& hat =
          note.symbol == 'O' ? open : closed[static_cast<std::size_t>(note.start) % closed.size()];
      if (!InBreak(note)) Place(hat, note.start, Force(note), 0.3f);
    }
  }

  void PlayCrash() {
    if (!section_->buildsUp) return;
    constexpr int kRushSteps = 2 * kStepsInBar;
    // Spans two bars and ends with the section. In a section of one bar it would start a bar too
    // early.
    Place(Whoosh(kRushSteps * stepSeconds_, 400.f, 7000.f, 0.97f), Steps() - kRushSteps, 0.8f);
    // Steps() is one past the section's last step, so the crash falls on the first step of the
    // next section.
    Place(Cymbal(0.6f, 5), Steps(), 1.f, -0.8f);
    Place(Cymbal(0.6f, 6), Steps(), 1.f, 0.8f);
  }

  void PlayBass() {
    for (const Note& note : Notes(section_->bass)) {
      const float semitones = note.symbol == '8' ? 12.f : note.symbol == '5' ? 7.f : 0.f;
      Play(song_.bass, Transposed(ChordAt(note).front(), semitones), note, note.symbol == 'R' ? 1.f : 0.8f);
    }
  }

  void PlayPad() {
    // One note held for the whole bar, so the pad follows the chords. It needs no pattern from the
    // section and plays in all of them.
    for (const Note& note : Notes("x---------------")) PlayVoicing(Pad, note);
  }

  void PlayRhythm() {
    for (const Note& note : Notes(section_->rhythm)) {
      if (note.symbol == 'R') {
        PlayWide(song_.rhythm, 2.f * ChordAt(note).front(), note);
      } else {
        PlayVoicing(song_.rhythm, note);
      }
    }
  }

  void PlayArpeggio() {
    for (const Note& note : Notes(section_->arpeggio)) {
      const std::vector<float> chord = ChordAt(note);
      const auto rung = static_cast<std::size_t>(note.symbol - '0');
      const std::size_t voices = chord.size() - 1;
      // With three voices, digit 4 gives 4 % 3 = 1 and 4 / 3 = 1: the second voice, an octave up.
      // The divisor is the number of voices, so a chord needs at least one note above its bass.
      const float hz = chord[1 + rung % voices] * static_cast<float>(1 << (rung / voices));
      Play(Pluck, hz, note, note.start % 4 == 0 ? 1.f : 0.75f, rung % 2 == 0 ? -0.55f : 0.55f);
    }
  }

  void PlayLead() {
    for (const Note& note : ReadMelody(section_->melody, Bars())) {
      // The part is levelled as a whole, so this gain sets the balance between sections with
      // different leads. A section without a melody may leave its lead null, as no note then calls
      // it.
      Play(section_->lead, note.hz, note, section_->lead == SawLead ? 1.f : 0.7f);
      if (section_->sparkle) Play(Bell, 2.f * note.hz, {note.start, 2}, 0.25f, -0.4f);
    }
  }

  // Held by reference, so the song has to outlive the performance.
  const Song& song_;
  float stepSeconds_;
  const Section* section_ = nullptr;
  int firstStep_ = 0;  ///< Of `section`, in the song.
  Channels part_;
  Channels mix_;
  Samples kicks_;  ///< Rises to 1 with each kick.
  Samples reverbSend_;
  Samples echoSend_;
  std::map<std::tuple<Instrument, float, int>, Samples> played_;
};

}  // namespace

Channels Perform(const Song& song) { return Performance(song).Mix(); }

}  // namespace ks::content::music
