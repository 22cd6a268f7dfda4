#pragma once

#include "device/quality/quality_manager.h"
#include "device/slow_motion.h"
#include "foundation/state/game_state_manager.h"

namespace ks::flow {

/// Moves the player between the garage and the play scenes as the game state asks, for the whole launch.
/// It must wake before the quality manager, whose first announcement sets the frame rate.
class GameManager : public Component, public device::SlowMotion {
 public:
  static inline Global<Ref<GameManager>> instance;

  std::string idleScene;
  std::vector<std::string> playScenes;  ///< Taken in turn. At least one.
  std::string currentPlayScene;
  int playSceneIndex = 0;  ///< How many have been taken.

  void InitGame(foundation::Payload data = {}) { StartRoutine(IEInitGame(std::move(data))); }
  void GoToMain() { StartRoutine(IEGoToMain()); }
  void RestartGame();
  static void NextLevel();
  /// The garage's race button.
  void RaceClick();

  // For binding in a scene. This game has nothing to do at these moments.
  void GameComple(const foundation::Payload&) {}
  void GameOver(const foundation::Payload&) {}
  void ReviceCheckPoint() {}
  void ReviceContinue() {}

 private:
  void OnWake() override;
  void OnStart() override;
  void OnGameStateChanged(foundation::GameState current, foundation::GameState last,
                          const foundation::Payload& data);
  void OnQualityChanged(device::Quality quality);

  Routine IEGoToMain();
  Routine IEInitGame(foundation::Payload data);
};

}  // namespace ks::flow
