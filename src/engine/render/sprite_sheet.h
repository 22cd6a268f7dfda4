#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/particle_settings.h"

namespace ks::inline engine {

/// The built-in pictures of particles, lines and projectors, all on one texture.
class SpriteSheet {
 public:
  static const Texture& GetTexture();
  static Box2 CellOf(ParticleSprite sprite);
};

}  // namespace ks::inline engine
