#pragma once

#include <any>

#include "engine/engine.h"
#include "foundation/enums.h"

namespace ks::foundation {

/// Whatever travels with a change of state. A subscriber asks for the exact type it expects, with
/// `std::any_cast<T>(&data)`, and takes anything else for no payload.
using Payload = std::any;

/// Owns the game's one global state. Any state may follow any other: what a change means is up to those who
/// hear it. A handler may change the state again; that change is announced at once, inside the outer one.
class GameStateManager : public Component {
 public:
  /// The first manager to wake. It outlives scene loads; later ones destroy their node.
  static inline Global<Ref<GameStateManager>> instance;

  /// (current, last, payload)
  using StateDelegate = Signal<GameState, GameState, const Payload&>;
  static inline Global<StateDelegate> OnGameStateChanged;

  /// Both read None without a manager.
  static GameState CurrentState();
  static GameState Last();

  // Each stores its payload, also when the state is already current and so is not announced again.
  // All but Pause throw when there is no manager.

  /// With `force` the state passes through None, so that Main is always announced.
  static void Main(bool force = false, Payload data = {});
  static void Load(Payload data = {}) { Enter(GameState::Load, std::move(data)); }
  static void Init(Payload data = {}) { Enter(GameState::Init, std::move(data)); }
  static void Ready(Payload data = {}) { Enter(GameState::Ready, std::move(data)); }
  static void Play(Payload data = {}) { Enter(GameState::Play, std::move(data)); }
  /// Keeps the stored payload.
  static void Pause() { SetCurrentState(GameState::Pause); }
  static void Restart(Payload data = {}) { Enter(GameState::Restart, std::move(data)); }
  static void Revice(bool isCheckpoint, Payload data = {});
  static void WaitGameOver(Payload data = {}) { Enter(GameState::WaitGameOver, std::move(data)); }
  static void GameOver(Payload data = {}) { Enter(GameState::GameOver, std::move(data)); }
  static void WaitComplete(Payload data = {}) { Enter(GameState::WaitComplete, std::move(data)); }
  static void Complete(Payload data = {}) { Enter(GameState::Complete, std::move(data)); }
  static void Next(Payload data = {}) { Enter(GameState::Next, std::move(data)); }
  static void Shop(Payload data = {}) { Enter(GameState::Shop, std::move(data)); }
  static void Other(Payload data = {}) { Enter(GameState::Other, std::move(data)); }

  // For binding to buttons.
  void SetMain(bool force) { Main(force); }
  void SetLoad() { Load(); }
  void SetInit() { Init(); }
  void SetReady(Payload data) { Ready(std::move(data)); }
  void SetPlay() { Play(); }
  void SetRestart() { Restart(); }
  void SetRevice(bool isCheckpoint) { Revice(isCheckpoint); }
  void SetGameOver() { GameOver(); }
  void SetComplete() { Complete(); }

 private:
  void OnWake() override;

  static GameStateManager& Require();
  static void Enter(GameState state, Payload data);
  static void SetCurrentState(GameState state);

  GameState last_ = GameState::None;
  GameState current_ = GameState::None;
  Payload data_;
};

}  // namespace ks::foundation
