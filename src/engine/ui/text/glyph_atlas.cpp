/*
 * Makes a glyph's distance field the first time it is asked for, copies it into a page and
 * remembers where it lies. Pages are filled in shelves, left to right and top down, and only the
 * last page takes new glyphs. Nothing is ever removed, so entries and their page pointers hold for
 * as long as the atlas does.
 */
#include "engine/ui/text/glyph_atlas.h"

namespace ks::inline engine {

namespace {

constexpr int kPageSize = 1024;
constexpr int kCoarseEm = 48;  // Texels.
constexpr int kFineEm = 120;
constexpr float kFineFromPixels = 80.f;
constexpr int kOversampling = 2;

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(Font& font, unsigned glyph, float pixelsPerEm) {
  // Exactly 80 pixels still uses the coarse field. A glyph drawn both small and large is stored
  // twice.
  const int texelsPerEm = pixelsPerEm > kFineFromPixels ? kFineEm : kCoarseEm;
  const auto [entry, isNew] = entries_.try_emplace({&font, glyph, texelsPerEm});
  if (isNew) entry->second = Add(font, glyph, texelsPerEm);
  return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(Font& font, unsigned glyph, int texelsPerEm) {
  const Font::Picture picture = font.Render(glyph, texelsPerEm * kOversampling);
  // The empty entry is remembered as well, so a blank is rendered only once.
  if (picture.coverage.pixels.empty()) return {};
  const auto em = static_cast<float>(texelsPerEm);
  // Half the range on either side of the edge: 8 texels for the coarse field, 20 for the fine.
  const int spread = RoundToInt(em * kFieldRange / 2.f);
  const GreyBitmap field = MakeDistanceField(picture.coverage, kOversampling, spread);

  // Must come before pages_.back(), as it may add the page that the glyph goes on.
  const Vec2i corner = Reserve({field.width, field.height});
  GreyBitmap& page = pages_.back()->EditAlpha(corner.y, field.height);
  auto level = field.pixels.begin();
  for (int y = 0; y < field.height; ++y) {
    for (int x = 0; x < field.width; ++x) page.At(corner.x + x, corner.y + y) = *level++;
  }

  const Vec2 size(field.width, field.height);
  // The picture was rendered oversampled, so its offsets are scaled down first; the margin then
  // pushes the corner left and up.
  const Vec2 topLeft = (Vec2(picture.left, picture.top) / float{kOversampling} + Vec2(-spread, spread)) / em;
  const Vec2 uv = Vec2(corner) / float{kPageSize};
  return {pages_.back().get(),
          {topLeft.x, topLeft.y - size.y / em, size.x / em, size.y / em},
          {uv.x, uv.y, size.x / kPageSize, size.y / kPageSize}};
}

Vec2i GlyphAtlas::Reserve(Vec2i size) {
  // A field 40 wide at x 1000 would reach 1040, so it starts a new shelf below the tallest field
  // of this one.
  if (cursor_.x + size.x > kPageSize) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
  if (pages_.empty() || cursor_.y + size.y > kPageSize) {
    pages_.push_back(Texture::CreateMask(GreyBitmap::Filled(kPageSize, kPageSize, 0),
                                         {.mipmaps = false, .keepPixels = true}));
    cursor_ = {};
    shelfHeight_ = 0;
  }
  shelfHeight_ = std::max(shelfHeight_, size.y);
  // Returns the old corner and moves the cursor past the field.
  return std::exchange(cursor_, cursor_ + Vec2i(size.x, 0));
}

}  // namespace ks::inline engine
