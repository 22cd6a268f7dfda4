/*
 * Brings three foundation enumerations into ks::data and declares two engine types that are used
 * by name only.
 */
#pragma once

#include "engine/scene/template.h"
#include "engine/ui/fwd.h"
#include "foundation/enums.h"

namespace ks::inline engine {

class Texture;
struct Material;

}  // namespace ks::inline engine

namespace ks::data {

using foundation::CurrencyType;
using foundation::GameMode;
using foundation::MissionType;

}  // namespace ks::data
