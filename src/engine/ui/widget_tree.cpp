/*
 * Flattens the node trees of the registered canvases into one list and works out where each entry
 * shows, so that drawing and hit tests read the same data. Survey gathers the list anew only after
 * the node tree or the set of canvases has changed, but places every widget on each call. Placing
 * reads the parent's finished entry, so a parent must stand before its children in the list, as
 * Gather leaves it. NodeAt walks the sorted result from the top down.
 */
#include "engine/ui/widget_tree.h"

#include <tuple>

#include "engine/render/camera.h"

namespace ks::inline engine {

namespace {

constexpr float kInvisibleAlpha = 1.f / 255.f;
constexpr float kFadeFrom = 0.8f;  // Of a world canvas's greatest distance.

// Rects that do not meet give a size of zero, not a negative one.
Rect Overlap(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.Min(), b.Min());
  const Vec2 size = glm::max(glm::min(a.Max(), b.Max()) - min, Vec2());
  return {min.x, min.y, size.x, size.y};
}

Rect WholeScreen() {
  return {0.f, 0.f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

// The widget is hidden first, so an early return leaves the canvas and its children, which inherit
// these values, invisible. Nothing here sets blocksRaycasts back, so widgets of a world canvas do
// not stop a finger even when they show.
void PlaceInWorld(Widget& widget) {
  widget.alpha = 0.f;
  widget.blocksRaycasts = false;
  widget.worldDistance = kInfinity;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Vec3 position = widget.node->Position();
  const Vec3 centre = camera->WorldToScreenPoint(position);
  if (centre.z <= camera->nearClipPlane) return;

  // One metre along the camera's up axis, projected at the canvas's depth. Only this scale and the
  // centre are used, so the canvas's own rotation has no effect.
  const float pixelsPerMetre = camera->WorldToScreenPoint(position + camera->GetNode().Up()).y - centre.y;
  const float maxDistance = widget.canvas->maxDistance;
  widget.toScreen = Affine::Scaling(pixelsPerMetre * widget.node->WorldScale().y, Vec2(centre));
  widget.worldDistance = centre.z;
  // With a maxDistance of 50, a canvas at 40 is opaque, at 45 half faded and at 50 gone.
  widget.alpha = InverseLerp(maxDistance, maxDistance * kFadeFrom, centre.z);
}

// The first component of a type wins, and one component may fill several slots.
template <class T>
void TakeIf(Component& component, T*& slot) {
  if (!slot) slot = dynamic_cast<T*>(&component);
}

bool IsOn(const Component* component) { return component && component->IsEnabled(); }

}  // namespace

bool Widget::IsVisible() const {
  if (!rect || alpha < kInvisibleAlpha || toScreen.Determinant() == 0.f) return false;
  const Rect area = ScreenRect();
  return area.x < clip.Max().x && area.y < clip.Max().y && area.Max().x > clip.x && area.Max().y > clip.y;
}

// The finger is tested in the widget's own space, which follows a rotated widget exactly. The
// determinant is checked before ToLocal because a widget scaled to nothing has no inverse.
bool Widget::StopsFingerAt(Vec2 pixel) const {
  const bool solid = IsOn(handler) || (IsOn(graphic) && graphic->raycastTarget);
  return solid && rect && blocksRaycasts && clip.Contains(pixel) && toScreen.Determinant() != 0.f &&
         rect->LocalRect().Contains(toScreen.ToLocal(pixel));
}

void WidgetTree::Add(Canvas& canvas) {
  canvases_.push_back(&canvas);
  // The tree version says nothing about the set of canvases, so the list must be marked stale by
  // hand.
  gatheredVersion_.reset();
}

void WidgetTree::Remove(Canvas& canvas) {
  std::erase(canvases_, &canvas);
  gatheredVersion_.reset();
}

std::span<const Widget* const> WidgetTree::Survey() {
  if (gatheredVersion_ != Node::TreeVersion()) {
    widgets_.clear();
    for (Canvas* canvas : canvases_) {
      // A nested canvas is reached through the nodes above it; gathering it here too would list it
      // twice.
      if (!canvas->IsNested()) Gather(canvas->GetNode(), -1);
    }
    order_.clear();
    // The pointers are taken only when widgets_ is complete, as its growth would leave them
    // dangling.
    for (const Widget& widget : widgets_) order_.push_back(&widget);
    gatheredVersion_ = Node::TreeVersion();
  }
  for (Widget& widget : widgets_) Place(widget);

  // Far canvases come first: one at 12 metres has the key -12 and lies below a screen canvas with
  // 0. The address settles ties, which keeps the gathering order and so puts children above their
  // parents.
  const auto height = [](const Widget* widget) {
    return std::tuple(-widget->worldDistance, widget->canvas->sortingOrder, widget);
  };
  if (!std::ranges::is_sorted(order_, {}, height)) std::ranges::sort(order_, {}, height);
  return order_;
}

Ref<Node> WidgetTree::NodeAt(Vec2 pixel) {
  const auto widgets = Survey();
  for (auto at = widgets.rbegin(); at != widgets.rend(); ++at) {
    const Widget& widget = **at;
    if (widget.StopsFingerAt(pixel)) return widget.node;
    // The canvas's own node is the lowest of its widgets, so reaching it means that none of them
    // took the finger. Returning it hides whatever lies beneath.
    if (widget.canvas->takesAllInput && widget.node == &widget.canvas->GetNode()) return widget.node;
  }
  return {};
}

void WidgetTree::Gather(Node& node, int parent) {
  Widget widget{.node = &node, .parent = parent};
  for (const auto& component : node.Components()) {
    TakeIf(*component, widget.canvas);
    TakeIf(*component, widget.rect);
    TakeIf(*component, widget.graphic);
    TakeIf(*component, widget.group);
    TakeIf(*component, widget.mask);
    TakeIf(*component, widget.selectable);
    if (!widget.handler && dynamic_cast<IPointerHandler*>(component.get())) widget.handler = component.get();
  }
  // Leaving here drops the whole subtree, nested canvases included.
  if (widget.canvas && !widget.canvas->IsEnabled()) return;
  // A root is gathered from a canvas's node and has its canvas already, so parent is not -1 here.
  if (!widget.canvas) widget.canvas = widgets_[parent].canvas;

  // Children refer to their parent by index, since a pointer would not survive the push_back calls
  // of the recursion.
  const int index = static_cast<int>(widgets_.size());
  widgets_.push_back(widget);
  for (const auto& child : node.Children()) {
    if (child->IsActive()) Gather(*child, index);
  }
}

void WidgetTree::Place(Widget& widget) const {
  widget.clip = WholeScreen();
  if (widget.parent >= 0) {
    const Widget& parent = widgets_[widget.parent];
    widget.toScreen = parent.toScreen * Affine::Of(widget.node->LocalPose());
    widget.alpha = parent.alpha;
    widget.worldDistance = parent.worldDistance;
    widget.blocksRaycasts = parent.blocksRaycasts;
    // A nested canvas keeps the whole screen as its clip and so escapes the masks around it.
    if (widget.canvas == parent.canvas) widget.clip = parent.clip;
  } else if (widget.canvas->space == Canvas::Space::World) {
    PlaceInWorld(widget);
  } else {
    widget.toScreen = Affine::Scaling(widget.canvas->ScaleFactor(), widget.clip.Center());
    widget.alpha = 1.f;
  }
  if (IsOn(widget.group)) {
    // Alphas multiply down the tree: a group of 0.5 inside a parent of 0.5 shows at 0.25.
    widget.alpha *= Clamp01(widget.group->alpha);
    widget.blocksRaycasts &= widget.group->blocksRaycasts;
  }
  // This must follow the placing above, because ScreenRect reads toScreen. The mask cuts its own
  // widget as well as its children.
  if (IsOn(widget.mask) && widget.rect) widget.clip = Overlap(widget.clip, widget.ScreenRect());
}

}  // namespace ks::inline engine
