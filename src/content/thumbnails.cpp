/*
 * Registers a sprite loader that maps a path to a PNG under thumbnails/ and decodes it when asked.
 */
#include "content/thumbnails.h"

#include "engine/core/assets.h"
#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"

namespace ks::content {

void RegisterThumbnails() {
  Resources::AddLoader<Sprite>([](std::string_view path) -> SpriteRef {
    const std::string file = fmt::format("thumbnails/{}.png", path);
    // An absent picture gives null, but one that exists and cannot be decoded throws with its file
    // name.
    if (!Assets::Exists(file)) return nullptr;
    Result<Bitmap> picture = Bitmap::DecodePng(Assets::Require(file));
    if (!picture) throw AssetError(file + ": " + picture.Message());
    return Sprite::FromTexture(Texture::Create(std::move(*picture)), std::string(path));
  });
}

}  // namespace ks::content
