#include "engine/audio/audio_system.h"

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace ks::inline engine {
namespace {

/// Never repeats, since the device outlives engines.
uint64_t lastVoiceId = 0;

/// Inverse distance, eased out over the last quarter of the range so that nothing cuts in or out.
float FallOff(const AudioSource& source, float distance) {
  if (distance <= source.minDistance) return 1.f;
  if (distance >= source.maxDistance) return 0.f;
  const float fadeFrom = Lerp(source.minDistance, source.maxDistance, 0.75f);
  return source.minDistance / distance * InverseLerp(source.maxDistance, fadeFrom, distance);
}

void Silence() {
  if (AudioDevice* device = AudioDevice::Current()) device->Play({});
}

}  // namespace

void AudioSystem::OnPhase(Phase phase) {
  if (phase != Phase::Effects) return;
  voices_.clear();
  for (const Ref<AudioSource>& source : sources_) {
    source->Advance(Time::RealDelta());
    if (source->IsPlaying()) CollectVoices(*source);
  }
  // While the clock is held the device must not run ahead of it.
  if (Time::IsHeld()) voices_.clear();
  if (AudioDevice* device = AudioDevice::Current()) device->Play(voices_);
}

void AudioSystem::CollectVoices(AudioSource& source) {
  float gain = source.mute ? 0.f : Clamp01(source.volume) * AudioListener::Volume();
  float pan = 0.f;
  if (source.spatialBlend > 0.f) {
    const Node* ears = listeners_.empty() ? nullptr : &listeners_.back()->GetNode();
    const Vec3 offset = source.GetNode().Position() - (ears ? ears->Position() : Vec3{});
    const float distance = Length(offset);
    gain *= Lerp(1.f, FallOff(source, distance), source.spatialBlend);
    // What is very near surrounds the listener, and does not leap from ear to ear as it passes.
    const float side =
        Dot(offset, ears ? ears->Right() : kRight) / std::max({distance, source.minDistance, kTinyLength});
    pan = side * Clamp01(source.spatialBlend);
  }
  for (AudioSource::Playback& playback : source.playbacks_) {
    if (playback.id == 0) playback.id = ++lastVoiceId;
    voices_.push_back({.id = playback.id,
                       .clip = playback.clip.get(),
                       .time = static_cast<float>(playback.time),
                       .gain = gain * playback.volumeScale,
                       .pitch = source.pitch,
                       .pan = pan,
                       .loop = source.Loops(playback)});
  }
}

void AudioSystem::OnApplicationPause(bool paused) {
  if (paused) Silence();
}

void AudioSystem::OnShutdown() { Silence(); }

}  // namespace ks::inline engine
