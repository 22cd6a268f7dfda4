#pragma once

#include <optional>
#include <span>

#include "engine/render/draw_list.h"
#include "engine/ui/affine.h"

namespace ks::inline engine {

/// Hands a graphic's shapes to the overlay, moved to the screen and masked.
class Painter {
 public:
  explicit Painter(DrawList& list) : list_(list) {}
  Painter(const Painter&) = delete;
  ~Painter();

  void Begin(const Affine& toScreen, const Rect& clip, Rgba color);

  /// The graphic's colour with its tint and the fades above it.
  Rgba Color() const { return color_; }
  float PixelsPerUnit() const { return std::sqrt(std::abs(toScreen_.Determinant())); }
  /// Four corners for each quad, in the node's space. They are overwritten.
  void Quads(std::span<OverlayVertex> corners, const Brush& brush);
  /// A convex shape or a pie round its first vertex, likewise.
  void Fan(std::span<OverlayVertex> vertices, const Brush& brush);

 private:
  DrawList& list_;
  Affine toScreen_;
  std::optional<Rect> clip_;
  Rgba color_;
};

}  // namespace ks::inline engine
