#pragma once

#include <initializer_list>
#include <string_view>

#include "content/sound/synth/samples.h"

namespace ks::content::synth {

/// Plays one note, held for `seconds`; the result runs on while the note dies away.
using Instrument = Samples (*)(float hz, float seconds);

Samples Bell(float hz, float seconds);
Samples Pluck(float hz, float seconds);
Samples ElectricPiano(float hz, float seconds);
Samples Pad(float hz, float seconds);
Samples Brass(float hz, float seconds);
/// A root with its fifth and octave, overdriven.
Samples PowerChord(float hz, float seconds);
Samples SawLead(float hz, float seconds);
Samples HollowLead(float hz, float seconds);
Samples PluckedBass(float hz, float seconds);
Samples GrowlBass(float hz, float seconds);

/// The notes one after another, `gap` seconds apart and each `held` that long. With no gap, a chord.
Samples Phrase(Instrument instrument, std::initializer_list<std::string_view> notes, float gap, float held);

}  // namespace ks::content::synth
