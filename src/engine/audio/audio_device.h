#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/result.h"

namespace ks::inline engine {

class AudioClip;

/// One sound that is to be heard in this frame.
struct Voice {
  uint64_t id = 0;  ///< The same from frame to frame while it plays on. Never 0.
  AudioClip* clip = nullptr;
  float time = 0.f;  ///< Where to begin, if the device is not playing it yet.
  float gain = 1.f;
  float pitch = 1.f;
  float pan = 0.f;  ///< From -1, left, to 1. A stereo clip is not panned.
  bool loop = false;
};

/// The speakers. The host opens at most one, and keeps it for as long as it likes: engines play through
/// whichever is open, and run silent otherwise. A limiter keeps the sum of all voices from clipping.
class AudioDevice {
 public:
  /// Of more voices than this, the loudest are heard. The others run on unheard.
  static constexpr size_t kMaxVoices = 32;
  static constexpr int kLoopbackRate = 44'100;

  static Result<std::unique_ptr<AudioDevice>> Open();
  /// A device that plays into `Capture` and nowhere else.
  static Result<std::unique_ptr<AudioDevice>> OpenLoopback();
  /// Null when none is open.
  static AudioDevice* Current();

  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  /// From now on these voices sound, and no others. Reorders them.
  void Play(std::span<Voice> voices);
  /// The next stretch of a loopback device's output: left and right, interleaved.
  std::vector<float> Capture(float seconds);

 private:
  class Mixer;

  explicit AudioDevice(std::unique_ptr<Mixer> mixer);
  static Result<std::unique_ptr<AudioDevice>> OpenMixer(bool loopback);

  std::unique_ptr<Mixer> mixer_;
};

}  // namespace ks::inline engine
