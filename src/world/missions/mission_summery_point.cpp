/*
 * Ends the run when the player reaches the trigger, either at once or after a wait for a fixed
 * time or for the rider to slow down. A new contact restarts the wait and leaving can cancel it.
 * DoSummery then chooses between win and loss.
 */
#include "world/missions/mission_summery_point.h"

#include "bike/character/character_controller.h"
#include "engine/physics/collider.h"
#include "foundation/state/game_state_manager.h"
#include "world/objects/player_contact.h"

namespace ks::world {

namespace {

constexpr float kLongestRollOut = 8.f;  // Seconds.

}  // namespace

bool MissionSummeryPoint::SkipDoActionCondition() { return !IsPlaying(); }

void MissionSummeryPoint::OnTriggerEnter(Collider& other) {
  if (!IsPlaying()) return;
  const RiderRef player = FindPlayerOrLimb(other);
  if (!player) return;
  enterCollider_ = other;
  // With the default delayTime of -1 the speed limit decides: 3 leads to the wait below, 0 ends
  // the run right here.
  if (delayTime <= 0.f && RestingSpeed(*player) <= 0.f) return DoSummery(*player);
  // Bike and limbs can enter one after another; dropping the earlier wait keeps a single one
  // running.
  StopAllRoutines();
  StartRoutine(DelaySummery(delayTime, player));
}

void MissionSummeryPoint::OnTriggerExit(Collider& other) {
  // Only the collider that entered last can cancel the wait.
  if (enterCollider_ == &other && !skipExit) StopAllRoutines();
}

float MissionSummeryPoint::RestingSpeed(Rider& character) const {
  return character.VehicleStats().isCrash ? delayByRagdollSpeed : delayByBikeSpeed;
}

Routine MissionSummeryPoint::DelaySummery(float duration, RiderRef character) {
  if (duration > 0.f) {
    co_await Seconds(duration);
  } else {
    float budget = kLongestRollOut;
    // The limit is read again each frame, since a rider who falls during the wait moves from the
    // bike's limit to the ragdoll's. When the budget runs out, the run ends even at speed.
    while (budget > 0.f && character && character->VehicleStats().speed > RestingSpeed(*character)) {
      co_await NextFrame();
      budget -= Time::Delta();
    }
  }
  // The rider may be gone, or play may have ended, during the wait.
  if (character && IsPlaying()) DoSummery(*character);
}

void MissionSummeryPoint::DoSummery(Rider& character) {
  // Damage turns even a winning finish into a loss. This is settled before OnSummery, so its
  // handlers cannot change the outcome.
  const bool isWon = isComplete && !character.VehicleStats().IsDamaged();
  OnSummery();
  if (isWon) {
    foundation::GameStateManager::WaitComplete(foundation::MissionStatus::Finished);
  } else {
    foundation::GameStateManager::WaitGameOver(foundation::MissionStatus::Finished);
  }
}

}  // namespace ks::world
