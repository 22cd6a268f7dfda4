#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/screen.h"
#include "engine/ui/fwd.h"

namespace ks::inline engine {

class Texture;

/// A picture for the interface: part of a baked atlas, or a whole texture.
///
/// `assets/sprites/coin.svg` is the resource "Sprites/coin", and the flag of Brazil is "Flags/BR".
struct Sprite {
  std::string name;
  Vec2 size{1.f};               ///< Canvas units, with the outset.
  Insets border;                ///< The parts that keep their size when the picture is stretched.
  float outset = 0.f;           ///< How far the picture reaches beyond its rectangle, as a shadow does.
  Rect uv{0.f, 0.f, 1.f, 1.f};  ///< From the texture's top left.
  std::string atlasPath;        ///< Read when the sprite is first drawn.
  std::shared_ptr<Texture> texture;

  /// Null when there is none.
  static SpriteRef Load(std::string_view path);
  static SpriteRef FromTexture(std::shared_ptr<Texture> texture, std::string name = {});
  /// Everything in "Sprites" or in "Flags", by name.
  static std::vector<SpriteRef> LoadAll(std::string_view folder);
  /// Lets Resources::Load find the baked sprites too.
  static void RegisterLoader();

  const Texture& GetTexture();
};

}  // namespace ks::inline engine
