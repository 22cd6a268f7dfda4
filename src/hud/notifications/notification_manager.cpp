/*
 * Collects reports about tricks, missions and pickups, and runs their records frame by frame.
 * Tricks wait in a queue until no current card is left, then borrow a free card, which comes back
 * once it has finished hiding. The mission's record and the pickup record skip the queue and join
 * the running list directly. Static entry points reach the manager through `instance`, which
 * OnWake sets. Leaving the Ready and Play states ends the records and empties the queue.
 */
#include "hud/notifications/notification_manager.h"

#include "engine/ui/text.h"
#include "world/missions/mini_mission.h"
#include "world/missions/time_limited_mission.h"
#include "world/seams/gameplay_seam.h"

namespace ks::hud {
namespace {

using foundation::GameState;
using foundation::GameStateManager;
using world::CollectType;
using world::NotificationSeam;
using MiniMissionPtr = std::shared_ptr<world::MiniMission>;

constexpr float kLeastTrickValue = 0.1f;
constexpr float kCardAutoHideTime = 0.3f;
constexpr float kTextToastTime = 2.f;
constexpr float kCountdownDelay = 1.5f;

}  // namespace

void GP_UINotificationManager::OnWake() {
  instance = this;
  // One record serves every pickup. Its constructor reads the toast's hide time, so UIColect must
  // be set before this runs.
  collectNotification_ = std::make_shared<CollectNotification>(*UIColect);
  NotificationSeam::UpdateMiniMissionNotification->Add(this, &UpdateMiniMissionNotification);
  NotificationSeam::StopUpdateMiniMissionNotification->Add(this, &StopUpdateMiniMissionNotification);
  // The two lambdas pick the right overload of UpdateCollect by their parameter types.
  NotificationSeam::UpdateCollect->Add(this,
                                       [](float value, CollectType type) { UpdateCollect(value, type); });
  NotificationSeam::UpdateCollectText->Add(
      this, [](const std::string& value, const std::string& description, CollectType type) {
        UpdateCollect(value, description, type);
      });
}

void GP_UINotificationManager::OnStart() {
  for (const auto& card : missionNotifications) {
    // The card may finish hiding after the manager has gone, hence the check on a held Ref instead
    // of a bare `this`.
    card->OnHideComplete = [self = Ref(this)](UIMiniMissionNotification& hidden) {
      if (self) self->RecycleUIMiniMission(hidden);
    };
  }
  countdownText->Hide();
}

void GP_UINotificationManager::OnEnable() {
  GameStateManager::OnGameStateChanged->Add(this, &GP_UINotificationManager::OnGameStateChanged);
  world::GameplaySeam::SkipMisson->Add(this, &GP_UINotificationManager::SkipMission);
}

void GP_UINotificationManager::OnDisable() {
  GameStateManager::OnGameStateChanged->RemoveAll(this);
  world::GameplaySeam::SkipMisson->RemoveAll(this);
  // HideAll must run before the list is cleared, since it is the records that hide the cards they
  // hold.
  HideAll();
  notificationDatas_.clear();
}

void GP_UINotificationManager::OnUpdate() {
  if (!currentMiniNotification_) ShowNextMiniMission();
  for (auto record = notificationDatas_.begin(); record != notificationDatas_.end(); ++record) {
    NotificationData& data = **record;
    data.Update();
    // Erasing invalidates the iterator, so the loop stops here. At most one record leaves per
    // frame, and those behind it get their Update in the next.
    if (data.isCompleted && data.delayToComplete <= 0.f) {
      notificationDatas_.erase(record);
      return;
    }
  }
}

// Takes at most one trick off the queue per call. With no free card the queue is left untouched
// and tried again next frame.
void GP_UINotificationManager::ShowNextMiniMission() {
  if (missionNotifications.empty() || queueMiniMissionNotifications_.empty()) return;
  auto next = std::move(queueMiniMissionNotifications_.front());
  queueMiniMissionNotifications_.pop_front();
  const int id = next->id;
  // A trick that ended while it waited is dropped, unless it is an instant one, which is completed
  // from the start. Its id is released too, or that trick could not be queued again.
  if (Find(id) || (next->isCompleted && !next->IsInstant())) {
    std::erase(queueIDs_, id);
    return;
  }
  UIMiniMissionNotification& card = *missionNotifications.front();
  missionNotifications.erase(missionNotifications.begin());
  card.notiID = id;
  // The slot and the id are released when hiding starts, but the card itself is free only when
  // hiding completes. With two cards, the next trick can thus appear while the last one fades.
  card.OnHideStart = [self = Ref(this), id] {
    if (!self) return;
    std::erase(self->queueIDs_, id);
    self->currentMiniNotification_.reset();
  };
  next->TakeCard(card);
  notificationDatas_.push_back(currentMiniNotification_ = std::move(next));
}

void GP_UINotificationManager::RecycleUIMiniMission(UIMiniMissionNotification& card) {
  const Ref<UIMiniMissionNotification> freed = card;
  // HideAll also hides cards that are already free, so a card may report back twice; listing it
  // twice would hand it to two tricks.
  if (std::ranges::count(missionNotifications, freed) == 0) missionNotifications.push_back(freed);
}

// The pointer is not owning and holds only until the record is erased; null means that no running
// record has this id.
NotificationData* GP_UINotificationManager::Find(int id) const {
  const auto found = std::ranges::find(notificationDatas_, id, &NotificationData::id);
  return found == notificationDatas_.end() ? nullptr : found->get();
}

void GP_UINotificationManager::UpdateMiniMissionNotification(const MiniMissionPtr& miniMission) {
  if (!instance || miniMission->value1 <= kLeastTrickValue) return;
  // A trick may be reported again and again while it runs. One record is enough, as it reads later
  // values from the shared mission itself.
  if (std::ranges::count(instance->queueIDs_, miniMission->secsionId) > 0) return;
  instance->queueMiniMissionNotifications_.push_back(
      std::make_shared<MiniMissonNotification>(miniMission, kCardAutoHideTime));
  instance->queueIDs_.push_back(miniMission->secsionId);
}

// Marks the trick both in the queue and on screen. A shown card then runs down its 0.3 seconds,
// while a queued one is judged by ShowNextMiniMission.
void GP_UINotificationManager::StopUpdateMiniMissionNotification(const MiniMissionPtr& miniMission) {
  if (!instance) return;
  for (const auto& queued : instance->queueMiniMissionNotifications_) {
    if (queued->id == miniMission->secsionId) queued->isCompleted = true;
  }
  if (NotificationData* shown = instance->Find(miniMission->secsionId)) shown->isCompleted = true;
}

void GP_UINotificationManager::UpdateTimeLimitedMission(world::TimeLimitedMissionPtr mission) {
  if (!instance) return;
  // Building the record already writes the new mission to the panel, before the older record of
  // the same type is removed.
  auto record = std::make_shared<TimeLimitedMissionNotification>(std::move(mission),
                                                                 *instance->timelimitedNotification);
  std::erase_if(instance->notificationDatas_,
                [&record](const auto& other) { return other->id == record->id; });
  instance->notificationDatas_.push_back(std::move(record));
}

// Lists the shared record only if it is not running yet, and restarts its delay, so each pickup
// keeps the toast up longer.
CollectNotification& GP_UINotificationManager::BeginCollect(CollectType type) {
  if (!Find(CollectNotification::kNoticolectid)) notificationDatas_.push_back(collectNotification_);
  UIColect->SetIconPrefix(type);
  collectNotification_->ResetAutoHide();
  return *collectNotification_;
}

void GP_UINotificationManager::UpdateCollect(float value, CollectType type) {
  if (!instance) return;
  CollectNotification& toast = instance->BeginCollect(type);
  toast.stackCollect += value;
  toast.updateStack = true;
}

void GP_UINotificationManager::UpdateCollect(const std::string& value, const std::string& description,
                                             CollectType type) {
  if (!instance) return;
  CollectNotification& toast = instance->BeginCollect(type);
  // The sum is left alone here: with 50 collected, a text and then 20 more before the toast
  // expires show "+70".
  toast.updateStack = false;
  toast.text = value;
  toast.textDescription = description;
  // This must follow BeginCollect, which resets the delay to the toast's own time.
  toast.delayToComplete = kTextToastTime;
}

// `text` is taken by value because the routine still needs it after it has been suspended.
Routine GP_UINotificationManager::DoCountdown(std::string text) {
  if (!instance) co_return;
  const Ref<UICountdownText> countdown = instance->countdownText;
  co_await Seconds(kCountdownDelay);
  // The widget may have been destroyed during the wait.
  if (!countdown) co_return;
  // The flag is shared so that the callback can still set it after the routine has ended.
  const auto isDone = std::make_shared<bool>(false);
  countdown->Hide();
  countdown->Play(text, [isDone] { *isDone = true; });
  while (!*isDone && countdown && countdown->GetNode().IsActive()) co_await NextFrame();
}

void GP_UINotificationManager::OnGameStateChanged(GameState current, GameState,
                                                  const foundation::Payload& data) {
  if (current != GameState::Ready && current != GameState::Play) return HideAll();
  // A payload of another type gives a null pointer here, so only a bool that is true brings up the
  // panel.
  if (const bool* isMission = std::any_cast<bool>(&data); isMission && *isMission)
    timelimitedNotification->Show();
}

void GP_UINotificationManager::HideAll() {
  if (countdownText) countdownText->Hide();
  if (timelimitedNotification) timelimitedNotification->Hide();
  // The waiting ids are released with the queue, so these tricks can be reported anew.
  for (const auto& queued : std::exchange(queueMiniMissionNotifications_, {}))
    std::erase(queueIDs_, queued->id);
  // EndNow only marks the records and hides their widgets; OnUpdate removes them afterwards,
  // unless OnDisable clears the list first.
  for (const auto& record : notificationDatas_) record->EndNow();
  // Walks a copy, because a card that finishes hiding at once would come back through
  // RecycleUIMiniMission, which can add to the vector.
  for (const auto& card : std::vector(missionNotifications)) {
    if (card) card->Hide(true);
  }
  collectNotification_->ForceHide();
}

void GP_UINotificationManager::DoShowAndHideAim(Text& text) {
  if (!animator_) animator_ = text.GetNode().Get<UiAnimator>();
  // Without an animator nothing is triggered, and the next call looks for one again.
  if (animator_) animator_->SetTrigger("Show");
}

}  // namespace ks::hud
