/*
 * Plays one music track at a time through a single audio source and fades between tracks. A
 * request by file name loads the clip and passes through Assign, which starts it, keeps it or
 * first fades out the old one. The clip in use, the instance and the source are shared by the
 * static methods, and volume and track index are kept in the preferences. Fades are tweens
 * targeted at the source, so most methods settle the running one before they start another.
 */
#include "device/audio/music_manager.h"

#include "device/audio/volume_control.h"
#include "engine/storage/preferences.h"

namespace ks::device {
namespace {

constexpr std::string_view kVolumeKey = "MusicManager";
constexpr std::string_view kIndexKey = "MusicIndex";
constexpr float kFirstFadeTime = 1.5f;
constexpr float kTrackChangeFadeTime = 0.55f;

// The track that Assign last accepted. Null makes Assign start the next clip at once, with no
// fade-out before it.
Global<std::shared_ptr<AudioClip>> currrentClip;

Ref<AudioSource> Source() { return MusicManager::instance ? MusicManager::instance->audioSource : nullptr; }

/// The source, with whatever fade it was in run to its end.
Ref<AudioSource> SettledSource() {
  if (Source()) Tween::CancelTarget(Source(), CancelMode::Complete);
  return Source();
}

// Source and property are captured by value because the tween outlives this call. Naming the
// source as target is what lets SettledSource find the fade. It runs on real time unless a caller
// picks another clock, as ScaleVolume does.
Tween Fade(Ref<AudioSource> source, float AudioSource::* property, float to, float duration) {
  return Tween::Value((*source).*property, to, duration, [=](float value) { (*source).*property = value; })
      .Target(source)
      .On(Clock::Real);
}

void Assign(std::shared_ptr<AudioClip> clip, float fadeTime, bool loop) {
  Tween::CancelTarget(Source());
  if (!currrentClip) {
    currrentClip = clip;
    Source()->SetClip(clip);
    MusicManager::Play(0.f, fadeTime, loop);
  } else if (currrentClip->Name() == clip->Name()) {
    // The same track was asked for again. FadeIn does nothing while it plays, so the music goes on
    // without a restart.
    MusicManager::FadeIn(fadeTime);
  } else {
    // Another track is in use: it fades out, then the callback clears `currrentClip` and calls
    // Assign again, which now takes the first branch.
    MusicManager::Stop(kTrackChangeFadeTime, false, [=] {
      Resources::UnloadUnused();
      if (currrentClip) currrentClip->UnloadData();
      currrentClip = nullptr;
      Assign(clip, fadeTime, loop);
    });
  }
}

}  // namespace

void MusicManager::OnWake() {
  GetNode().KeepAcrossScenes();
  instance = this;
  if (!audioSource) audioSource = GetNode().Get<AudioSource>();
}

void MusicManager::OnStart() {
  // Restored before the controls are bound, because they are given Volume() as their starting
  // value.
  SetVolume(Clamp01(Preferences::GetFloat(kVolumeKey, maxVolume)));
  if (!BindVolumeControl(*this, volumeSlider, musicToogle, Volume(), maxVolume,
                         [this](float volume) { OnVolumeChosen(volume); })) {
    Log::Warning("[MusicManager] volumeSlider or musicToggle NOT FOUND!");
  }
  Play(musicNames.at(CurrentMusicIndex()), kFirstFadeTime, true);
}

void MusicManager::OnVolumeChosen(float volume) {
  // A fade still under way would carry the source back to the old volume.
  const Ref<AudioSource> source = SettledSource();
  SetVolume(volume);
  if (!source) return;
  source->volume = volume;
  // At zero the source is paused, not left playing in silence. Any later volume above zero starts
  // it again.
  if (volume == 0.f) {
    source->Pause();
  } else if (!source->IsPlaying()) {
    source->Play();
  }
}

void MusicManager::SetVolume(float volume) {
  // Stores the new value and compares the old one in a single step. An unchanged volume causes no
  // write to the preferences and no signal.
  if (std::exchange(*volume_, volume) == volume) return;
  Preferences::SetFloat(kVolumeKey, volume);
  Preferences::Save();
  (*OnVolumeChanged)(volume);
}

bool MusicManager::IsPlaying() { return Source() && Source()->IsPlaying(); }

Ref<Node> MusicManager::Node() { return instance ? &instance->GetNode() : nullptr; }

int MusicManager::CurrentMusicIndex() {
  currentMusicIndex_ = std::max(Preferences::GetInt(kIndexKey, 0), 0);
  // Keeps a stored index usable when the list is shorter than before: 7 with 5 tracks becomes 2.
  // Negative values have already been raised to 0.
  if (!musicNames.empty()) currentMusicIndex_ %= static_cast<int>(musicNames.size());
  return currentMusicIndex_;
}

void MusicManager::SetCurrentMusicIndex(int index) {
  if (std::exchange(currentMusicIndex_, index) == index) return;
  Preferences::SetInt(kIndexKey, index);
  Preferences::Save();
}

void MusicManager::Play(const std::string& fileName, float fadeTime, bool loop) {
  const auto clip = Source() ? Resources::Load<AudioClip>(fileName) : nullptr;
  if (!clip) return;
  (*OnTrackEvent)("music_play", fileName);
  // Assign recognises a repeated track by this name, so it must be set before the call.
  clip->SetName(fileName);
  Assign(clip, fadeTime, loop);
}

void MusicManager::Play(float time, float fadeTime, bool loop) {
  const Ref<AudioSource> source = SettledSource();
  if (!source) return;
  // Stopped first, or FadeIn would find it playing and leave it silent.
  source->Stop();
  source->SetTime(time);
  source->loop = loop;
  FadeIn(fadeTime);
}

void MusicManager::PlayNext(float fadeTime) {
  const Ref<AudioSource> source = Source();
  if (!source || instance->musicNames.empty()) return;
  // Cleared so that Assign starts the next track directly. Otherwise a list with a single track
  // would look like a repeat of the same clip.
  currrentClip = nullptr;
  if (source->Clip()) {
    source->Clip()->UnloadData();
    source->SetClip(nullptr);
  }
  // After the last track comes the first: with 5 tracks, index 4 leads to 0.
  const int next = (instance->CurrentMusicIndex() + 1) % static_cast<int>(instance->musicNames.size());
  instance->SetCurrentMusicIndex(next);
  const std::string name = instance->musicNames[next];
  (*OnTrackEvent)("music_next", name);
  Play(name, fadeTime, true);
}

void MusicManager::FadeIn(float fadeTime, Callback onDone) {
  const Ref<AudioSource> source = SettledSource();
  // When the source is already playing, `onDone` is not called either.
  if (!source || source->IsPlaying()) return;
  source->volume = 0.f;
  source->pitch = 1.f;
  source->Play();
  Fade(source, &AudioSource::volume, Volume(), fadeTime).Ease(Ease::InCubic).OnComplete(std::move(onDone));
}

// The source keeps playing at volume 0 afterwards; Stop is the one that halts it.
void MusicManager::FadeOut(float fadeTime, Callback onDone) {
  if (const auto source = SettledSource())
    Fade(source, &AudioSource::volume, 0.f, fadeTime).Ease(Ease::OutCubic).OnComplete(std::move(onDone));
}

void MusicManager::Stop(float fadeTime, bool pitch, Callback onDone) {
  const Ref<AudioSource> source = SettledSource();
  if (!source) return;
  source->UnPause();
  Fade(source, &AudioSource::volume, 0.f, fadeTime)
      .Ease(Ease::OutCubic)
      .OnUpdate([source, pitch] {
        // Pitch follows the volume down, so the track slows as it fades.
        if (pitch) source->pitch = source->volume;
      })
      .OnComplete([source, onDone = std::move(onDone)] {
        // Stopping and resetting the pitch come before the callback, because the callback may
        // start a new track on this same source, as Assign does.
        source->Stop();
        source->pitch = 1.f;
        if (onDone) onDone();
      });
}

void MusicManager::Pause() {
  if (Source()) Source()->Pause();
}

void MusicManager::UnPause(float /*fadeTime*/) {
  if (Source()) Source()->UnPause();
}

void MusicManager::SetPitch(float pitch, float fadeTime) {
  if (const auto source = SettledSource())
    Fade(source, &AudioSource::pitch, pitch, fadeTime).Ease(Ease::InOutCirc);
}

// Scales the chosen volume, not the momentary one, so repeated calls do not add up: at 0.8, a
// value of 0.5 gives 0.4 each time, and 1 restores 0.8. The stored volume is not touched.
void MusicManager::ScaleVolume(float value, float duration) {
  if (const auto source = SettledSource())
    Fade(source, &AudioSource::volume, Volume() * value, duration).On(Clock::Scaled);
}

}  // namespace ks::device
