/*
 * Makes clips from baked files, raw bytes or plain silence. A clip made from samples keeps them
 * for good. A Vorbis clip keeps its compressed bytes instead and unpacks them on demand, so a
 * caller has to ask Data() again until it gives samples.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <set>

#include "engine/audio/audio_files.h"
#include "engine/core/assets.h"
#include "engine/scene/resources.h"

namespace ks::inline engine {
namespace {

std::shared_ptr<AudioClip> LoadBaked(std::string_view path) {
  // WAV is tried first, so it wins where both files exist. A file that exists but cannot be
  // decoded throws; null means only that neither is there.
  for (const std::string_view extension : {"wav", "ogg"}) {
    const std::string file = fmt::format("{}/{}.{}", AudioClip::kFolder, path, extension);
    if (!Assets::Exists(file)) continue;
    const auto clip = AudioClip::Decode(std::string(path.substr(path.rfind('/') + 1)), Assets::Require(file));
    if (!clip) throw AssetError(file + ": " + clip.Message());
    return *clip;
  }
  return nullptr;
}

}  // namespace

// `length_` must stay declared before `pcm_`, since members are initialised in that order and
// `pcm_` moves the samples away. 88,200 stereo samples at 44,100 Hz make 1 second.
AudioClip::AudioClip(std::string name, Pcm pcm)
    : name_(std::move(name)),
      length_(static_cast<float>(pcm.samples.size()) / static_cast<float>(pcm.channels * pcm.sampleRate)),
      pcm_(std::make_shared<Pcm>(std::move(pcm))) {}

Result<std::shared_ptr<AudioClip>> AudioClip::Decode(std::string name, std::string bytes) {
  if (!IsVorbis(bytes)) {
    Result<Pcm> pcm = DecodeWav(bytes);
    if (!pcm) return pcm.GetError();
    return std::make_shared<AudioClip>(std::move(name), std::move(*pcm));
  }
  const Result<float> length = VorbisLength(bytes);
  if (!length) return length.GetError();
  auto clip = std::make_shared<AudioClip>(std::move(name), Pcm{});
  clip->length_ = *length;
  clip->compressed_ = std::make_shared<std::string>(std::move(bytes));
  // Drops the empty Pcm from above, which Data() would otherwise hand out as the sound. This works
  // only once `compressed_` is set.
  clip->UnloadData();
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Silence(std::string name, float seconds) {
  Pcm pcm;
  pcm.samples.resize(static_cast<size_t>(std::lround(seconds * static_cast<float>(pcm.sampleRate))));
  return std::make_shared<AudioClip>(std::move(name), std::move(pcm));
}

void AudioClip::AddBakedLoader() { Resources::AddLoader<AudioClip>(LoadBaked); }

std::vector<std::shared_ptr<AudioClip>> AudioClip::LoadFolder(std::string_view folder) {
  // The set sorts the names, and merges a WAV and an Ogg file of the same name.
  std::set<std::string> names;
  std::error_code noSuchFolder;
  const std::string place = Assets::PathOf(fmt::format("{}/{}", kFolder, folder));
  for (const auto& file : std::filesystem::directory_iterator(place, noSuchFolder))
    names.insert(file.path().stem());

  std::vector<std::shared_ptr<AudioClip>> clips;
  for (const std::string& name : names) {
    if (auto clip = Resources::Load<AudioClip>(fmt::format("{}/{}", folder, name)))
      clips.push_back(std::move(clip));
  }
  return clips;
}

std::shared_ptr<const Pcm> AudioClip::Data() {
  if (pcm_) return pcm_;
  if (!unpacking_.valid()) {
    unpacking_ = std::async(std::launch::async, [bytes = compressed_] { return DecodeVorbis(*bytes); });
  } else if (unpacking_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    // Taking the result leaves the future invalid, so that Data() can start another unpacking
    // after UnloadData().
    pcm_ = std::make_shared<Pcm>(unpacking_.get());
  }
  return pcm_;
}

void AudioClip::UnloadData() {
  // Samples without compressed bytes behind them could not be brought back, so they stay.
  if (compressed_) pcm_.reset();
}

}  // namespace ks::inline engine
