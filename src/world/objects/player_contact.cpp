/*
 * Resolves a collider to the player's rider, and tells whether the game is in its Play state.
 */
#include "world/objects/player_contact.h"

#include "bike/character/character_controller.h"
#include "bike/character/gameplay_utilities.h"
#include "bike/rider/ragdoll_parts.h"
#include "engine/physics/collider.h"
#include "foundation/layers.h"
#include "foundation/state/game_state_manager.h"

namespace ks::world {

RiderRef FindPlayerOrLimb(Collider& other) {
  if (const RiderRef player = bike::GameplayUtilities::TryGetContactPlayer(other)) return player;
  // Colliders without the player's tag end here. A tagged limb still counts only while its owner
  // is set and is the player.
  if (!other.GetNode().HasTag(foundation::tags::kPlayer)) return {};
  const auto limb = other.GetNode().Get<bike::RagdollSFX>();
  return limb && limb->owner && limb->owner->VehicleStats().isPlayer ? limb->owner : nullptr;
}

bool IsPlaying() { return foundation::GameStateManager::CurrentState() == foundation::GameState::Play; }

}  // namespace ks::world
