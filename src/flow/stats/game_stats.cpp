/*
 * Reports game state changes to analytics and keeps the player's total play time. Each report
 * outside the range from Init to Tutorial collects its parameters from the user, stage and vehicle
 * data, and collecting them also adds the time since the last collection.
 */
#include "flow/stats/game_stats.h"

#include "data/hub/data_manager.h"
#include "services/analytics/firebase_manager.h"

namespace ks::flow {
namespace {

using data::DataManager;
using foundation::GameState;
using foundation::GameStateManager;

services::EventValue ValueOf(const std::optional<std::string>& text) {
  return text ? services::EventValue(*text) : services::EventValue();
}

}  // namespace

void GameStatsBase::OnWake() {
  // Set only when empty, so another component waking later does not restart the measured time.
  if (!*openTime_) openTime_ = Time::Now();
  GameStateManager::OnGameStateChanged->Add(this, &GameStatsBase::OnGameStateChanged);
}

void GameStatsBase::OnGameStateChanged(GameState current, GameState, const foundation::Payload&) {
  if (current >= GameState::Init && current <= GameState::Tutorial) {
    Log::Info("TODO: LogGameplay");
  } else {
    LogEvent(GameStateLog(current), ParamBase());
  }
}

std::optional<services::EventParameters> GameStatsBase::ParamBase() {
  const Ref<data::UserData> user = DataManager::UserData();
  const Ref<data::StageDatas> stages = DataManager::StageDatas();
  const Ref<data::VehicleDatas> bikes = DataManager::VehicleDatas();
  // Leaves before the clock is touched, so the time is not lost but counted by the next call that
  // finds its data.
  if (!user || !stages || !stages->Current() || !bikes) return std::nullopt;

  const DateTime now = Time::Now();
  // Swapping in the current time makes each call count only its own stretch: opened at 10:00,
  // calls at 10:02 and 10:05 add 120 and 180 seconds. Fractions of a second are dropped.
  const DateTime since = std::exchange(*openTime_, now).value_or(now);
  user->SetTotalTimePlay(user->TotalTimePlay() + static_cast<int64_t>(now.SecondsSince(since)));

  return services::EventParameters{
      {"levelId", ValueOf(*currentLevelId)},
      {"game_mode", ValueOf(*currentLevelMode)},
      {"totalPlay", user->TotalPlay()},
      {"totalWin", user->totalWin},
      {"totalComplete", user->totalComplete},
      {"totalGameOver", user->TotalPlay() - user->totalComplete},
      {"gameStage", GameStateManager::CurrentState()},
      {"totalVehicle", static_cast<int>(std::ranges::count_if(bikes->list, &data::VehicleBase::isOwner))},
  };
}

void GameStatsBase::LogEvent(std::string_view eventName,
                             const std::optional<services::EventParameters>& eventParam) {
  // Without parameters the event is still sent, with an empty set.
  services::FirebaseManager::LogEvent(eventName, eventParam.value_or(services::EventParameters()));
}

std::string GameStatsBase::GameStateLog(GameState current) {
  return fmt::format("gamestate_{}", ToText(current));
}

void GameStats::OnWake() {
  GameStatsBase::OnWake();
  // The latest to wake becomes the instance.
  instance = this;
}

GameStats::Roster GameStats::PlayerSortByOrder() {
  Roster sorted = PlayerList();
  // Players of equal order keep their places from the list.
  std::ranges::stable_sort(sorted, {}, &data::FakePlayerBase::order);
  return sorted;
}

}  // namespace ks::flow
