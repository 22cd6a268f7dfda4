/*
 * Keeps the running playbacks as a list of clips and times, without touching a device. Play and
 * PlayOneShot add to it, and Advance moves the times on and drops what has ended.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/scalar.h"
#include "engine/scene/node.h"

namespace ks::inline engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::Play() {
  if (!clip_ || !CanPlay()) return;
  if (!HasClipPlayback()) {
    // Goes to the front, the only place where HasClipPlayback looks. The start time is used up, so
    // a later start begins at 0.
    playbacks_.insert(playbacks_.begin(), {.clip = clip_, .time = double{std::exchange(startTime_, 0.f)}});
  } else if (!paused_) {
    SetTime(0.f);
  }
  paused_ = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (clip && CanPlay())
    playbacks_.push_back({.clip = std::move(clip), .isOneShot = true, .volumeScale = volumeScale});
}

void AudioSource::Stop() {
  playbacks_.clear();
  startTime_ = 0.f;
  paused_ = false;
}

float AudioSource::Time() const {
  return HasClipPlayback() ? static_cast<float>(playbacks_.front().time) : startTime_;
}

void AudioSource::SetTime(float seconds) {
  const float time = clip_ ? Clamp(seconds, 0.f, clip_->Length()) : 0.f;
  if (HasClipPlayback()) {
    // Replacing the whole entry also sets its id back to 0, so that the jump counts as a new
    // sound.
    playbacks_.front() = {.clip = clip_, .time = double{time}};
  } else {
    startTime_ = time;
  }
}

void AudioSource::OnEnable() {
  UseSystem<AudioSystem>().Add(*this);
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
  Stop();
  UseSystem<AudioSystem>().Remove(*this);
}

// A neighbour that wakes first may ask before this source has had its OnEnable.
bool AudioSource::CanPlay() const { return IsEnabled() && GetNode().IsActive(); }

void AudioSource::Advance(float seconds) {
  if (!IsPlaying()) return;
  for (Playback& playback : playbacks_) {
    // One that nobody has heard yet began at the end of this frame, not at its start.
    if (playback.id != 0 && pitch > 0.f) playback.time += double{seconds * pitch};
    const double length = playback.clip->Length();
    // A looping 2-second clip at 4.5 seconds goes back to 0.5. An empty clip is left out, as a
    // remainder by 0 is not a number; it is erased below even when looping.
    if (Loops(playback) && length > 0.0) playback.time = std::fmod(playback.time, length);
  }
  std::erase_if(playbacks_,
                [](const Playback& playback) { return playback.time >= double{playback.clip->Length()}; });
}

}  // namespace ks::inline engine
