#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace ks::inline engine {

/// 16-bit, mono or stereo.
std::string EncodeWav(const Pcm& pcm);
/// Reads what EncodeWav writes.
Result<Pcm> DecodeWav(std::string_view bytes);

bool IsVorbis(std::string_view bytes);
/// In seconds, without unpacking it.
Result<float> VorbisLength(std::string_view bytes);
/// Damage ends the sound early.
Pcm DecodeVorbis(std::string_view bytes);

}  // namespace ks::inline engine
