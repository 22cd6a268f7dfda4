#pragma once

#include <optional>

#include "data/profile/fake_player.h"
#include "foundation/state/game_state_manager.h"
#include "hud/run_seam.h"
#include "services/analytics/event_parameters.h"

namespace ks::flow {

/// Reports the states outside a run, and quitting, to analytics. It also carries a run's progress and rank.
class GameStatsBase : public Component {
 public:
  using FloatDelegate = Signal<float>;

  /// Left out of the events while absent.
  static inline Global<std::optional<std::string>> currentLevelId;
  static inline Global<std::optional<std::string>> currentLevelMode;
  static constexpr auto& OnProcessChanged = hud::RunSeam::OnProcessChanged;
  static constexpr auto& OnRankChanged = hud::RunSeam::OnRankChanged;

  static float Process() { return *process_; }
  static void SetProcess(float value) { Publish(process_, value, OnProcessChanged); }
  static int Rank() { return *rank_; }
  static void SetRank(int value) { Publish(rank_, value, OnRankChanged); }

  /// What every event carries; none before the game data has loaded. It also adds the whole seconds since the
  /// last call to the profile's play time.
  static std::optional<services::EventParameters> ParamBase();
  static void LogEvent(std::string_view eventName,
                       const std::optional<services::EventParameters>& eventParam);
  static std::string GameStateLog(foundation::GameState current);

 protected:
  void OnWake() override;

  template <class T>
  static void Publish(Global<T>& field, T value, Global<Signal<T>>& onChanged) {
    if (std::exchange(*field, value) != value) (*onChanged)(value);
  }

 private:
  void OnApplicationQuit() override { LogEvent("quit", ParamBase()); }
  void OnGameStateChanged(foundation::GameState current, foundation::GameState, const foundation::Payload&);

  static inline Global<std::optional<DateTime>> openTime_;
  static inline Global<float> process_;
  static inline Global<int> rank_;
};

/// Adds the rider's speed and nitro, and a roster of opponents.
class GameStats : public GameStatsBase {
 public:
  using Roster = std::vector<std::shared_ptr<data::FakePlayerBase>>;

  static inline Global<Ref<GameStats>> instance;
  static constexpr auto& OnSpeedChanged = hud::RunSeam::OnSpeedChanged;
  static constexpr auto& OnSpeedMaxChanged = hud::RunSeam::OnSpeedMaxChanged;
  static inline Global<FloatDelegate> OnNitroChanged;

  static float Speed() { return *speed_; }
  static void SetSpeed(float value) { Publish(speed_, value, OnSpeedChanged); }
  static float SpeedMax() { return *speedMax_; }
  static void SetSpeedMax(float value) { Publish(speedMax_, value, OnSpeedMaxChanged); }
  static float Nitro() { return *nitro_; }
  static void SetNitro(float value) { Publish(nitro_, value, OnNitroChanged); }

  static Roster& PlayerList() { return *playerList_; }
  static Roster PlayerSortByOrder();

 private:
  void OnWake() override;

  static inline Global<float> speed_;
  static inline Global<float> speedMax_;
  static inline Global<float> nitro_;
  static inline Global<Roster> playerList_;
};

}  // namespace ks::flow
