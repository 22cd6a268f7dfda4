/*
 * Starts slow motion when a rider enters and ends it when that rider is let go. Release is the
 * common way out, reached from the trigger exit, from any game state other than Play and from
 * destruction.
 */
#include "world/hazards/slow_motion_component.h"

#include "bike/character/gameplay_utilities.h"
#include "device/slow_motion.h"
#include "foundation/state/game_state_manager.h"
#include "world/objects/player_contact.h"

namespace ks::world {

void SlowMotionComponent::OnWake() {
  foundation::GameStateManager::OnGameStateChanged->Add(this, [this](foundation::GameState state, auto&&...) {
    if (state != foundation::GameState::Play) Release();
  });
}

RiderRef SlowMotionComponent::FindRider(Collider& other) const {
  return activeByRadoll ? FindPlayerOrLimb(other) : bike::GameplayUtilities::TryGetContactPlayer(other);
}

void SlowMotionComponent::OnTriggerEnter(Collider& other) {
  const RiderRef rider = IsPlaying() ? FindRider(other) : nullptr;
  if (!rider) return;
  character_ = rider;
  device::SlowMotion::SetTimeScale(timeScale, duration);
  TriggerEnter();
}

void SlowMotionComponent::OnTriggerExit(Collider& other) {
  // An empty optional equals no rider, not even a null one, so Release is called here only if
  // someone was inside.
  if (character_ == FindRider(other)) return Release();
  if (Time::Scale() != 1.f) device::SlowMotion::StopSlowmotion();
}

void SlowMotionComponent::Release() {
  if (!character_) return;
  // Cleared before the signal, so a listener that leads back into Release finds nothing left to
  // do.
  character_.reset();
  TriggerExit();
  // Also at full speed: the easing in may be just about to begin.
  device::SlowMotion::StopSlowmotion();
}

}  // namespace ks::world
