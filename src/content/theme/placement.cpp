/*
 * Turns edge margins and sizes into anchors, a centre position and a size delta. Place then
 * applies them to a node's rectangle, adding one if the node has none.
 */
#include "content/theme/placement.h"

namespace ks::content::theme {

namespace {

At Band(At at, float margin) {
  at.anchorMin.x = 0.f;
  at.anchorMax.x = 1.f;
  at.size.x = -2.f * margin;
  return at;
}

}  // namespace

At Anchored(Vec2 anchor, float x, float y, float width, float height) {
  // Margins count inward from a far edge, and the pivot lies half a size further in: TopRight(40,
  // 140, 520, 320) gives (-40 - 260, -140 - 160) = (-300, -300).
  const Vec2 inward{anchor.x == 1.f ? -x : x, anchor.y == 1.f ? -y : y};
  const Vec2 size{width, height};
  return {
      .anchorMin = anchor, .anchorMax = anchor, .position = inward + (0.5f - anchor) * size, .size = size};
}

// The size is what the stretched anchors must lose, hence negative; unequal margins shift the
// centre: left 10 and right 30 give x = -10 and a width delta of -40.
At Fill(float left, float right, float top, float bottom) {
  return {.anchorMin = Vec2(0.f),
          .anchorMax = Vec2(1.f),
          .position = Vec2(left - right, bottom - top) * 0.5f,
          .size = -Vec2(left + right, bottom + top)};
}

At TopBand(float y, float height, float margin) { return Band(Top(0.f, y, 0.f, height), margin); }
At BottomBand(float y, float height, float margin) { return Band(Bottom(0.f, y, 0.f, height), margin); }

UiRect& Place(Node& node, const At& at) {
  UiRect& rect = node.GetOrAdd<UiRect>();
  rect.SetAnchors(at.anchorMin, at.anchorMax);
  rect.SetPivot(at.pivot);
  rect.SetSizeDelta(at.size);
  rect.SetAnchoredPosition(at.position);
  return rect;
}

Node& Box(Node& parent, std::string name, const At& at) {
  return Place(parent.AddChild(std::move(name)), at).GetNode();
}

}  // namespace ks::content::theme
