/*
 * Answers touches in three ways: crashing the bike, breaking a crate, or setting the player's
 * skip-crash flag. ForceCrashItem listens to collisions or to triggers, and both paths meet in
 * Hit, which decides whether the touch counts.
 */
#include "world/hazards/crash_objects.h"

#include "bike/character/gameplay_utilities.h"
#include "bike/connector/arcade_bike_control_connecter.h"
#include "bike/effects/vfx_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "foundation/state/game_state_manager.h"

namespace ks::world {

bool ForceCrashItem::GameStateConditionCheck() {
  const foundation::GameState state = foundation::GameStateManager::CurrentState();
  return state != foundation::GameState::Init && state != foundation::GameState::Ready;
}

void ForceCrashItem::OnCollisionEnter(const Collision& collision) {
  if (!useTrigger) Hit(*collision.node);
}

void ForceCrashItem::OnTriggerEnter(Collider& other) {
  // The connector is looked up on the body's node, since the collider that entered may sit on
  // another one.
  if (useTrigger && other.AttachedBody()) Hit(other.AttachedBody()->GetNode());
}

void ForceCrashItem::Hit(Node& victim) {
  const auto connector = victim.Get<bike::ArcadeBikeControlConnecter>();
  // These tests come before the count drops, so touches by other objects or before the start use
  // up no hits. A count of -1 goes on to -2 and never meets 0.
  if (!connector || !GameStateConditionCheck() || hitCount == 0) return;
  --hitCount;
  connector->TakeDamage(extraHP, true);
  connector->DoCrash(extraForce);
}

void CrateCrashObject::DoContact(Rider& /*rider*/) {
  const Vec3 place = GetNode().TransformPoint(fxOffsetPosition);
  if (isSmallFx) {
    bike::VFXManager::CrateSmallBreak(place);
  } else {
    bike::VFXManager::CrateBreak(place);
  }
  // The effect is placed first, while the crate is still active.
  GetNode().SetActive(false);
}

void SkipCrashComponent::OnTriggerEnter(Collider& other) {
  if (const RiderRef player = bike::GameplayUtilities::TryGetContactPlayer(other)) player->SetSkipCrash(true);
}

}  // namespace ks::world
