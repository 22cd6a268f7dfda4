#pragma once

#include <cstdint>
#include <vector>

namespace ks::inline engine {

/// One byte a pixel, top row first.
struct GreyBitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

/// Turns an anti-aliased shape into a signed distance field `shrink` times smaller, with `spread`
/// pixels of margin all round. Half grey is the edge, white is `spread` pixels inside it and black
/// as far outside.
GreyBitmap MakeDistanceField(const GreyBitmap& coverage, int shrink, int spread);

}  // namespace ks::inline engine
