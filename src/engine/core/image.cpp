#include "engine/core/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <memory>

namespace ks::inline engine {

Bitmap Bitmap::Filled(int width, int height, Rgba8 color) {
  return {width, height, std::vector(static_cast<size_t>(width) * height, color)};
}

Result<Bitmap> Bitmap::DecodePng(std::string_view bytes) {
  int width = 0, height = 0, channels = 0;
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                            &width, &height, &channels, sizeof(Rgba8)),
      stbi_image_free);
  if (!decoded) return Error{std::string("not a readable picture: ") + stbi_failure_reason()};
  Bitmap bitmap = Filled(width, height, {});
  std::memcpy(static_cast<void*>(bitmap.pixels.data()), decoded.get(), bitmap.pixels.size() * sizeof(Rgba8));
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  std::string bytes;
  const auto append = [](void* target, void* data, int size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
  };
  stbi_write_png_to_func(append, &bytes, width, height, sizeof(Rgba8), pixels.data(), 0);
  return bytes;
}

}  // namespace ks::inline engine
