#include "engine/render/texture.h"

#include <fmt/format.h>

#include <stdexcept>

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

const Bitmap& Texture::Pixels() const {
  RequirePixels();
  return image_;
}

Bitmap& Texture::Edit() {
  RequirePixels();
  MarkChanged();
  return image_;
}

void Texture::Uploaded() const {
  if (options_.keepPixels || isTarget_) return;
  // Assigning an empty list would keep the capacity.
  std::vector<Rgba8>().swap(image_.pixels);
  pixelsFreed_ = true;
}

void Texture::RequirePixels() const {
  if (pixelsFreed_)
    throw std::logic_error(fmt::format("The pixels of a {} x {} texture were freed once it was drawn",
                                       image_.width, image_.height));
}

}  // namespace ks::inline engine
