#pragma once

#include <vector>

#include "engine/scene/screen.h"
#include "engine/ui/layout.h"

namespace ks::inline engine {

/// Places the active children of its node.
class LayoutGroup : public LayoutController {
 public:
  Insets padding;
  Vec2 align{0.5f};  ///< Where the children gather when there is room; (0, 0) is the lower left.

  virtual float PreferredSize(int axis) = 0;
  /// Asks for a rebuild if children came, went or changed places.
  void WatchChildren();

 protected:
  void OnEnable() override;
  void OnDisable() override;

  const std::vector<Ref<UiRect>>& Children();
  float Padding(int axis) const;
  /// From the left or top edge to where something of this size begins.
  float StartOf(int axis, float size) const;
  /// `start` is measured from the left or top edge.
  static void PlaceChild(UiRect& child, int axis, float start, float size);

 private:
  std::vector<Ref<UiRect>> children_;
  std::vector<Ref<UiRect>> watched_;
  std::optional<uint32_t> childrenVersion_;
};

class LinearLayout : public LayoutGroup {
 public:
  float spacing = 0.f;
  /// Children get their preferred size along the line, not their own; they shrink if they do not fit.
  bool controlSize = false;
  /// Children fill the line's breadth.
  bool stretchAcross = false;

  float PreferredSize(int axis) override;
  void Arrange(int axis) override;

 protected:
  explicit LinearLayout(int axis) : axis_(axis) {}

 private:
  float SizeOf(UiRect& child, int axis) const;
  void ArrangeAlong();

  int axis_;
};

/// From left to right.
class RowLayout final : public LinearLayout {
 public:
  RowLayout() : LinearLayout(0) {}
};

/// From top to bottom.
class ColumnLayout final : public LinearLayout {
 public:
  ColumnLayout() : LinearLayout(1) {}
};

/// Equal cells, row by row. With neither count set, a row takes as many as fit.
class GridLayout final : public LayoutGroup {
 public:
  Vec2 cellSize{100.f};
  Vec2 spacing;
  int columns = 0;
  int rows = 0;

  float PreferredSize(int axis) override;
  void Arrange(int axis) override;

 private:
  Vec2i CellCounts();
};

}  // namespace ks::inline engine
