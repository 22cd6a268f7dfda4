#pragma once

#include "hud/notifications/cards.h"

namespace ks::world {
class MiniMission;
class TimeLimitedMission;
}  // namespace ks::world

namespace ks::hud {

/// Drives one thing on the screen. It leaves the manager once it is completed and its delay has run out.
class NotificationData {
 public:
  explicit NotificationData(int notificationId) : id(notificationId) {}
  virtual ~NotificationData() = default;

  const int id;
  float delayToComplete = 0.f;  ///< Seconds.
  bool isCompleted = false;

  virtual void Update() = 0;
  virtual void ResetAutoHide() { delayToComplete = 0.5f; }
  virtual void ForceHide() {}
  void UpdateTime() {
    delayToComplete -= Time::Delta();
    isCompleted = delayToComplete <= 0.f;
  }
  void EndNow() {
    delayToComplete = 0.f;
    isCompleted = true;
    ForceHide();
  }
};

/// One trick, or one pass of a speed trap.
class MiniMissonNotification final : public NotificationData {
 public:
  MiniMissonNotification(std::shared_ptr<world::MiniMission> mission, float autoHideTime);

  /// A speed trap is over in the frame that it begins, and still deserves its card.
  bool IsInstant() const;
  void TakeCard(UIMiniMissionNotification& card);
  void Update() override;
  void ResetAutoHide() override;
  void ForceHide() override {
    if (ui_) ui_->Hide(true);
  }

 private:
  void ReadMission();
  void ShowValues(std::string_view rewardFormat);

  std::shared_ptr<world::MiniMission> miniMission_;
  Ref<UIMiniMissionNotification> ui_;  ///< None while queued.
  float autoHideTime_;
  float lastValue_ = -1.f;
  float currentValue_ = -1.f;
  float currentReward_ = 0.f;
};

/// The mission under way. It never completes by itself.
class TimeLimitedMissionNotification final : public NotificationData {
 public:
  TimeLimitedMissionNotification(std::shared_ptr<world::TimeLimitedMission> mission,
                                 UITimelimitedNotification& panel);

  void Update() override;
  /// When the run ends because the time ran out, the clock says so as the panel goes.
  void ForceHide() override;
  /// "1ST" for order 0.
  static std::string PositionText(int order);

 private:
  void ShowStanding();

  std::shared_ptr<world::TimeLimitedMission> mission_;
  Ref<UITimelimitedNotification> ui_;
  bool isTimeUpShown_ = false;
};

/// Pickups that follow each other closely add up in one toast.
class CollectNotification final : public NotificationData {
 public:
  static constexpr int kNoticolectid = 10000;

  explicit CollectNotification(UIColectNotification& toast) : NotificationData(kNoticolectid), ui(toast) {
    ResetAutoHide();
  }

  Ref<UIColectNotification> ui;
  float stackCollect = 0.f;
  bool updateStack = false;  ///< Shows the sum, not the two texts.
  std::string text, textDescription;

  void Update() override;
  void ResetAutoHide() override { delayToComplete = ui->autioHideDuraion; }
  void ForceHide() override {
    if (ui) ui->Hide();
  }
};

}  // namespace ks::hud
