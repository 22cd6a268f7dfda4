#pragma once

#include "foundation/state/game_state_manager.h"
#include "world/missions/time_limited_mission.h"
#include "world/seams/gameplay_seam.h"

namespace ks::data {
class Stage;
class StageLevel;
}  // namespace ks::data
namespace ks::world {
class RacingManager;
class TrafficSystem;
}  // namespace ks::world

namespace ks::flow {

class Player;

/// Directs a play scene: sets each run up, offers missions, turns a mission's result into the end of the run,
/// and pays what is picked up on the way. It begins with a free ride.
class GameplayController : public Component {
 public:
  using GPState = foundation::GPState;

  static inline Global<Ref<GameplayController>> instance;
  static constexpr auto& GameplayStateChanged = world::GameplaySeam::GameplayStateChanged;

  Ref<Player> player;
  Ref<world::RacingManager> racingManager;
  std::vector<foundation::GameMode> autoRequestTypies;  ///< Suggested in turn during free ride.
  Ref<Node> payOutOrigin;  ///< Where paid coins fly from; its own node when not set.
  std::string completeSound = "sfx-complete";

  Ref<world::MissionDataComponent> freeCity;
  world::TimeLimitedMissionPtr currentMission;  ///< Until it is skipped; a result leaves it here.
  Ref<world::MissionDataComponent> currentMissionObject;
  float timeOutFree = 180.f;  ///< Seconds to the next suggestion.

  /// None without a controller.
  static GPState State() { return instance ? instance->state_ : GPState::None; }
  void SetState(GPState state);

  /// Builds the mission of that mode's current level, and offers it. During a restart it begins unasked.
  static void RequestMission(foundation::GameMode gameMode, world::RiderRef character);
  /// Begins it at once.
  static void RequestMission(world::TimeLimitedMissionPtr mission);
  /// Paid in one sum, half a second after the last addition.
  static void AddSoft(int value);
  /// The health of the player's bike.
  static void Save();
  /// Takes the player to the city's request point for that mode, if it has one.
  static void GoGameModePoint(foundation::GameMode mode);
  static void Dispose();

  /// `data` holds a TimeLimitedMissionPtr, or nothing for a free ride.
  void InitGameplay(const foundation::Payload& data);
  void SkipMission();
  /// For a rewarded video.
  void RepairBike();
  void TestCountdown() { foundation::GameStateManager::Restart(); }

 private:
  // gameplay_controller.cpp
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnGameStateChanged(foundation::GameState current, foundation::GameState last,
                          const foundation::Payload& data);
  void LeaveForGarage();
  void UpdatePayOut();
  static void PayPending(Ref<Node> from);
  /// On real time. It replaces a change that is still waiting, and is dropped if the player leaves first.
  void ChangeStateAfter(float delay, Callback change);

  // run_setup.cpp
  Routine IEInitGameplay(world::TimeLimitedMissionPtr mission);
  bool PlaceCity();
  Routine EnterMission(world::TimeLimitedMissionPtr mission);
  Routine SetUpTraffic();
  void Clear();

  // mission_requests.cpp
  void SetTimeAutoRequestMission();
  void UpdateSuggestion();
  void SuggestQuest();
  void Restart();

  // run_results.cpp
  void WaitGameComplete(const foundation::Payload& data);
  void WaitGameOver(const foundation::Payload& data);
  /// None, and back to Play, when the player has no such mission.
  std::optional<world::TimeLimitedMission::MissionResult> TakeResult(foundation::MissionStatus status);

  static inline Global<Ref<world::TrafficSystem>> trafficSystem_;
  // Of the mission that was requested last.
  static inline Global<Ref<data::Stage>> currentStage_;
  static inline Global<Ref<data::StageLevel>> currentStageLevel_;
  static inline Global<foundation::MissionType> currentMissionType_;

  static inline Global<int> currentStageIndex_;   ///< The next suggestion, in `autoRequestTypies`.
  static inline Global<bool> isRandomQuest_;      ///< The suggestions have taken their random start.
  static inline Global<int> sortCurrencyChange_;  ///< Cash collected and not yet paid.
  static inline Global<float> timeToRealAdd_{0.5f};

  GPState state_ = GPState::None;
  RoutineHandle setUp_;
  Tween stateChange_;
};

}  // namespace ks::flow
