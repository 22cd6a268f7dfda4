#pragma once

#include "foundation/state/game_state_manager.h"

namespace ks::flow {

/// Runs an action of the scene's choosing a moment after the game enters a state. An action that is still
/// waiting when the next one is due runs at once, so none is lost.
class GameStateListeners : public Component {
 public:
  struct GameStateEvent {
    foundation::GameState state = foundation::GameState::None;
    float delay = 0.5f;  ///< Real seconds.
    Callback action;
  };

  bool actionOnEnable = false;         ///< Also reacts to the state that it finds.
  std::vector<GameStateEvent> events;  ///< Only the first for each state counts.

 private:
  void OnWake() override;
  void OnEnable() override;
  void React(foundation::GameState state);

  Tween pending_;
};

}  // namespace ks::flow
