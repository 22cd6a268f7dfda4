#pragma once

#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/system.h"

namespace ks::inline engine {

/// Moves the sources on by the engine's clock, and tells the device, if there is one, what is to be heard.
class AudioSystem final : public System {
 public:
  void Add(AudioSource& source) { sources_.emplace_back(source); }
  void Remove(AudioSource& source) { std::erase(sources_, &source); }
  void Add(AudioListener& listener) { listeners_.emplace_back(listener); }
  void Remove(AudioListener& listener) { std::erase(listeners_, &listener); }

 private:
  void OnPhase(Phase phase) override;
  void OnApplicationPause(bool paused) override;
  void OnShutdown() override;

  void CollectVoices(AudioSource& source);

  std::vector<Ref<AudioSource>> sources_;
  std::vector<Ref<AudioListener>> listeners_;
  std::vector<Voice> voices_;
};

}  // namespace ks::inline engine
