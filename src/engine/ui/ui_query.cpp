/*
 * Tells which widgets are visible and whether a finger could press them. Queries begin with the
 * survey's visible rectangles and describe only those that they list or match, as a description
 * costs a hit test and a search for a label.
 */
#include "engine/ui/ui_query.h"

#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace ks::inline engine {

namespace {

std::string LabelOf(const Node& node) {
  for (const Ref<Text>& text : node.GetAllInChildren<Text>()) {
    if (text->IsEnabled() && text->style.font != Font::Icons()) return text->PlainText();
  }
  return {};
}

/// The control that a finger on this node would work.
Ref<Node> ControlOf(Ref<Node> node) {
  while (node && !node->Get<IPointerHandler>()) node = node->Parent();
  // Null if neither the node nor an ancestor handles pointers.
  return node;
}

std::vector<WidgetInfo> VisibleRects() {
  std::vector<WidgetInfo> found;
  for (const Widget* widget : UseSystem<UiSystem>().tree.Survey()) {
    if (widget->IsVisible()) found.push_back({.node = widget->node, .rect = widget->ScreenRect()});
  }
  return found;
}

WidgetInfo Described(WidgetInfo info) {
  const Ref<Node> control = ControlOf(info.node);
  const Ref<Node> hit = UiQuery::NodeAt(info.rect.Center());
  const Ref<Selectable> selectable = control ? control->Get<Selectable>() : Ref<Selectable>();
  info.text = LabelOf(*info.node);
  info.handlesFingers = static_cast<bool>(control);
  // With no Selectable there is nothing that could switch the control off.
  info.interactable = !selectable || (selectable->IsEnabled() && selectable->IsInteractable());
  // A button's label counts as reachable when the finger lands on another part of the button,
  // because both lead to the same control. The test of control keeps two nodes without one from
  // matching as null and null.
  info.reachable = hit && (hit->IsUnder(*info.node) || (control && ControlOf(hit) == control));
  return info;
}

// LabelOf searches the children too, so without this test a mere container would pass for the text
// inside it.
std::string OwnLabel(const Node& node) { return node.Get<Text>() ? LabelOf(node) : std::string(); }

}  // namespace

std::vector<WidgetInfo> UiQuery::Visible() {
  std::vector<WidgetInfo> listed;
  for (const WidgetInfo& info : VisibleRects()) {
    if (info.node->Get<IPointerHandler>() || !OwnLabel(*info.node).empty()) listed.push_back(Described(info));
  }
  return listed;
}

std::optional<WidgetInfo> UiQuery::Find(std::string_view nameOrLabel) {
  const std::vector<WidgetInfo> visible = VisibleRects();
  std::optional<WidgetInfo> first;
  // A pressable match by name beats one by label, but a pressable label beats a name that can't be
  // pressed, since `first` is returned only after both passes.
  for (const bool byName : {true, false}) {
    // From the back, to meet the topmost widget first.
    for (auto at = visible.rbegin(); at != visible.rend(); ++at) {
      if (byName ? !IsNamed(*at->node, nameOrLabel) : OwnLabel(*at->node) != nameOrLabel) continue;
      WidgetInfo info = Described(*at);
      if (info.CanBePressed()) return info;
      if (!first) first = info;
    }
  }
  return first;
}

Ref<Node> UiQuery::NodeAt(Vec2 pixel) { return UseSystem<UiSystem>().tree.NodeAt(pixel); }

bool UiQuery::IsNamed(const Node& node, std::string_view path) {
  if (node.Name() == path) return true;
  // Splits at the last slash: A/B/C wants a node C with an ancestor that itself answers to A/B.
  // Other nodes may lie between them.
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return false;
  if (node.Name() != path.substr(slash + 1)) return false;
  const std::string_view above = path.substr(0, slash);
  for (Ref<Node> parent = node.Parent(); parent; parent = parent->Parent()) {
    if (IsNamed(*parent, above)) return true;
  }
  return false;
}

}  // namespace ks::inline engine
