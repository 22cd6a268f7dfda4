#pragma once

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/ui/fwd.h"

namespace ks::device {

/// Plays short sound effects by name, through a pool of sources, at a volume that is saved.
class SoundManager : public Component {
 public:
  using Clip = std::shared_ptr<AudioClip>;

  static inline Global<Ref<SoundManager>> instance;
  static inline Global<Signal<float>> OnVolumeChanged;

  bool loadAllSoundsAtStart =
      false;  ///< Also fills the pool. Without it every effect makes a node of its own.
  std::string soundPath = "Sounds";
  Ref<AudioSource> audioSource;
  Clip defaultClip;         ///< Optional: kept on `audioSource`, and sounded when the volume is set.
  Ref<Slider> soundSlider;  ///< Bound when the manager starts.
  Ref<Toggle> soundToogle;  ///< Used only without a slider.
  float maxVolume = 1.f;
  int soundObjTempList = 10;  ///< Size of the pool.

  /// Those who own their sources, such as the bike's engine, multiply by this.
  static float Volume() { return *volume_; }
  static void SetVolume(float volume);

  /// By its name in the sounds folder. Nothing without a manager or while the volume is 0.
  static void Play(const std::string& fileName);
  /// On a source of its own, which goes when the clip has ended.
  static void PlayClip(const Clip& clip, bool setPos = false, Vec3 pos = kZero, float maxDistance = 500.f,
                       float minDistance = 1.f);
  /// On a source of the pool, when one is free.
  static void PlayTemp(const Clip& clip, bool setPos = false, Vec3 pos = kZero);
  /// An empty path stands for `soundPath`.
  static void LoadAllSounds(std::string_view path = {});
  static std::string TAG() { return instance ? "[SoundManager] " : ""; }

  void InitSoundObjTempList();
  void ToggleSound(bool isOn);
  void SetPlay(const std::string& fileName) { Play(fileName); }
  void SetPlay(const Clip& clip) { PlayClip(clip); }
  /// Plays every loaded sound at once.
  void TestComboSound();

 private:
  void OnWake() override { instance = this; }
  void OnStart() override;

  static inline Global<float> volume_{1.f};
};

}  // namespace ks::device
