#pragma once

#include "device/audio/music_manager.h"
#include "engine/ui/button.h"

namespace ks::device {

/// A button that skips to the next track.
class UIButtonPlayMusic : public Component {
 public:
  Ref<Button> button;  ///< The node's own when not set.

 private:
  static constexpr float kFadeTime = 0.25f;

  void OnWake() override {
    if (!button) button = GetNode().Get<Button>();
    button->onClick.Add(this, [] { MusicManager::PlayNext(kFadeTime); });
  }
};

}  // namespace ks::device
