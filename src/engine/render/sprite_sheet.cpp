/*
 * Paints the built-in particle pictures by formula into one texture and finds the cell of each. A
 * sprite's enum value is its cell number, counted row by row. `PaintSheet` and `CellOf` both rely
 * on that, so they must change together.
 */
#include "engine/render/sprite_sheet.h"

namespace ks::inline engine {
namespace {

// Also sets how soft an `Edge` is: it rises from 0 to 1 over 1 / 25.6 of a cell unit, which is
// 1.25 pixels.
constexpr int kCellPixels = 64;
constexpr int kColumns = 4;
constexpr int kRows = 3;

/// 1 well inside a shape, 0 outside, given how far inside the point is.
float Edge(float inside) { return Clamp01(inside * kCellPixels * 0.4f); }

/// The picture at a point of its cell, which runs from -1 to 1 either way.
Rgba Paint(ParticleSprite sprite, Vec2 at) {
  const float radius = Length(at);
  const float fade = Clamp01(1.f - radius);
  switch (sprite) {
    case ParticleSprite::Glow: return kWhite.WithAlpha(SmoothStep(0.f, 1.f, fade));
    case ParticleSprite::Puff: {
      const float lumps =
          0.7f * Noise(at.x * 2.1f + 5.3f, at.y * 2.1f + 1.7f) + 0.3f * Noise(at.x * 5.f, at.y * 5.f);
      // The same noise drives shade and opacity, so thin parts are also darker. Taking off 0.12
      // clears the rim before the cell ends.
      return kWhite.Shaded(0.8f + 0.35f * lumps).WithAlpha(SmoothStep(0.f, 1.f, fade * 3.2f * lumps - 0.12f));
    }
    case ParticleSprite::Disc: return kWhite.WithAlpha(Edge(0.92f - radius));
    case ParticleSprite::Star:
      return kWhite.WithAlpha(
          Clamp01((1.f - std::sqrt(std::abs(at.x)) - std::sqrt(std::abs(at.y))) * 4.f + fade * fade * 0.6f));
    case ParticleSprite::Ring:
      // Full at radius 0.78 and gone 0.15 to either side, at 0.63 and 0.93.
      return kWhite.WithAlpha(SmoothStep(1.f, 0.f, std::abs(radius - 0.78f) / 0.15f));
    case ParticleSprite::Square:
      return kWhite.WithAlpha(Edge(0.9f - std::max(std::abs(at.x), std::abs(at.y))));
    case ParticleSprite::Streak:
      return kWhite.WithAlpha(Clamp01(fade * 2.2f) * Clamp01(1.f - std::abs(at.y)));
    case ParticleSprite::Shard:
      // The least of three distances to straight edges, which leaves a triangle.
      return kWhite.WithAlpha(
          Edge(std::min({at.y + 0.6f + 0.2f * at.x, 0.4f - 0.5f * at.y - at.x, 0.5f - 0.4f * at.y + at.x})));
    case ParticleSprite::Blob: return kWhite.WithAlpha(SmoothStep(0.f, 1.f, fade * 2.f));
  }
  return kWhite;
}

TexturePtr PaintSheet() {
  Bitmap sheet = Bitmap::Filled(kColumns * kCellPixels, kRows * kCellPixels, {});
  for (int y = 0; y < sheet.height; ++y) {
    for (int x = 0; x < sheet.width; ++x) {
      const auto sprite = static_cast<ParticleSprite>(y / kCellPixels * kColumns + x / kCellPixels);
      // The half samples pixel centres, so a cell runs evenly from -0.984 to 0.984.
      sheet.At(x, y) =
          Paint(sprite, (Vec2(x % kCellPixels, y % kCellPixels) + 0.5f) * (2.f / kCellPixels) - 1.f);
    }
  }
  // Smaller mipmaps would blend neighbouring cells into each other.
  return Texture::Create(std::move(sheet), {.mipmaps = false});
}

}  // namespace

const Texture& SpriteSheet::GetTexture() {
  // Painted on the first call and shared by all later ones.
  static const TexturePtr sheet = PaintSheet();
  return *sheet;
}

Box2 SpriteSheet::CellOf(ParticleSprite sprite) {
  const Vec2 cell(static_cast<int>(sprite) % kColumns, static_cast<int>(sprite) / kColumns);
  const Vec2 grid(kColumns, kRows);
  // Value 5 is column 1, row 1: from (0.25, 0.33) to (0.5, 0.67).
  return {cell / grid, (cell + 1.f) / grid};
}

}  // namespace ks::inline engine
