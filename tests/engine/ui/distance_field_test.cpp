/*
 * Compares the engine's distance field with a brute-force one that measures each sample against
 * all the others. The slow version pads the coverage, seeds squared distances to ink and to paper,
 * finds the nearest of each, and averages blocks of samples into bytes. A soft-edged ring and a
 * few tiny bitmaps serve as input.
 */
#include "engine/ui/text/distance_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace ks::test {
namespace {

// Row by row; both factors are widened before the multiplication, so it cannot overflow an int.
size_t Index(int x, int y, int width) {
  return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
}

/// The same field by trying every pair of samples: slow, but plainly right.
GreyBitmap SlowField(const GreyBitmap& coverage, int shrink, int spread) {
  // Rounds the coverage up to whole output cells and adds the spread on both sides. For 14 by 11
  // with shrink 2 and spread 3 that is (7 + 6) * 2 = 26 by (6 + 6) * 2 = 24 samples, hence a field
  // of 13 by 12.
  const int width = ((coverage.width + shrink - 1) / shrink + 2 * spread) * shrink;
  const int height = ((coverage.height + shrink - 1) / shrink + 2 * spread) * shrink;
  const int margin = spread * shrink;
  // Starts as blank paper: no distance to paper, and ink too far away to matter.
  std::vector<float> toInk(static_cast<size_t>(width * height), 1e12f);
  std::vector<float> toPaper(toInk.size(), 0.f);
  for (int y = 0; y < coverage.height; ++y) {
    for (int x = 0; x < coverage.width; ++x) {
      const int value = coverage.pixels[Index(x, y, coverage.width)];
      if (value == 0) continue;
      // Partial coverage puts the edge inside the sample. A value of 64 gives a depth of about
      // -0.25, so ink is 0.25 away, stored squared as 0.06, and paper is at 0.
      const float depth = static_cast<float>(value) / 255.f - 0.5f;
      const size_t cell = Index(x + margin, y + margin, width);
      toInk[cell] = depth < 0 ? depth * depth : 0.f;
      toPaper[cell] = value == 255 ? 1e12f : depth > 0 ? depth * depth : 0.f;
    }
  }
  const auto nearest = [&](const std::vector<float>& seeds, int x, int y) {
    float best = 1e30f;
    for (int v = 0; v < height; ++v) {
      for (int u = 0; u < width; ++u) {
        const auto offset = static_cast<float>((u - x) * (u - x) + (v - y) * (v - y));
        // Seeds and offsets are both squared, so they add up directly and one root at the end
        // suffices.
        best = std::min(best, seeds[Index(u, v, width)] + offset);
      }
    }
    return std::sqrt(best);
  };
  GreyBitmap field{.width = width / shrink, .height = height / shrink, .pixels = {}};
  // Averages the block and maps a distance of one margin to half the range. With shrink 2 and
  // spread 3, four samples each 6 deep sum to 24, and 24 * 0.5 / 24 lifts the level from 0.5 to 1;
  // an edge stays at 0.5, or 128.
  const float sumToLevel = 0.5f / static_cast<float>(shrink * shrink * margin);
  for (int y = 0; y < height; y += shrink) {
    for (int x = 0; x < width; x += shrink) {
      float sum = 0;
      for (int i = 0; i < shrink * shrink; ++i)
        sum +=
            nearest(toPaper, x + i % shrink, y + i / shrink) - nearest(toInk, x + i % shrink, y + i / shrink);
      field.pixels.push_back(
          static_cast<uint8_t>(std::lround(std::clamp(0.5f + sum * sumToLevel, 0.f, 1.f) * 255.f)));
    }
  }
  return field;
}

/// A ring with soft edges, off centre, so that lines through it, beside it and in the margin all occur.
GreyBitmap Ring(int width, int height) {
  GreyBitmap ring{.width = width, .height = height, .pixels = {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float from = std::hypot(static_cast<float>(x) - 5.3f, static_cast<float>(y) - 4.6f);
      // Full ink between 2 and 5 from the centre, fading to none at 1 and at 6.
      ring.pixels.push_back(static_cast<uint8_t>(std::clamp(2.5f - std::abs(from - 3.5f), 0.f, 1.f) * 255.f));
    }
  }
  return ring;
}

TEST(DistanceFieldTest, MatchesEveryPairOfSamples) {
  struct Case {
    GreyBitmap coverage;
    int shrink = 1;
    int spread = 1;
  };
  // The odd height of 11 with shrink 2 exercises the rounding up. Without ink the sum is hugely
  // negative and clamps to 0.
  const Case cases[] = {
      {Ring(14, 11), 2, 3},
      {Ring(9, 12), 1, 2},
      {{.width = 3, .height = 2, .pixels = {0, 255, 0, 0, 128, 0}}, 2, 2},  // a stroke one sample wide
      {{.width = 2, .height = 2, .pixels = {0, 0, 0, 0}}, 2, 1},            // a space: no ink at all
  };
  for (const Case& test : cases) {
    const GreyBitmap fast = MakeDistanceField(test.coverage, test.shrink, test.spread);
    const GreyBitmap slow = SlowField(test.coverage, test.shrink, test.spread);
    // The sizes must match before the loop, which indexes the fast field by the slow one's length.
    ASSERT_EQ(fast.width, slow.width);
    ASSERT_EQ(fast.height, slow.height);
    for (size_t i = 0; i < slow.pixels.size(); ++i)
      EXPECT_NEAR(fast.pixels[i], slow.pixels[i], 1) << "at " << i % slow.width << ", " << i / slow.width;
  }
}

}  // namespace
}  // namespace ks::test
