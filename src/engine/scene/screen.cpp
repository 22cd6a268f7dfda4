/*
 * Keeps the surface's size and insets as shared state, which the host sets and SafeArea combines.
 */
#include "engine/scene/screen.h"

#include "engine/core/global.h"

namespace ks::inline engine {
namespace {

Global<Vec2i> screenSize{Vec2i(1280, 720)};
Global<Insets> screenInsets;

}  // namespace

Vec2i Screen::Size() { return *screenSize; }

Rect Screen::SafeArea() {
  const Insets& insets = *screenInsets;
  const Vec2 size(Size());
  // Insets of 100 left and 50 right leave 1130 of 1280 pixels; oversized ones leave 0.
  return {insets.left, insets.bottom, std::max(0.f, size.x - insets.left - insets.right),
          std::max(0.f, size.y - insets.top - insets.bottom)};
}

// At least one pixel each way, so Aspect never divides by zero.
void Screen::SetSize(Vec2i size) { screenSize = Vec2i(std::max(size.x, 1), std::max(size.y, 1)); }

void Screen::SetInsets(const Insets& insets) { screenInsets = insets; }

}  // namespace ks::inline engine
