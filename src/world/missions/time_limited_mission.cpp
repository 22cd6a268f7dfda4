/*
 * Runs a mission's clock and targets and turns them into a result with a rank, a reward and a
 * bonus. MissionUpdate takes time off the clock and fails the mission when none is left, while
 * writing a target notifies listeners and may complete it. Both paths end in SetResult, which
 * ranks the run, fills missionResult and announces it. Target writes and results call
 * shared_from_this, so a shared pointer must already own the mission.
 */
#include "world/missions/time_limited_mission.h"

#include <algorithm>
#include "bike/character/character_controller.h"
#include "data/hub/data_manager.h"
#include "world/missions/mission_data_component.h"
#include "world/seams/notification_seam.h"

namespace ks::world {

using foundation::MissionStatus;

namespace {

constexpr int kRewardWithoutConfig = 500;
// A run that is not won gets this fraction of the prize, rounded down: 500 / 5 = 100.
constexpr int kConsolationDivisor = 5;
constexpr float kBonusPerSecondUsed = 1.25f;
constexpr float kSecondsLeftForFirst = 30.f;
constexpr float kSecondsLeftForSecond = 10.f;

}  // namespace

std::string TimeLimitedMission::MissionTarget::ToString() const {
  return ToText(value) + "/" + ToText(target);
}

std::string TimeLimitedMission::MissionResult::ToString() const {
  std::string text = fmt::format("[MISSION] {}: {}| Result: {} | Rank: {} | Time: {}", id, type, status, rank,
                                 ToText(missionTime));
  for (size_t i = 0; result && i < result->size(); ++i)
    text += fmt::format("T{} : {}", i, (*result)[i].ToString());
  return text;
}

TimeLimitedMission::TimeLimitedMission(foundation::MissionType type, RiderRef rider, float timeOut,
                                       std::string title)
    : MissionBase(type, rider),
      missionTitle(std::move(title)),
      missionTimeout(timeOut),
      missionTime(timeOut) {
  // The last mission's end froze the statistics, and frozen they would keep its time.
  bike::MissionStats& stats = rider->VehicleStats().missionStats;
  stats.stopTrack = false;
  stats.Reset();
  // Until the start nothing tracks the rider, and a race's guide line would show where the last race ended.
  stats.SetPathPercent(0.f);
}

std::optional<float> TimeLimitedMission::GetTargetValue(int index) const {
  if (index < 0 || index >= std::ssize(*targets)) return std::nullopt;
  return (*targets)[index].value;
}

void TimeLimitedMission::SetTargetValue(int index, int value, bool isCheckComplete) {
  if (GetTargetValue(index)) WriteTarget(index, static_cast<float>(value), isCheckComplete);
}

void TimeLimitedMission::AddTargetValue(int index, int value, bool isCheckComplete) {
  if (const auto reached = GetTargetValue(index))
    WriteTarget(index, *reached + static_cast<float>(value), isCheckComplete);
}

void TimeLimitedMission::WriteTarget(int index, float value, bool isCheckComplete) {
  // A listener may let go of the last owner, and the steps after the signal still use the mission.
  const auto keepAlive = shared_from_this();
  (*targets)[index].value = value;
  // Listeners run before the completion check, so time that they add to the clock still counts in
  // a rank by time left.
  OnTargetUpdate((*targets)[index]);
  if (isCheckComplete) CheckCompleted();
}

void TimeLimitedMission::CheckCompleted() {
  // An empty list passes this test, so a mission without targets completes at its first check.
  if (std::ranges::all_of(*targets, [](MissionTarget goal) { return goal.value >= goal.target; }))
    SetResult(MissionStatus::Completed);
}

void TimeLimitedMission::MissionUpdate() {
  missionTimeout -= Time::Delta();
  // The ride time is kept apart from the clock, because bonuses and penalties move the clock as
  // well.
  bike::MissionStats& stats = controller->VehicleStats().missionStats;
  stats.SetMissionTime(stats.MissionTime() + Time::Delta());
  if (missionTimeout <= 0.f) SetResult(MissionStatus::Failure);
}

void TimeLimitedMission::SetResult(MissionStatus outcome) {
  const auto keepAlive = shared_from_this();
  // Must come before GetRank, since RankByTimeLeft reads it: with 5 seconds left, a completed run
  // gets rank 2 and wins, and any other gets 3.
  status = outcome;
  const int rank = GetRank();
  const bool isWon = outcome == MissionStatus::Completed && rank <= kLastWinningRank;
  const Ref<data::GameConfig> config = data::DataManager::GameConfig();
  const int prize = config ? config->RewardLevel() : kRewardWithoutConfig;
  // Bonus time can lift the clock above its first limit: 70 left of 60 would give -10, hence the
  // floor of 0. With 20 left of 60, a won run earns a bonus of 40 * 1.25 = 50.
  const float timeUsed = std::max(missionTime - missionTimeout, 0.f);

  missionResult = {.id = name,
                   .missionTitle = missionTitle,
                   .status = outcome,
                   .type = missionType,
                   .reward = isWon ? prize : prize / kConsolationDivisor,
                   .bonus = isWon ? TruncateToInt(timeUsed * kBonusPerSecondUsed) : 0,
                   .result = targets,
                   .missionTime = controller->VehicleStats().missionStats.MissionTime(),
                   .rank = rank,
                   .playerHP = controller->VehicleStats().Hp()};
  OnGetResult(missionResult);
}

int TimeLimitedMission::GetRank() const { return controller->VehicleStats().missionStats.Order(); }

int TimeLimitedMission::RankByTimeLeft() const {
  if (missionTimeout >= kSecondsLeftForFirst) return 0;
  if (missionTimeout >= kSecondsLeftForSecond) return 1;
  return status == MissionStatus::Completed ? kLastWinningRank : kLastWinningRank + 1;
}

void TimeLimitedMission::ShowBonusTime(float seconds) {
  (*NotificationSeam::UpdateCollectText)(FormatNumber(seconds, "F1"), "BONUS", CollectType::Time);
}

Routine TimeLimitedMission::CreateInstance(Ref<Node> parent) {
  if (levelTemplate) {
    // The local pose is written back as the world pose, which cancels the parent's own offset.
    // With the parent at x = 100 and a template at x = 5, the level stands at 5, not at 105.
    Node& level = levelTemplate->Instantiate({.parent = parent}, [](Node& root) {
      root.SetPositionAndRotation(root.LocalPosition(), root.LocalRotation());
    });
    missionData = level.Get<MissionDataComponent>();
    // A null missionData is the sign of a failed set-up, so a level without the component must not
    // stay behind.
    if (!missionData) level.Destroy();
  }
  co_await NextFrame();
}

void TimeLimitedMission::DiscardLevel() {
  if (missionData) missionData->GetNode().Destroy();
  missionData = nullptr;
}

Pose TimeLimitedMission::GetPlayerPosition(const MissionDataComponent& level, const Pose& fallback) const {
  return level.GetPlayerPosition(fallback);
}

std::string TimeLimitedMission::GetCurrentTargetString(int targetIndex) const {
  if (targets->empty()) return {};
  // With 3 targets, index 7 shows the last and -1 the first. The clamp relies on the check for an
  // empty list above.
  return (*targets)[Clamp(targetIndex, 0, static_cast<int>(targets->size()) - 1)].ToString();
}

std::string TimeLimitedMission::ToString() const {
  std::string text = fmt::format("[MISSION: {} | TimeOut: {}]", missionType, ToText(missionTimeout));
  for (const MissionTarget& target : *targets) text += "\n" + target.ToString() + "\n";
  return text;
}

}  // namespace ks::world
