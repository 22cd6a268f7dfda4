/*
 * Holds what the trick counters share: starting in Doing, reporting a result, clearing the running
 * trick and driving the notification card. SetResult sends the outcome to listeners but leaves
 * status alone, so the counter goes on being updated after each trick.
 */
#include "world/missions/mini_mission.h"

#include "engine/core/scalar.h"
#include "engine/core/text.h"
#include "world/seams/notification_seam.h"

namespace ks::world {

namespace {

// Gives each type its own block of card ids: a type with value 2 starts at 3,000,000, and would
// have to count through a million before meeting the next block.
constexpr int kSessionsPerType = 1'000'000;

}  // namespace

std::string MiniMission::MiniMissionResult::ToString() const {
  return fmt::format("[MINIMISSION] {} | result: {} | missionValue: {}{} | reward: {}", type, status,
                     ToText(missionValue), missionUnit, reward);
}

MiniMission::MiniMission(foundation::MissionType type, RiderRef rider, std::string cardTitle)
    : MissionBase(type, rider),
      title(std::move(cardTitle)),
      secsionId((static_cast<int>(type) + 1) * kSessionsPerType) {
  status = foundation::MissionStatus::Doing;
}

void MiniMission::SetResult(foundation::MissionStatus outcome) {
  const auto keepAlive = shared_from_this();
  // The reward is cut, not rounded, so 99.9 is reported as 99.
  OnGetResult({missionType, outcome, TruncateToInt(totalReward), lastValue, valueUnit});
}

void MiniMission::Reset() { totalReward = value1 = value2 = 0.f; }

void MiniMission::ShowCard() { (*NotificationSeam::UpdateMiniMissionNotification)(Shared()); }

void MiniMission::CompleteCard() { (*NotificationSeam::StopUpdateMiniMissionNotification)(Shared()); }

}  // namespace ks::world
