/*
 * Turns the state of tricks, missions and pickups into text on the widgets, through an Update that
 * the manager calls from its own frame update. A trick's record reads its shared mission and
 * writes nothing until TakeCard has given it a card. The mission's record writes its clock and
 * standing straight to the panel, while the pickup record shows a sum or two texts. Right after
 * Update the manager drops a record that is completed and whose delay has run out.
 */
#include "hud/notifications/notification_data.h"

#include "bike/character/character_controller.h"
#include "bike/character/vehicle_stats_component.h"
#include "foundation/state/game_state_manager.h"
#include "hud/dashboard/ui_in_game.h"
#include "world/missions/mini_mission.h"
#include "world/missions/time_limited_mission.h"

namespace ks::hud {
namespace {

using foundation::MissionType;

// Growth up to this much is not redrawn: after 3.0 has been written, 3.05 waits but 3.2 is shown.
constexpr float kLeastShownChange = 0.1f;

}  // namespace

// The base takes the id before `mission` is moved into the member. ResetAutoHide has to precede
// ReadMission, or it would wipe the figures just read.
MiniMissonNotification::MiniMissonNotification(std::shared_ptr<world::MiniMission> mission,
                                               float autoHideTime)
    : NotificationData(mission->secsionId), miniMission_(std::move(mission)), autoHideTime_(autoHideTime) {
  ResetAutoHide();
  ReadMission();
}

bool MiniMissonNotification::IsInstant() const { return !miniMission_->updatePerFrame; }

void MiniMissonNotification::ResetAutoHide() {
  lastValue_ = currentValue_ = -1.f;
  currentReward_ = 0.f;
  delayToComplete = autoHideTime_;
}

// Writes the figures at once, because an instant mission may be completed already and the
// completed branch of Update writes none.
void MiniMissonNotification::TakeCard(UIMiniMissionNotification& card) {
  ui_ = card;
  ReadMission();
  ShowValues("F1");
}

void MiniMissonNotification::Update() {
  ReadMission();
  if (!ui_) return;
  if (!ui_->IsShowing()) {
    ui_->UpdateMissionType(miniMission_->icon, miniMission_->title);
    ui_->Show();
  }
  // The delay starts to run only on completion, and the figures stay frozen meanwhile.
  if (isCompleted) {
    if (delayToComplete > 0.f) delayToComplete -= Time::Delta();
    if (delayToComplete <= 0.f) ui_->Hide(false);
  } else if (currentValue_ - lastValue_ > kLeastShownChange) {
    ShowValues("F0");
    lastValue_ = currentValue_;
  }
}

void MiniMissonNotification::ReadMission() {
  // A value of zero or less keeps the last figures, so a mission that resets itself does not blank
  // its card.
  if (miniMission_->value1 <= 0.f) return;
  currentValue_ = miniMission_->value1;
  currentReward_ = miniMission_->totalReward;
}

void MiniMissonNotification::ShowValues(std::string_view rewardFormat) {
  ui_->UpdateMissionDetail(miniMission_->title, FormatNumber(currentValue_, "F1") + miniMission_->valueUnit,
                           FormatNumber(currentReward_, rewardFormat));
}

// The mission type serves as the id, which lets a new mission replace an older record of the same
// type.
TimeLimitedMissionNotification::TimeLimitedMissionNotification(
    std::shared_ptr<world::TimeLimitedMission> mission, UITimelimitedNotification& panel)
    : NotificationData(static_cast<int>(mission->missionType)), mission_(std::move(mission)), ui_(panel) {
  panel.UpdateTime(mission_->missionTimeout);
  panel.SetEnableGroup(true, mission_->missionType);
  // The panel is up during the count-down, where it must not show the last mission's standing.
  ShowStanding();
  // The dash overwrites any place that ShowStanding has just written; the first Update in Play
  // puts the real one back.
  if (mission_->missionType == MissionType::Racing) panel.UpdateTarget({}, "POSITION", "-");
}

std::string TimeLimitedMissionNotification::PositionText(int order) {
  return UIRankInfo::RankToString(order + 1, true);
}

void TimeLimitedMissionNotification::Update() {
  if (isCompleted || foundation::GameStateManager::CurrentState() != foundation::GameState::Play) return;
  ui_->UpdateTime(mission_->missionTimeout);
  ShowStanding();
}

// The tests run left to right and stop at the first true one, so the flag is set only when the
// time is out and the panel exists. Later calls then find it set and do not repeat TimeUp.
void TimeLimitedMissionNotification::ForceHide() {
  // The last frame of play showed a few milliseconds still to go: the clock has not been seen at zero.
  if (mission_->missionTimeout > 0.f || !ui_ || std::exchange(isTimeUpShown_, true)) return;
  ui_->TimeUp();
}

void TimeLimitedMissionNotification::ShowStanding() {
  const MissionType type = mission_->missionType;
  if (type == MissionType::Racing && mission_->controller) {
    ui_->UpdateTarget({}, "POSITION",
                      PositionText(mission_->controller->VehicleStats().missionStats.Order()));
  } else if (type == MissionType::JumpCrash || type == MissionType::TimeChallenge) {
    ui_->UpdateTarget({}, "TARGET", mission_->GetCurrentTargetString(0));
  }
}

void CollectNotification::Update() {
  ui->Show();
  if (updateStack) {
    ui->UpdateValue(stackCollect, "Collect");
  } else {
    ui->UpdateText(text, textDescription);
  }
  UpdateTime();
  // This record is used again for later pickups, so the sum must be cleared when the toast
  // expires.
  if (!isCompleted) return;
  stackCollect = 0.f;
  ui->Hide();
}

}  // namespace ks::hud
