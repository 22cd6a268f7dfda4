/*
 * Rebuilds changed layouts once a frame. MarkDirty climbs through the enclosing layout groups and
 * queues the topmost rectangle, RebuildDirty works through that queue, and RebuildNow walks a tree
 * twice, for widths and then for heights. Groups and fitters call Layout::PreferredSize to learn
 * what a rectangle asks for.
 */
#include "engine/ui/layout.h"

#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_queue.h"

namespace ks::inline engine {

namespace {

template <class T>
Ref<T> Enabled(const Node& node) {
  const Ref<T> found = node.Get<T>();
  return found && found->IsEnabled() ? found : Ref<T>();
}

void ArrangeTree(Node& node, int axis) {
  // A node's own size comes before the places of its children.
  if (const auto fitter = Enabled<ContentSizeFitter>(node)) fitter->Arrange(axis);
  if (const auto fitter = Enabled<AspectRatioFitter>(node)) fitter->Arrange(axis);
  if (const auto group = Enabled<LayoutGroup>(node)) group->Arrange(axis);
  for (const auto& child : node.Children()) {
    if (child->IsActiveSelf()) ArrangeTree(*child, axis);
  }
}

}  // namespace

void Layout::MarkDirty(UiRect& rect) {
  LayoutQueue& queue = LayoutQueue::Current();
  // What a rebuild changes inside its own tree is its own work; queueing that would start another
  // rebuild every frame.
  if (!rect.GetNode().IsActive() || (queue.rebuilding && rect.GetNode().IsUnder(*queue.rebuilding))) return;
  Ref<UiRect> top = rect;
  while (top->ParentRect() && Enabled<LayoutGroup>(*top->GetNode().Parent())) top = top->ParentRect();
  if (top->GetNode().Get<LayoutController>() && std::ranges::count(queue.dirty, top) == 0)
    queue.dirty.push_back(top);
}

void Layout::RebuildNow(UiRect& rect) {
  LayoutQueue& queue = LayoutQueue::Current();
  const Vec2 size = rect.Size();
  queue.rebuilding = rect.GetNode();
  const bool done = Guarded("layout", [&] {
    for (const int axis : {0, 1}) ArrangeTree(rect.GetNode(), axis);
  });
  // Cleared whether or not the work succeeded, or MarkDirty would go on ignoring this tree.
  queue.rebuilding = {};
  if (done && rect.Size() != size && rect.ParentRect()) MarkDirty(*rect.ParentRect());
}

float Layout::PreferredSize(UiRect& rect, int axis) {
  const Node& node = rect.GetNode();
  const auto element = Enabled<LayoutElement>(node);
  // Zero is a real wish; a negative one falls through to the group, the graphic or the present
  // size.
  if (element && element->preferred[axis] >= 0.f) return element->preferred[axis];
  if (const auto group = Enabled<LayoutGroup>(node)) return group->PreferredSize(axis);
  if (const auto graphic = Enabled<Graphic>(node)) return graphic->PreferredSize(axis);
  return rect.Size()[axis];
}

void Layout::RebuildDirty() {
  LayoutQueue& queue = LayoutQueue::Current();
  // Runs before the count is taken, so that groups whose children changed are rebuilt in this same
  // call.
  if (std::exchange(queue.watchedVersion, Node::TreeVersion()) != Node::TreeVersion()) {
    for (const auto& group : queue.groups) group->WatchChildren();
  }
  // What these rebuilds ask for in turn waits a frame, so layouts that fight cannot hang the game.
  const size_t count = queue.dirty.size();
  for (size_t i = 0; i < count; ++i) {
    // The slot is emptied first, so that a later rebuild can queue the same rectangle again
    // without it passing for a duplicate. Indexing also holds when push_back moves the storage.
    const Ref<UiRect> rect = std::exchange(queue.dirty[i], {});
    if (rect && rect->GetNode().IsActive()) RebuildNow(*rect);
  }
  queue.dirty.erase(queue.dirty.begin(), queue.dirty.begin() + static_cast<std::ptrdiff_t>(count));
}

void ContentSizeFitter::Arrange(int axis) {
  if (!(axis == 0 ? fitWidth : fitHeight)) return;
  const float wanted = Layout::PreferredSize(GetRect(), axis);
  GetRect().SetSizeAlong(axis, maxSize[axis] < 0.f ? wanted : std::min(wanted, maxSize[axis]));
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
  // Arrange divides by the ratio, so zero, negative, infinite and undefined values leave the old
  // one in place.
  if (!(ratio > 0.f) || !std::isfinite(ratio)) return;
  ratio_ = ratio;
  Layout::MarkDirty(GetRect());
}

void AspectRatioFitter::Arrange(int) {
  UiRect& rect = GetRect();
  if (mode == Mode::WidthControlsHeight) return rect.SetSizeAlong(1, rect.Width() / ratio_);
  if (mode == Mode::HeightControlsWidth) return rect.SetSizeAlong(0, rect.Height() * ratio_);
  if (!rect.ParentRect()) return;
  const Vec2 room = rect.ParentRect()->Size();
  // In a room of 400 by 300, a ratio of 2 fits at 400 by 200 and envelops at 600 by 300.
  const float width =
      mode == Mode::FitInParent ? std::min(room.x, room.y * ratio_) : std::max(room.x, room.y * ratio_);
  rect.SetAnchors(Vec2(0.f), Vec2(1.f));
  rect.SetAnchoredPosition({});
  // Between stretched anchors the delta is the difference from the parent's size: the fitted case
  // gives 0 and -100.
  rect.SetSizeDelta(Vec2(width, width / ratio_) - room);
}

}  // namespace ks::inline engine
