#pragma once

#include <memory>

#include "engine/scene/template.h"
#include "foundation/enums.h"

namespace ks::inline engine {

class Sprite;
class Text;
class Texture;
struct Material;

}  // namespace ks::inline engine

namespace ks::data {

using foundation::CurrencyType;
using foundation::GameMode;
using foundation::MissionType;

using ImageRef = std::shared_ptr<Sprite>;

}  // namespace ks::data
