#pragma once

#include <map>
#include <tuple>

#include "engine/core/geometry.h"
#include "engine/render/texture.h"
#include "engine/ui/text/font.h"

namespace ks::inline engine {

/// Distance fields of the glyphs of all fonts, made when first drawn and kept on shared pages.
class GlyphAtlas {
 public:
  /// Ems between the field's lowest value and its highest.
  static constexpr float kFieldRange = 1.f / 3.f;

  struct Entry {
    const Texture* page = nullptr;  ///< Null for a glyph without ink.
    Rect box;                       ///< Ems from the pen.
    Rect uv;
  };

  /// Large letters get a finer field, or their corners would show as rounded.
  const Entry& Find(Font& font, unsigned glyph, float pixelsPerEm);

 private:
  Entry Add(Font& font, unsigned glyph, int texelsPerEm);
  Vec2i Reserve(Vec2i size);

  std::map<std::tuple<const Font*, unsigned, int>, Entry> entries_;
  std::vector<std::shared_ptr<Texture>> pages_;
  Vec2i cursor_;
  int shelfHeight_ = 0;
};

}  // namespace ks::inline engine
