/*
 * Moves vertices from a graphic's space to the screen and passes them to the draw list, with at
 * most one clip of its own pushed at a time.
 */
#include "engine/ui/painter.h"

namespace ks::inline engine {

Painter::~Painter() {
  if (clip_) list_.PopClip();
}

void Painter::Begin(const Affine& toScreen, const Rect& clip, Rgba color) {
  toScreen_ = toScreen;
  color_ = color;
  // Graphics in a row with the same clip share it; the last one is popped by the destructor.
  if (clip_ == clip) return;
  if (clip_) list_.PopClip();
  list_.PushClip({clip.Min(), clip.Max()});
  clip_ = clip;
}

void Painter::Quads(std::span<OverlayVertex> corners, const Brush& brush) {
  if (corners.empty()) return;
  for (OverlayVertex& corner : corners) corner.position = toScreen_ * corner.position;
  list_.AddQuads(corners, brush);
}

void Painter::Fan(std::span<OverlayVertex> vertices, const Brush& brush) {
  for (OverlayVertex& vertex : vertices) vertex.position = toScreen_ * vertex.position;
  list_.AddFan(vertices, brush);
}

}  // namespace ks::inline engine
