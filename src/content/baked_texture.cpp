#include "content/baked_texture.h"

#include "engine/core/assets.h"
#include "engine/scene/resources.h"

namespace ks::content {

TexturePtr BakedTexture(std::string_view name, TextureOptions options) {
  const std::string path = "textures/" + std::string(name) + ".png";
  return Resources::Cached<Texture>(path, [&] {
    Result<Bitmap> picture = Bitmap::DecodePng(Assets::Require(path));
    if (!picture) throw AssetError(path + ": " + picture.Message());
    return Texture::Create(std::move(*picture), options);
  });
}

}  // namespace ks::content
