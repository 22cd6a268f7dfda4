#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace ks::content {

/// What a nitro pick-up plays.
inline constexpr std::string_view kNitroEffect = "NitroFx";

/// The VFXManager with every named effect. A scene that is ridden in needs one.
void BuildEffectsManager(Node& root);

}  // namespace ks::content
