/*
 * Turns a picture's name into a PNG path among the assets and decodes it, either into a texture
 * cached under that path or into pixels that the caller owns.
 */
#include "content/baked_texture.h"

#include "engine/core/assets.h"
#include "engine/scene/resources.h"

namespace ks::content {

namespace {

std::string PathOf(std::string_view name) { return "textures/" + std::string(name) + ".png"; }

Bitmap Decode(const std::string& path) {
  Result<Bitmap> picture = Bitmap::DecodePng(Assets::Require(path));
  if (!picture) throw AssetError(path + ": " + picture.Message());
  return std::move(*picture);
}

}  // namespace

TexturePtr BakedTexture(std::string_view name, TextureOptions options) {
  const std::string path = PathOf(name);
  // The options are no part of the key, so callers that share a picture must agree on them.
  return Resources::Cached<Texture>(path, [&] { return Texture::Create(Decode(path), options); });
}

Bitmap BakedPixels(std::string_view name) { return Decode(PathOf(name)); }

}  // namespace ks::content
