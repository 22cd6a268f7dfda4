/*
 * Places a node's children in a line or a grid. Children gathers the active rectangles and keeps
 * them until the tree's version changes; WatchChildren compares them with the set last seen and
 * asks for a rebuild when they differ. Arrange settles one axis at a time: the length of the run
 * goes to StartOf, which applies padding and alignment, and PlaceChild writes the size and the
 * position.
 */
#include "engine/ui/layout_group.h"

#include "engine/ui/layout_queue.h"

namespace ks::inline engine {

namespace {

float FlexibleShare(const UiRect& child) {
  const Ref<LayoutElement> element = child.GetNode().Get<LayoutElement>();
  return element ? element->flexible : 0.f;
}

// Gaps lie only between cells: three cells of 100 with a gap of 10 take 320.
float RunLength(int count, float cell, float gap) {
  return count > 0 ? static_cast<float>(count) * (cell + gap) - gap : 0.f;
}

}  // namespace

void LayoutGroup::OnEnable() {
  LayoutController::OnEnable();
  LayoutQueue::Current().groups.emplace_back(this);
}

void LayoutGroup::OnDisable() { std::erase(LayoutQueue::Current().groups, this); }

void LayoutGroup::WatchChildren() {
  // The call refreshes children_, so the next line stores the very set that was compared.
  if (Children() == watched_) return;
  watched_ = children_;
  Layout::MarkDirty(GetRect());
}

const std::vector<Ref<UiRect>>& LayoutGroup::Children() {
  if (childrenVersion_ == Node::TreeVersion()) return children_;
  childrenVersion_ = Node::TreeVersion();
  children_.clear();
  for (const auto& child : GetNode().Children()) {
    if (!child->IsActiveSelf()) continue;
    const Ref<LayoutElement> element = child->Get<LayoutElement>();
    const Ref<UiRect> rect = child->Get<UiRect>();
    if (rect && !(element && element->ignoreLayout)) children_.push_back(rect);
  }
  return children_;
}

float LayoutGroup::Padding(int axis) const {
  return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::StartOf(int axis, float size) const {
  const float spare = GetRect().Size()[axis] - Padding(axis) - size;
  // The vertical start is measured down from the top while align.y is 1 at the top, hence the
  // reversal.
  return axis == 0 ? padding.left + spare * align.x : padding.top + spare * (1.f - align.y);
}

void LayoutGroup::PlaceChild(UiRect& child, int axis, float start, float size) {
  child.SetAnchors({0.f, 1.f}, {0.f, 1.f});
  child.SetSizeAlong(axis, size);
  Vec2 position = child.AnchoredPosition();
  // Measured from the parent's top left corner with y up: start 10, size 40 and pivot 0.5 give 30
  // across or -30 down.
  position[axis] = axis == 0 ? start + size * child.Pivot().x : -start - size * (1.f - child.Pivot().y);
  child.SetAnchoredPosition(position);
}

float LinearLayout::SizeOf(UiRect& child, int axis) const {
  const Ref<ContentSizeFitter> fitter = child.GetNode().Get<ContentSizeFitter>();
  const bool fitted = fitter && (axis == 0 ? fitter->fitWidth : fitter->fitHeight);
  // A fitted child is asked for its wish, because its own fitter runs only after this group has
  // placed it.
  return fitted || (controlSize && axis == axis_) ? Layout::PreferredSize(child, axis)
                                                  : child.SizeDelta()[axis];
}

float LinearLayout::PreferredSize(int axis) {
  float total = 0.f;
  for (const Ref<UiRect>& child : Children()) {
    const float size = SizeOf(*child, axis);
    total = axis == axis_ ? total + size + spacing : std::max(total, size);
  }
  if (axis == axis_ && !Children().empty()) total -= spacing;
  return total + Padding(axis);
}

void LinearLayout::Arrange(int axis) {
  if (axis == axis_) return ArrangeAlong();
  for (const Ref<UiRect>& child : Children()) {
    const float size = stretchAcross ? GetRect().Size()[axis] - Padding(axis) : SizeOf(*child, axis);
    PlaceChild(*child, axis, StartOf(axis, size), size);
  }
}

void LinearLayout::ArrangeAlong() {
  const float wanted = PreferredSize(axis_);
  const float spare = GetRect().Size()[axis_] - wanted;
  // Spare room goes to the flexible children; a shortage is shared by size.
  const auto weightOf = [&](UiRect& child) {
    return !controlSize ? 0.f : spare >= 0.f ? FlexibleShare(child) : SizeOf(child, axis_);
  };
  float weights = 0.f;
  for (const Ref<UiRect>& child : Children()) weights += weightOf(*child);
  const float shared = weights > 0.f ? spare : 0.f;

  // StartOf takes off the padding itself, so it is removed from wanted here. When no child takes
  // the spare room, the whole run is aligned within it instead.
  float start = StartOf(axis_, wanted + shared - Padding(axis_));
  for (const Ref<UiRect>& child : Children()) {
    // A shortage of 100 between children of 100 and 300 leaves them 75 and 225.
    const float size = SizeOf(*child, axis_) + (weights > 0.f ? shared * weightOf(*child) / weights : 0.f);
    PlaceChild(*child, axis_, start, size);
    start += size + spacing;
  }
}

Vec2i GridLayout::CellCounts() {
  const int count = static_cast<int>(Children().size());
  const auto groupsOf = [count](int size) { return (count + size - 1) / size; };
  // A row has one gap fewer than cells, so a gap is added before dividing: 320 holds three cells
  // of 100 with gaps of 10. The small extra keeps rounding from losing the last cell.
  const int fitting =
      FloorToInt((GetRect().Width() - Padding(0) + spacing.x + 0.001f) / (cellSize.x + spacing.x));
  const int across = Clamp(columns > 0 ? columns
                           : rows > 0  ? groupsOf(rows)
                                       : fitting,
                           1, std::max(count, 1));
  // An empty grid yields 0 by 0, although across is at least 1 for the division.
  return {std::min(across, count), groupsOf(across)};
}

float GridLayout::PreferredSize(int axis) {
  return RunLength(CellCounts()[axis], cellSize[axis], spacing[axis]) + Padding(axis);
}

void GridLayout::Arrange(int axis) {
  const Vec2i counts = CellCounts();
  const float start = StartOf(axis, RunLength(counts[axis], cellSize[axis], spacing[axis]));
  int index = 0;
  for (const Ref<UiRect>& child : Children()) {
    // Fills row by row: with three across, index 4 lands in column 1 of row 1.
    const int cell = axis == 0 ? index % counts.x : index / counts.x;
    PlaceChild(*child, axis, start + static_cast<float>(cell) * (cellSize[axis] + spacing[axis]),
               cellSize[axis]);
    ++index;
  }
}

}  // namespace ks::inline engine
