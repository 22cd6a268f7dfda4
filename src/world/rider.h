#pragma once

#include "engine/core/object.h"

namespace ks::bike {
class ICharacterController;
}

namespace ks::world {

/// A rider with their bike: the player, or a computer rider.
using Rider = bike::ICharacterController;
using RiderRef = Ref<Rider>;

}  // namespace ks::world
