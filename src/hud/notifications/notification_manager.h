#pragma once

#include <deque>

#include "engine/ui/ui_animator.h"
#include "foundation/state/game_state_manager.h"
#include "hud/notifications/notification_data.h"

namespace ks::hud {

/// Tells the rider what is happening: one trick card at a time, the mission's panel, the toast for pickups,
/// and the count-down. Without a manager the static operations do nothing.
class GP_UINotificationManager : public Component {
 public:
  static inline Global<Ref<GP_UINotificationManager>> instance;

  Ref<UICountdownText> countdownText;
  Ref<UITimelimitedNotification> timelimitedNotification;
  std::vector<Ref<UIMiniMissionNotification>> missionNotifications;  ///< The cards that are free.
  Ref<UIColectNotification> UIColect;

  static void UpdateMiniMissionNotification(const std::shared_ptr<world::MiniMission>& miniMission);
  static void StopUpdateMiniMissionNotification(const std::shared_ptr<world::MiniMission>& miniMission);
  static void UpdateTimeLimitedMission(std::shared_ptr<world::TimeLimitedMission> mission);
  static void UpdateCollect(float value, world::CollectType type);
  static void UpdateCollect(const std::string& value, const std::string& description,
                            world::CollectType type);
  /// Ends when the riders may go, or when the count-down is taken off the screen.
  static Routine DoCountdown(std::string text);

  void SkipMission() { timelimitedNotification->Hide(); }
  void HideAll();
  void DoShowAndHideAim(Text& text);
  void RecycleUIMiniMission(UIMiniMissionNotification& card);

 private:
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnGameStateChanged(foundation::GameState current, foundation::GameState,
                          const foundation::Payload& data);
  void ShowNextMiniMission();
  NotificationData* Find(int id) const;
  CollectNotification& BeginCollect(world::CollectType type);

  std::vector<std::shared_ptr<NotificationData>>
      notificationDatas_;  ///< In order of arrival; one for each id.
  std::deque<std::shared_ptr<MiniMissonNotification>> queueMiniMissionNotifications_;
  std::vector<int> queueIDs_;  ///< Queued, or on a card that has not begun to hide.
  std::shared_ptr<MiniMissonNotification> currentMiniNotification_;
  std::shared_ptr<CollectNotification> collectNotification_;
  Ref<UiAnimator> animator_;
};

}  // namespace ks::hud
