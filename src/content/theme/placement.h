#pragma once

#include <string>

#include "engine/ui/ui_rect.h"

namespace ks::content::theme {

/// Where a widget goes in its parent, in units of the 1920 x 1080 canvas.
struct At {
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};  ///< What it scales and turns about.
  Vec2 position;     ///< Of the pivot, from the anchors.
  Vec2 size;
};

/// `x` and `y` are margins from the edges that the anchor lies on; along a centred axis they go right and up.
/// The pivot is the widget's centre.
At Anchored(Vec2 anchor, float x, float y, float width, float height);

inline At TopLeft(float x, float y, float w, float h) { return Anchored({0.f, 1.f}, x, y, w, h); }
inline At Top(float x, float y, float w, float h) { return Anchored({0.5f, 1.f}, x, y, w, h); }
inline At TopRight(float x, float y, float w, float h) { return Anchored({1.f, 1.f}, x, y, w, h); }
inline At Left(float x, float y, float w, float h) { return Anchored({0.f, 0.5f}, x, y, w, h); }
inline At Centre(float x, float y, float w, float h) { return Anchored({0.5f, 0.5f}, x, y, w, h); }
inline At Right(float x, float y, float w, float h) { return Anchored({1.f, 0.5f}, x, y, w, h); }
inline At BottomLeft(float x, float y, float w, float h) { return Anchored({0.f, 0.f}, x, y, w, h); }
inline At Bottom(float x, float y, float w, float h) { return Anchored({0.5f, 0.f}, x, y, w, h); }
inline At BottomRight(float x, float y, float w, float h) { return Anchored({1.f, 0.f}, x, y, w, h); }
/// Centred, or left to a layout.
inline At Sized(float w, float h) { return Centre(0.f, 0.f, w, h); }

/// The whole parent but for margins.
At Fill(float left, float right, float top, float bottom);
inline At Fill(float margin = 0.f) { return Fill(margin, margin, margin, margin); }
/// The parent's whole width but for a margin on both sides, `y` from its top or its bottom.
At TopBand(float y, float height, float margin = 0.f);
At BottomBand(float y, float height, float margin = 0.f);

UiRect& Place(Node& node, const At& at);
/// A new, empty rectangle.
Node& Box(Node& parent, std::string name, const At& at = Fill());

}  // namespace ks::content::theme
