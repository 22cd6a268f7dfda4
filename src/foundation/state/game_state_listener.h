#pragma once

#include "foundation/state/game_state_manager.h"

namespace ks::foundation {

/// Lets content react to one game state without a class of its own.
class GameStateListener : public Component {
 public:
  GameState state = GameState::None;
  Signal<> onStateChanged;
  bool listeningOnDisable = true;

 private:
  void OnWake() override {
    GameStateManager::OnGameStateChanged->Add(this, [this](GameState current, GameState, const Payload&) {
      if ((IsActiveAndEnabled() || listeningOnDisable) && current == state) onStateChanged();
    });
  }
};

}  // namespace ks::foundation
