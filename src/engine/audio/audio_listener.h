#pragma once

#include "engine/scene/component.h"

namespace ks::inline engine {

/// The player's ears. Of several, the last enabled one hears; with none, they are at the world's origin.
class AudioListener : public Component {
 public:
  /// Of everything, in 0..1.
  static float Volume();
  static void SetVolume(float volume);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ks::inline engine
