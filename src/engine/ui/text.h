#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text/text_layout.h"

namespace ks::inline engine {

/// A label. It is shaped again only when its text or style has changed.
class Text final : public Graphic {
 public:
  Text() = default;
  explicit Text(std::string_view text) : text_(text) {}

  TextStyle style;
  float weight = 0.f;        ///< Ems added round every stroke.
  float outlineWidth = 0.f;  ///< Ems, up to about 0.12.
  Rgba outlineColor = kBlack;
  Vec2 shadowOffset;  ///< Ems.
  Rgba shadowColor = kClear;
  Rgba shadeBottom;        ///< Multiplies the colour towards the baseline.
  Signal<> onLayoutDirty;  ///< The text has changed.

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  /// As it reads on the screen, without tags.
  std::string PlainText();
  const TextLayout& Placed();

  void Paint(Painter& painter) override;
  float PreferredSize(int axis) override;

 private:
  void Shape();

  std::string text_;
  TextLayout layout_;
  std::optional<TextStyle> shapedStyle_;
  std::optional<Vec2> placedBox_;
};

}  // namespace ks::inline engine
