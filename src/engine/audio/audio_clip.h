#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace ks::inline engine {

/// Sound as a device plays it.
struct Pcm {
  int sampleRate = 44'100;
  int channels = 1;
  std::vector<int16_t> samples;  ///< Channels interleaved.
};

/// A recorded sound: `Resources::Load<AudioClip>("Sounds/sfx_click")`.
class AudioClip {
 public:
  /// The folder of the assets that holds the baked clips, as 16-bit WAV or, for long ones, Ogg Vorbis.
  static constexpr std::string_view kFolder = "audio";

  AudioClip(std::string name, Pcm pcm);
  /// From the bytes of a file.
  static Result<std::shared_ptr<AudioClip>> Decode(std::string name, std::string bytes);
  static std::shared_ptr<AudioClip> Silence(std::string name, float seconds);

  /// Lets Resources find the baked clips in the running engine, by their paths without an extension.
  static void AddBakedLoader();
  /// The baked clips of one resource folder, by name. Empty when there is no such folder.
  static std::vector<std::shared_ptr<AudioClip>> LoadFolder(std::string_view folder);

  /// The last part of its path, until it is renamed.
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// Seconds at pitch 1.
  float Length() const { return length_; }

  /// A compressed clip is unpacked on another thread when this is first called, and gives null meanwhile.
  std::shared_ptr<const Pcm> Data();
  /// Frees a compressed clip's unpacked samples. They come back when it is played again.
  void UnloadData();

 private:
  std::string name_;
  float length_;
  std::shared_ptr<const Pcm> pcm_;
  std::shared_ptr<const std::string> compressed_;
  std::future<Pcm> unpacking_;
};

}  // namespace ks::inline engine
