/*
 * Holds pixels until the graphics card has its copy, and tracks the rows still to upload. A mask
 * keeps them in `alpha_`, a picture in `image_`, and `RequirePixels` stops access to the wrong
 * kind or to freed pixels. Edits mark rows; `Uploaded` clears the mark.
 */
#include "engine/render/texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/assert.h"

namespace ks::inline engine {

TexturePtr Texture::Create(Bitmap image, TextureOptions options) {
  auto texture = std::make_shared<Texture>();
  texture->changed_ = {0, image.height};
  texture->image_ = std::move(image);
  texture->options_ = options;
  return texture;
}

TexturePtr Texture::CreateMask(GreyBitmap alpha, TextureOptions options) {
  TexturePtr texture = Create({}, options);
  // `Create` saw an empty picture and marked no rows, so they are set again from the mask.
  texture->changed_ = {0, alpha.height};
  texture->alpha_ = std::move(alpha);
  texture->isMask_ = true;
  return texture;
}

TexturePtr Texture::CreateTarget(int width, int height) {
  TexturePtr texture = Create({}, {.mipmaps = false});
  // Only the size is set: the pixel list stays empty and no rows wait for upload.
  texture->image_.width = width;
  texture->image_.height = height;
  texture->isTarget_ = true;
  return texture;
}

const Bitmap& Texture::Pixels() const {
  RequirePixels(false);
  return image_;
}

Bitmap& Texture::Edit() {
  RequirePixels(false);
  MarkChanged();
  changed_ = {0, image_.height};
  return image_;
}

const GreyBitmap& Texture::Alpha() const {
  RequirePixels(true);
  return alpha_;
}

GreyBitmap& Texture::EditAlpha(int top, int count) {
  RequirePixels(true);
  KS_ASSERT(top >= 0 && count >= 0 && top + count <= alpha_.height);
  MarkChanged();
  int bottom = top + count;
  // Joins the edit to rows still waiting, as one span with any gap included: 3 rows from 2, then 2
  // from 10, become 10 rows from 2.
  if (changed_.count > 0) {
    top = std::min(top, changed_.top);
    bottom = std::max(bottom, changed_.top + changed_.count);
  }
  changed_ = {top, bottom - top};
  return alpha_;
}

void Texture::Uploaded() const {
  changed_ = {};
  if (options_.keepPixels || isTarget_) return;
  // Assigning an empty list would keep the capacity.
  std::vector<Rgba8>().swap(image_.pixels);
  std::vector<std::uint8_t>().swap(alpha_.pixels);
  // The sizes stay, so `Width` and `Height` still answer after the pixels are gone.
  pixelsFreed_ = true;
}

void Texture::RequirePixels(bool mask) const {
  if (mask != isMask_)
    throw std::logic_error(
        fmt::format("A {} x {} texture is {}a mask", Width(), Height(), isMask_ ? "" : "not "));
  if (pixelsFreed_)
    throw std::logic_error(
        fmt::format("The pixels of a {} x {} texture were freed once it was drawn", Width(), Height()));
}

}  // namespace ks::inline engine
