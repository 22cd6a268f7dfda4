#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace ks::inline engine {

/// Plays a clip, and one-shots on top of it. It follows the real clock whatever the time scale, and
/// behaves the same with no sound device. Disabling it stops it; while disabled it will not play.
class AudioSource : public Component {
 public:
  float volume = 1.f;  ///< Heard within 0..1.
  float pitch = 1.f;   ///< Also its speed. At 0 or less it stands still.
  bool loop = false;
  bool mute = false;
  bool playOnEnable = false;
  float spatialBlend = 0.f;   ///< 0 is heard alike everywhere; 1 comes from the node's position.
  float minDistance = 1.f;    ///< Metres within which it is at full volume. It halves at twice that.
  float maxDistance = 500.f;  ///< Metres at which it has faded out.

  AudioSource() = default;
  explicit AudioSource(std::shared_ptr<AudioClip> clip) : clip_(std::move(clip)) {}

  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  /// Stops the source, also when given the clip that it has.
  void SetClip(std::shared_ptr<AudioClip> clip);

  /// Starts the clip at `Time()`, which resumes a paused one. A clip that is playing starts over.
  void Play();
  /// Plays a clip once, overlapping whatever else this source plays. Nothing for no clip.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.f);
  /// Ends the clip and the one-shots, and rewinds.
  void Stop();
  void Pause() { paused_ = true; }
  void UnPause() { paused_ = false; }
  /// The clip or a one-shot is running, and not paused.
  bool IsPlaying() const { return !paused_ && !playbacks_.empty(); }

  /// Seconds into the clip.
  float Time() const;
  void SetTime(float seconds);

 private:
  friend class AudioSystem;

  struct Playback {
    std::shared_ptr<AudioClip> clip;
    bool isOneShot = false;
    float volumeScale = 1.f;
    double time = 0.0;
    uint64_t id = 0;  ///< Given when it is first heard; 0 again after a jump.
  };

  void OnEnable() override;
  void OnDisable() override;

  bool HasClipPlayback() const { return !playbacks_.empty() && !playbacks_.front().isOneShot; }
  bool Loops(const Playback& playback) const { return loop && !playback.isOneShot; }
  bool CanPlay() const;
  void Advance(float seconds);

  std::shared_ptr<AudioClip> clip_;
  std::vector<Playback> playbacks_;  ///< The clip's own, if it runs, comes first.
  float startTime_ = 0.f;
  bool paused_ = false;
};

}  // namespace ks::inline engine
