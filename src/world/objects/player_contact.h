#pragma once

#include "world/rider.h"

namespace ks::inline engine {
class Collider;
}

namespace ks::world {

/// The player, when the collider is of their bike or of their fallen body. Unlike the usual contact test,
/// this one also takes a limb that carries the player's tag on its collider and not on its body.
RiderRef FindPlayerOrLimb(Collider& other);

bool IsPlaying();

}  // namespace ks::world
