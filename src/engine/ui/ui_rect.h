#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/node.h"

namespace ks::inline engine {

/// The rectangle of an interface node, in canvas units with y up. Anchors are shares of the parent's
/// rectangle; the pivot is the share of its own that sits at the node's position. Moving the node changes
/// the anchored position, and the other way round.
class UiRect final : public Component {
 public:
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchorMin(Vec2 min) { SetAnchors(min, anchorMax_); }
  void SetAnchorMax(Vec2 max) { SetAnchors(anchorMin_, max); }
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);

  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  /// How much larger it is than the space between its anchors.
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 delta);
  /// From the lower left anchor to the lower left corner, and from the upper right to the upper right.
  Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
  void SetOffsets(Vec2 min, Vec2 max);

  Vec2 Size() const { return size_; }
  float Width() const { return size_.x; }
  float Height() const { return size_.y; }
  /// Keeps the anchors.
  void SetSize(Vec2 size) { SetSizeDelta(sizeDelta_ + (size - size_)); }
  /// Axis 0 is the width, 1 the height.
  void SetSizeAlong(int axis, float size);
  /// In the node's own space.
  Rect LocalRect() const { return {-size_.x * pivot_.x, -size_.y * pivot_.y, size_.x, size_.y}; }
  Ref<UiRect> ParentRect() const;

  /// Pixels. These hold on a screen canvas only.
  Rect ScreenRect() const;
  Vec2 ScreenToLocal(Vec2 pixel) const;

 private:
  void OnEnable() override { Resolve(); }
  void OnParentChanged() override;

  bool WasMovedByNode() const { return Vec2(GetNode().LocalPosition()) != placedAt_; }
  /// Works out size and position, and passes a change of shape on to the children.
  void Resolve();
  Vec2 AnchorPointIn(const Rect& parent) const;

  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 anchoredPosition_{0.f};
  Vec2 sizeDelta_{100.f};
  Vec2 size_{100.f};
  Vec2 anchorPoint_{0.f};  ///< In the parent's space.
  Vec2 placedAt_{0.f};     ///< The local position last given to the node.
  Rect childrenSaw_;
};

/// A component that needs a rectangle, and adds one if its node has none.
class UiComponent : public Component {
 public:
  UiRect& GetRect() const { return rect_ ? *rect_ : *(rect_ = GetNode().GetOrAdd<UiRect>()); }

 protected:
  void OnWake() override { GetRect(); }

 private:
  mutable Ref<UiRect> rect_;
};

}  // namespace ks::inline engine
