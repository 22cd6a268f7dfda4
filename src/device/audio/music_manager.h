#pragma once

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/ui/fwd.h"

namespace ks::device {

/// Plays one background track at a time, and remembers the track and the volume between launches.
/// The static operations do nothing without a manager. Fades run on real time, except ScaleVolume.
class MusicManager : public Component {
 public:
  static inline Global<Ref<MusicManager>> instance;
  static inline Global<Signal<float>> OnVolumeChanged;
  /// (event name, track name), for analytics.
  static inline Global<Signal<std::string_view, const std::string&>> OnTrackEvent;

  Ref<AudioSource> audioSource;  ///< The node's own when not set.
  Ref<Slider> volumeSlider;      ///< Bound when the manager starts.
  Ref<Toggle> musicToogle;       ///< Used only without a slider.
  float maxVolume = 0.75f;
  std::vector<std::string> musicNames;  ///< Resource paths, in playing order. At least one.

  static float Volume() { return *volume_; }
  /// Saves it, and leaves the playing track as loud as it is.
  static void SetVolume(float volume);
  static bool IsPlaying();
  static Ref<engine::Node> Node();

  int CurrentMusicIndex();
  void SetCurrentMusicIndex(int index);

  /// Fades out whatever other track is playing first.
  static void Play(const std::string& fileName, float fadeTime, bool loop);
  /// Starts the current track at `time` seconds.
  static void Play(float time, float fadeTime, bool loop);
  static void PlayNext(float fadeTime);

  /// Only from silence: a playing track is left alone, and `onDone` does not run.
  static void FadeIn(float fadeTime, Callback onDone = {});
  /// The track goes on, unheard.
  static void FadeOut(float fadeTime, Callback onDone = {});
  /// With `pitch` the track winds down like a record.
  static void Stop(float fadeTime, bool pitch, Callback onDone = {});
  static void Pause();
  static void UnPause(float fadeTime = 0.f);
  static void SetPitch(float pitch, float fadeTime);
  /// Fades to this share of the volume.
  static void ScaleVolume(float value, float duration);

  /// The player's choice: it is saved, and heard at once.
  void OnVolumeChosen(float volume);

 private:
  void OnWake() override;
  void OnStart() override;

  static inline Global<float> volume_{0.75f};

  int currentMusicIndex_ = 0;
};

}  // namespace ks::device
