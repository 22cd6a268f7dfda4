/*
 * Links game states to actions set in the scene: a state change, or optionally enabling, looks up
 * the matching entry and schedules its action, with one tween held at a time.
 */
#include "flow/stats/game_state_listeners.h"

namespace ks::flow {

using foundation::GameState;
using foundation::GameStateManager;

void GameStateListeners::OnWake() {
  GameStateManager::OnGameStateChanged->Add(
      this, [this](GameState current, GameState, const foundation::Payload&) { React(current); });
}

void GameStateListeners::OnEnable() {
  if (actionOnEnable) React(GameStateManager::CurrentState());
}

void GameStateListeners::React(GameState state) {
  const auto entry = std::ranges::find(events, state, &GameStateEvent::state);
  if (entry == events.end() || !entry->action) return;
  Log::Info("{} {}", GetNode().Name(), ToText(state));
  // Must precede the assignment, which replaces the only handle to the waiting action.
  pending_.Cancel(CancelMode::Complete);
  pending_ = Tween::After(entry->delay, Clock::Real, entry->action).Owner(this);
}

}  // namespace ks::flow
