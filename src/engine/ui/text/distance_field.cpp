/*
 * Seeds two grids at the size of the coverage, one with squared distances to ink and one to paper,
 * then spreads them over the whole grid and averages their signed difference down to the smaller
 * field. Seeding must be finished before Propagate, which replaces the seeds with final distances.
 * Both shrink and spread must be above zero, since their product is a divisor.
 */
#include "engine/ui/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace ks::inline engine {
namespace {

// Stands for no source found yet. It is finite because subtracting two infinite heights would give
// no number.
constexpr float kFar = 1e12f;

/// Squared distances to a shape, by Felzenszwalb and Huttenlocher's lower envelope of parabolas.
class DistanceGrid {
 public:
  DistanceGrid(int width, int height, float initial)
      : width_(width),
        height_(height),
        cells_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), initial) {}

  float& At(int x, int y) {
    return cells_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                  static_cast<std::size_t>(x)];
  }

  void Propagate() {
    // The rows work on what the columns left, so the squares add up: a source 3 cells down and 4
    // across gives 9 + 16 = 25.
    for (int x = 0; x < width_; ++x) PropagateLine(&At(x, 0), width_, height_);
    for (int y = 0; y < height_; ++y) PropagateLine(&At(0, y), 1, width_);
  }

 private:
  struct Parabola {
    float centre;
    float height;
    // Where along the line this parabola becomes the lowest; it stays so until the next one's
    // start.
    float lowestFrom;
  };

  void PropagateLine(float* line, std::ptrdiff_t stride, int length) {
    // A line of one value comes out as it went in, and the margin round a glyph is most of the field.
    int same = 1;
    while (same < length && line[same * stride] == line[0]) ++same;
    if (same == length) return;
    envelope_.assign(1, {0.f, line[0], -kFar});
    for (int i = 1; i < length; ++i) {
      Parabola next{static_cast<float>(i), line[i * stride], 0.f};
      while (true) {
        const Parabola& last = envelope_.back();
        // Where the two curves cross. Height 0 at cell 0 and height 9 at cell 4 meet at 9 / 8 + 2
        // = 3.125.
        next.lowestFrom =
            (next.height - last.height) / (2 * (next.centre - last.centre)) + (next.centre + last.centre) / 2;
        // If the crossing is not past the last curve's own start, that curve is nowhere the lowest
        // and is dropped. The first one stays, so back() always has something to return.
        if (next.lowestFrom > last.lowestFrom || envelope_.size() == 1) break;
        envelope_.pop_back();
      }
      envelope_.push_back(next);
    }
    // Moves only forwards, as the starts ascend, so the whole line takes linear time. The envelope
    // holds copies of the heights, which lets the line be overwritten in place.
    std::size_t lowest = 0;
    for (int i = 0; i < length; ++i) {
      const auto at = static_cast<float>(i);
      while (lowest + 1 < envelope_.size() && envelope_[lowest + 1].lowestFrom < at) ++lowest;
      const float offset = at - envelope_[lowest].centre;
      line[i * stride] = envelope_[lowest].height + offset * offset;
    }
  }

  int width_;
  int height_;
  std::vector<float> cells_;
  std::vector<Parabola> envelope_;
};

}  // namespace

GreyBitmap MakeDistanceField(const GreyBitmap& coverage, int shrink, int spread) {
  // Rounded up so that no column is lost: 25 pixels shrunk by 2 with a spread of 8 give 13 + 16 =
  // 29.
  GreyBitmap field{.width = (coverage.width + shrink - 1) / shrink + 2 * spread,
                   .height = (coverage.height + shrink - 1) / shrink + 2 * spread,
                   .pixels = {}};
  const int margin = spread * shrink;
  // The starting values describe blank paper everywhere, so the margin and uncovered pixels need
  // no seeding.
  DistanceGrid toInk(field.width * shrink, field.height * shrink, kFar);
  DistanceGrid toPaper(field.width * shrink, field.height * shrink, 0.f);

  // A partly covered pixel tells how far its centre is from the edge, which keeps curves smooth.
  auto pixel = coverage.pixels.begin();
  for (int y = margin; y < margin + coverage.height; ++y) {
    for (int x = margin; x < margin + coverage.width; ++x, ++pixel) {
      if (*pixel == 0) continue;
      // A value of 64 gives -0.25, a centre a quarter pixel outside the ink; 191 gives 0.25, as
      // far inside. A full pixel tells nothing about the edge, so its distance to paper must come
      // from its neighbours.
      const float depth = static_cast<float>(*pixel) / 255.f - 0.5f;
      toInk.At(x, y) = depth < 0 ? depth * depth : 0.f;
      toPaper.At(x, y) = *pixel == 255 ? kFar : depth > 0 ? depth * depth : 0.f;
    }
  }
  toInk.Propagate();
  toPaper.Propagate();

  // Averages a block and scales it so that the margin's width spans half the range. With shrink 2
  // and spread 8, four samples 8 pixels inside sum to 32, which gives 0.5 + 0.25, stored as 191.
  const float sumToLevel = 0.5f / static_cast<float>(shrink * shrink * margin);
  field.pixels.reserve(static_cast<std::size_t>(field.width) * static_cast<std::size_t>(field.height));
  for (int y = 0; y < field.height * shrink; y += shrink) {
    for (int x = 0; x < field.width * shrink; x += shrink) {
      float sum = 0;
      for (int i = 0; i < shrink * shrink; ++i) {
        const int sampleX = x + i % shrink;
        const int sampleY = y + i / shrink;
        // Positive inside the ink, negative outside.
        sum += std::sqrt(toPaper.At(sampleX, sampleY)) - std::sqrt(toInk.At(sampleX, sampleY));
      }
      const float level = std::clamp(0.5f + sum * sumToLevel, 0.f, 1.f);
      field.pixels.push_back(static_cast<std::uint8_t>(std::lround(level * 255.f)));
    }
  }
  return field;
}

}  // namespace ks::inline engine
