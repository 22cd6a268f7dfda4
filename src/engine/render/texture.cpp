#include "engine/render/texture.h"

namespace ks::inline engine {

TexturePtr Texture::Create(Bitmap image, TextureOptions options) {
  auto texture = std::make_shared<Texture>();
  texture->image_ = std::move(image);
  texture->options_ = options;
  return texture;
}

TexturePtr Texture::CreateTarget(int width, int height) {
  TexturePtr texture = Create({}, {.mipmaps = false});
  texture->image_.width = width;
  texture->image_.height = height;
  texture->isTarget_ = true;
  return texture;
}

Bitmap& Texture::Edit() {
  MarkChanged();
  return image_;
}

}  // namespace ks::inline engine
