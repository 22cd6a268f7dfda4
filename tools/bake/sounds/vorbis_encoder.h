#pragma once

#include <string>

#include "content/sound/synth/mastering.h"

namespace ks::bake {

/// An Ogg Vorbis file of exactly as many samples as `sound`, at about 160 kbit/s in stereo.
std::string EncodeVorbis(const content::synth::Channels& sound);

}  // namespace ks::bake
