#pragma once

#include "engine/render/projector.h"

namespace ks::content {

/// A soft blob on the ground under a wheel or a car, for the tier whose sharp shadows leave moving things
/// out: without it they float there. `size` is across and along the parent's heading, in metres.
Projector& AddContactShadow(Node& parent, Vec3 at, Vec2 size, LayerBits ground);

}  // namespace ks::content
