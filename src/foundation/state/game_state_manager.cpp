/*
 * Holds the game's current and previous state and announces changes through one signal. A call
 * that brings a payload goes through Enter, which stores it and then lets SetCurrentState compare,
 * record and announce.
 */
#include "foundation/state/game_state_manager.h"

#include "foundation/framework/singleton.h"

namespace ks::foundation {

GameState GameStateManager::CurrentState() { return instance ? instance->current_ : GameState::None; }

GameState GameStateManager::Last() { return instance ? instance->last_ : GameState::None; }

void GameStateManager::Main(bool force, Payload data) {
  Require();
  // When Main is already current, handlers hear Main to None and then None to Main. The first of
  // these still carries the old payload, because Enter has not stored the new one yet.
  if (force) SetCurrentState(GameState::None);
  Enter(GameState::Main, std::move(data));
}

void GameStateManager::Revice(bool isCheckpoint, Payload data) {
  Enter(isCheckpoint ? GameState::ReviceCheckPoint : GameState::ReviceContinue, std::move(data));
}

void GameStateManager::OnWake() { KeepFirst(instance, *this); }

GameStateManager& GameStateManager::Require() {
  if (!instance) {
    throw std::runtime_error(
        "GameStateManager could not find the GameStateManager object. "
        "Please add the template Base/GameStateManager to the scene.");
  }
  return **instance;
}

void GameStateManager::Enter(GameState state, Payload data) {
  Require().data_ = std::move(data);
  SetCurrentState(state);
}

void GameStateManager::SetCurrentState(GameState state) {
  if (!instance || instance->current_ == state) return;
  // Both fields change before the signal fires, so a handler that calls CurrentState or Last reads
  // the new pair.
  const GameState last = instance->last_ = std::exchange(instance->current_, state);
  Log::Info("StateChanged: {} --> {}", last, state);

  // A copy, because a nested change replaces the stored payload while later handlers still need this one.
  const Payload data = instance->data_;
  (*OnGameStateChanged)(state, last, data);
}

}  // namespace ks::foundation
