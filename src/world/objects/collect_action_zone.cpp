/*
 * Starts a countdown on contact and performs the zone's action when it runs out. Leaving the zone
 * earlier stops the countdown and calls OnExit instead.
 */
#include "world/objects/collect_action_zone.h"

#include "bike/character/character_controller.h"
#include "foundation/state/game_state_manager.h"
#include "world/seams/notification_seam.h"

namespace ks::world {

void CollectActionZone::DoContact(Rider& rider) {
  controller_ = rider;
  countdown_ = StartRoutine(IECountdown(rider));
}

Routine CollectActionZone::IECountdown(RiderRef rider) {
  // With a timeAccept of 0 the loop is skipped, so the division by it never sees zero.
  for (float left = timeAccept; left > 0.f;) {
    left = std::max(left - Time::Delta(), 0.f);
    if (showLoading) {
      (*NotificationSeam::ShowProcess)(prefixLoadingText + " " + FormatNumber(left, "F1"),
                                       1.f - Clamp01(left / timeAccept));
    }
    co_await NextFrame();
  }
  // The rider may have gone during the wait.
  if (rider) DoAction(*rider);
  (*NotificationSeam::HideProcess)();
  // Marks the wait as over, so that leaving afterwards does not count as an interruption.
  countdown_.reset();
}

void CollectActionZone::OnTriggerExit(Collider& /*other*/) {
  if (!countdown_) return;
  if (controller_) OnExit(*controller_);
  countdown_->Stop();
  (*NotificationSeam::HideProcess)();
}

void CollectActionZone::OnDisable() { (*NotificationSeam::HideProcess)(); }

void GaragePoint::DoAction(Rider& /*rider*/) { foundation::GameStateManager::Main(); }

}  // namespace ks::world
