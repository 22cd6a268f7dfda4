#pragma once

#include "engine/core/geometry.h"

namespace ks::inline engine {

/// Pixels that a notch or a rounded corner takes from each edge.
struct Insets {
  float left = 0.f;
  float right = 0.f;
  float top = 0.f;
  float bottom = 0.f;
};

/// The surface that the game is shown on, in pixels from its lower left corner. It has a size also when
/// nothing is drawn.
class Screen {
 public:
  static Vec2i Size();
  static int Width() { return Size().x; }
  static int Height() { return Size().y; }
  static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }
  static Rect SafeArea();

  /// For the host: the window, the driver or a test.
  static void SetSize(Vec2i size);
  static void SetInsets(const Insets& insets);
};

}  // namespace ks::inline engine
