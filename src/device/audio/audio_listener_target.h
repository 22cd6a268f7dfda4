#pragma once

#include "foundation/state/game_state_manager.h"

namespace ks::device {

/// Carries the audio listener: beside the music in the garage, ahead of the main camera during a run.
class AudioListenerTarget : public Component {
 public:
  static inline Global<Ref<AudioListenerTarget>> instance;

  Vec3 distance{0.f, 1.f, 3.f};  ///< From the camera, in its own space.

  static void SetOffsetDistace(Vec3 offset);

 private:
  void OnWake() override;
  void OnGameStateChanged(foundation::GameState current, foundation::GameState last,
                          const foundation::Payload& data);
};

}  // namespace ks::device
