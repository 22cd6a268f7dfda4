/*
 * Creates, decodes, encodes and halves bitmaps, leaving the file formats to the stb libraries.
 * Pixels cross over as raw bytes, row after row without padding, so Rgba8 must stay four bytes in
 * the order r, g, b, a.
 */
#include "engine/core/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <memory>

namespace ks::inline engine {

Bitmap Bitmap::Filled(int width, int height, Rgba8 color) {
  // The cast comes first so that the product is computed as size_t and not as int.
  return {width, height, std::vector(static_cast<size_t>(width) * height, color)};
}

GreyBitmap GreyBitmap::Filled(int width, int height, std::uint8_t level) {
  return {width, height, std::vector(static_cast<size_t>(width) * height, level)};
}

Result<Bitmap> Bitmap::DecodePng(std::string_view bytes) {
  int width = 0, height = 0, channels = 0;
  // Asking for sizeof(Rgba8), that is 4, channels makes stb expand grey or opaque pictures to
  // RGBA. The buffer belongs to stb and goes back through stbi_image_free.
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                            &width, &height, &channels, sizeof(Rgba8)),
      stbi_image_free);
  if (!decoded) return Error{std::string("not a readable picture: ") + stbi_failure_reason()};
  Bitmap bitmap = Filled(width, height, {});
  std::memcpy(static_cast<void*>(bitmap.pixels.data()), decoded.get(), bitmap.pixels.size() * sizeof(Rgba8));
  return bitmap;
}

namespace {

// The write callback for stb, which may deliver the file in several pieces; `target` is the string
// being filled.
void Append(void* target, void* data, int size) {
  static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
}

}  // namespace

std::string Bitmap::EncodePng() const {
  std::string bytes;
  // The final 0 is the stride, which stb takes to mean tightly packed rows.
  stbi_write_png_to_func(Append, &bytes, width, height, sizeof(Rgba8), pixels.data(), 0);
  return bytes;
}

std::string Bitmap::EncodeJpeg(int quality) const {
  std::string bytes;
  // JPEG has no alpha, so stb leaves that channel out.
  stbi_write_jpg_to_func(Append, &bytes, width, height, sizeof(Rgba8), pixels.data(), quality);
  return bytes;
}

Bitmap Bitmap::Halved() const {
  // An odd last row or column is dropped: 5 x 3 becomes 2 x 1. A side of 1 becomes 0.
  Bitmap half = Filled(width / 2, height / 2, {});
  // Adding 2 rounds to nearest: 1, 2, 2, 2 sum to 7, and 9 / 4 gives 2. The sum is an int, so it
  // can't overflow a byte.
  const auto mean = [](auto... channels) { return static_cast<uint8_t>((channels + ... + 2) / 4); };
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const Rgba8 a = At(2 * x, 2 * y), b = At(2 * x + 1, 2 * y), c = At(2 * x, 2 * y + 1),
                  d = At(2 * x + 1, 2 * y + 1);
      half.At(x, y) = {mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g), mean(a.b, b.b, c.b, d.b),
                       mean(a.a, b.a, c.a, d.a)};
    }
  }
  return half;
}

}  // namespace ks::inline engine
