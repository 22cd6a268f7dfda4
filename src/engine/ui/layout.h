#pragma once

#include "engine/ui/ui_rect.h"

namespace ks::inline engine {

/// Layouts are rebuilt at the end of a frame in which a size, a text or the set of children changed.
class Layout {
 public:
  /// Asks for that after a layout's own fields were changed.
  static void MarkDirty(UiRect& rect);
  /// Lays out this rectangle and all below it at once.
  static void RebuildNow(UiRect& rect);
  /// What a node asks for: its LayoutElement's wish, else its group's, its graphic's or its present size.
  static float PreferredSize(UiRect& rect, int axis);
  /// The engine does this every frame.
  static void RebuildDirty();
};

/// What a child asks of its parent's layout.
class LayoutElement final : public Component {
 public:
  bool ignoreLayout = false;
  Vec2 preferred{-1.f};  ///< Negative for no wish.
  float flexible = 0.f;  ///< Its share of the room left over in a row or column that controls sizes.
};

/// Sets sizes or places children. All widths are settled before any height.
class LayoutController : public UiComponent {
 public:
  virtual void Arrange(int axis) = 0;

 protected:
  void OnEnable() override { Layout::MarkDirty(GetRect()); }
};

/// Sizes its rectangle to what its text or its layout asks for.
class ContentSizeFitter final : public LayoutController {
 public:
  bool fitWidth = false;
  bool fitHeight = false;
  /// Negative for no limit. Held to it, a layout shares out the shortage among its children, and a text
  /// shrinks as far as its style allows.
  Vec2 maxSize{-1.f};

  void Arrange(int axis) override;
};

class AspectRatioFitter final : public LayoutController {
 public:
  enum class Mode { WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
  Mode mode = Mode::FitInParent;

  void SetAspectRatio(float ratio);
  void Arrange(int axis) override;

 private:
  float ratio_ = 1.f;
};

}  // namespace ks::inline engine
