#pragma once

#include "engine/core/color.h"
#include "engine/ui/ui_rect.h"

namespace ks::inline engine {

class Painter;

/// Something drawn in a rectangle. Derive from it to draw shapes of your own.
class Graphic : public UiComponent {
 public:
  Rgba color;
  Rgba tint;                   ///< Multiplies the colour. A button sets it to show its state.
  bool raycastTarget = false;  ///< Whether it stops fingers. A node that handles them always does.

  void SetAlpha(float alpha) { color.a = alpha; }
  /// Draws in the node's own space.
  virtual void Paint(Painter& painter) = 0;
  /// The size that its content asks of a layout.
  virtual float PreferredSize(int axis) = 0;
};

}  // namespace ks::inline engine
