/*
 * Keeps a rectangle's size and its node's position in step with anchors, pivot and parent. Setters
 * store their input and end in Resolve, which derives the rest and goes down to the children if
 * the shape changed. A node moved from outside is noticed by comparing its position with
 * placedAt_, and the move becomes the new anchored position.
 */
#include "engine/ui/ui_rect.h"

#include "engine/ui/affine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace ks::inline engine {

namespace {

Affine ToScreen(const Node& node) {
  const Ref<Canvas> canvas = node.Get<Canvas>();
  // A canvas that isn't nested ends the climb: its origin is the middle of the screen, and its own
  // pose plays no part.
  if (canvas && !canvas->IsNested())
    return Affine::Scaling(canvas->ScaleFactor(), Vec2(Screen::Size()) * 0.5f);
  const Affine local = Affine::Of(node.LocalPose());
  return node.Parent() ? ToScreen(*node.Parent()) * local : local;
}

Rect RectOf(const Ref<UiRect>& rect) { return rect ? rect->LocalRect() : Rect{}; }

}  // namespace

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  anchorMin_ = min;
  anchorMax_ = max;
  Resolve();
}

void UiRect::SetPivot(Vec2 pivot) {
  if (std::exchange(pivot_, pivot) != pivot) Resolve();
}

Vec2 UiRect::AnchoredPosition() const {
  return WasMovedByNode() ? Vec2(GetNode().LocalPosition()) - anchorPoint_ : anchoredPosition_;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
  // Marks any earlier move of the node as seen; otherwise Resolve would prefer it to the position
  // given here.
  placedAt_ = Vec2(GetNode().LocalPosition());
  anchoredPosition_ = position;
  Resolve();
}

void UiRect::SetSizeDelta(Vec2 delta) {
  sizeDelta_ = delta;
  Resolve();
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
  sizeDelta_ = max - min;
  SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

void UiRect::SetSizeAlong(int axis, float size) {
  // In a parent 400 wide with anchors at 0.25 and 0.75, a width of 300 needs a delta of 100.
  sizeDelta_[axis] = size - RectOf(ParentRect()).Size()[axis] * (anchorMax_ - anchorMin_)[axis];
  Resolve();
}

Ref<UiRect> UiRect::ParentRect() const {
  const Ref<Node> parent = GetNode().Parent();
  return parent ? parent->Get<UiRect>() : Ref<UiRect>();
}

Rect UiRect::ScreenRect() const { return ToScreen(GetNode()).Around(LocalRect()); }
Vec2 UiRect::ScreenToLocal(Vec2 pixel) const { return ToScreen(GetNode()).ToLocal(pixel); }

void UiRect::OnParentChanged() {
  // A node that kept its world pose stays put, measured from the new parent's anchors.
  if (WasMovedByNode()) anchorPoint_ = AnchorPointIn(RectOf(ParentRect()));
  Resolve();
}

Vec2 UiRect::AnchorPointIn(const Rect& parent) const {
  return parent.Min() + parent.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void UiRect::Resolve() {
  Node& node = GetNode();
  const Rect parent = RectOf(ParentRect());
  // Must precede the next two lines, as it reads the old anchor point and placedAt_.
  anchoredPosition_ = AnchoredPosition();
  anchorPoint_ = AnchorPointIn(parent);
  placedAt_ = anchorPoint_ + anchoredPosition_;
  if (WasMovedByNode()) node.SetLocalPosition({placedAt_, node.LocalPosition().z});
  size_ = parent.Size() * (anchorMax_ - anchorMin_) + sizeDelta_;

  // Children depend on this rectangle's size and pivot, not on where it lies, so a mere move stops
  // here.
  if (std::exchange(childrenSaw_, LocalRect()) == LocalRect()) return;
  Layout::MarkDirty(*this);
  for (const auto& child : node.Children()) {
    const Ref<UiRect> rect = child->Get<UiRect>();
    if (!rect) continue;
    rect->Resolve();
    // Resolve marks a child only if its own shape changed; a fitter is marked in any case.
    if (child->Get<AspectRatioFitter>()) Layout::MarkDirty(*rect);
  }
}

}  // namespace ks::inline engine
