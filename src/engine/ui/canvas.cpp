/*
 * Fits a root screen canvas to the display and enrols enabled canvases with the UiSystem.
 * FitScreen divides the size in pixels by ScaleFactor, so the rectangle is measured in canvas
 * units; nested and world canvases keep the size they have.
 */
#include "engine/ui/canvas.h"

#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace ks::inline engine {

float Canvas::ScaleFactor() const {
  const Vec2 ratio = Vec2(std::max(Screen::Width(), 1), std::max(Screen::Height(), 1)) / referenceSize;
  // The smaller ratio wins: with the default reference, a 2400 by 1080 screen gives 1.25 and 1, so
  // the factor is 1.
  if (!matchWidthOrHeight) return std::min(ratio.x, ratio.y);
  // Blended as logarithms, so that twice as wide and half as high cancel out at 0.5.
  return std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), *matchWidthOrHeight));
}

bool Canvas::IsNested() const {
  const Ref<Node> parent = GetNode().Parent();
  return parent && parent->GetInParents<Canvas>();
}

void Canvas::FitScreen() {
  UiRect& rect = GetRect();
  if (space != Space::Screen || IsNested()) return;
  const Vec2 size = Vec2(Screen::Size()) / ScaleFactor();
  if (rect.SizeDelta() != size) rect.SetSizeDelta(size);
  if (GetNode().LocalScale().x != kWorldUnitsPerUnit) GetNode().SetLocalScale(Vec3(kWorldUnitsPerUnit));
}

void Canvas::OnEnable() {
  UseSystem<UiSystem>().tree.Add(*this);
  if (takesAllInput) Input::Block(this);
}

void Canvas::OnDisable() {
  UseSystem<UiSystem>().tree.Remove(*this);
  Input::Unblock(this);
}

}  // namespace ks::inline engine
