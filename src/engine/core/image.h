#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/result.h"

namespace ks::inline engine {

/// Pixels in main memory, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Rgba8> pixels;

  static Bitmap Filled(int width, int height, Rgba8 color);
  static Result<Bitmap> DecodePng(std::string_view bytes);

  Rgba8& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  Rgba8 At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  std::string EncodePng() const;
  /// Quality from 1 to 100. The alpha channel is dropped.
  std::string EncodeJpeg(int quality) const;
  /// Each pixel the mean of a square of four: a smooth picture of half the size. An odd last row or column is
  /// dropped.
  Bitmap Halved() const;
};

/// One byte a pixel, top row first: the coverage of a shape, a distance field, or the alpha of a mask.
struct GreyBitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  static GreyBitmap Filled(int width, int height, std::uint8_t level);

  std::uint8_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  std::uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace ks::inline engine
