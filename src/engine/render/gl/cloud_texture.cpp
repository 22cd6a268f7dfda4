/*
 * Builds the cloud noise by adding five octaves of wrapping lattice noise, then stores each
 * pixel's density with its slopes. The fixed seed and the order of the octaves decide the pattern.
 */
#include "engine/render/gl/cloud_texture.h"

#include "engine/core/random.h"

namespace ks::inline engine {
namespace {

constexpr int kPixels = 256;

/// Random heights on a square lattice that wraps round, blended smoothly.
class Octave {
 public:
  Octave(int cells, RandomStream& random)
      : cells_(cells), heights_(static_cast<size_t>(cells) * static_cast<size_t>(cells)) {
    for (float& height : heights_) height = random.Range(-1.f, 1.f);
  }

  float At(int x, int y) const {
    // With 5 cells, pixel 100 gives 500 / 256, so column 1 and a share of 244 / 256.
    const int column = x * cells_ / kPixels;
    const int row = y * cells_ / kPixels;
    const auto share = [this](int pixel) { return static_cast<float>(pixel * cells_ % kPixels) / kPixels; };
    const auto along = [&](int atRow) {
      return SmoothStep(Height(column, atRow), Height(column + 1, atRow), share(x));
    };
    return SmoothStep(along(row), along(row + 1), share(y));
  }

 private:
  // The remainder joins the last cell to the first, so the texture tiles.
  float Height(int column, int row) const { return heights_[row % cells_ * cells_ + column % cells_]; }

  int cells_;
  std::vector<float> heights_;
};

}  // namespace

TexturePtr gl::MakeCloudTexture() {
  RandomStream random(11);
  std::vector density(size_t{kPixels} * kPixels, 0.5f);
  // The halving weights add up to about 0.52, which spreads density round 0.5 over roughly 0 to 1.
  float weight = 0.27f;
  for (const int cells : {5, 11, 23, 47, 97}) {
    const Octave octave(cells, random);
    for (int i = 0; i < kPixels * kPixels; ++i) density[i] += weight * octave.At(i % kPixels, i / kPixels);
    weight *= 0.5f;
  }

  const auto at = [&density](int x, int y) {
    // Adding the width first keeps the remainder positive: x = -3 reads column 253.
    return density[(y + kPixels) % kPixels * kPixels + (x + kPixels) % kPixels];
  };
  Bitmap bitmap = Bitmap::Filled(kPixels, kPixels, {});
  for (int y = 0; y < kPixels; ++y) {
    for (int x = 0; x < kPixels; ++x) {
      bitmap.At(x, y) =
          Rgba{at(x, y), 0.5f + at(x + 3, y) - at(x - 3, y), 0.5f + at(x, y + 3) - at(x, y - 3)};
    }
  }
  return Texture::Create(std::move(bitmap), {.repeat = true, .mipmaps = false});
}

}  // namespace ks::inline engine
