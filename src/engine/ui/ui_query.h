#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/node.h"

namespace ks::inline engine {

struct WidgetInfo {
  Ref<Node> node;
  std::string text;             ///< Its own label, or the first inside it.
  Rect rect;                    ///< Pixels.
  bool handlesFingers = false;  ///< It, or the control that it is a part of.
  bool interactable = false;
  bool reachable = false;  ///< A finger on its centre gets to it.

  bool CanBePressed() const { return handlesFingers && interactable && reachable; }
};

/// Looks at the interface as a player does. For tools and tests: it is not quick.
class UiQuery {
 public:
  /// The controls and labels on the screen, from the bottom to the top.
  static std::vector<WidgetInfo> Visible();
  /// Any visible rectangle, by node name or else by label. Of several, the topmost that can be pressed. A
  /// name can be narrowed by an ancestor's, as in `Nitro/Key`.
  static std::optional<WidgetInfo> Find(std::string_view nameOrLabel);
  /// What a finger at this pixel would touch.
  static Ref<Node> NodeAt(Vec2 pixel);
  /// Whether the node has that whole name, which may hold a slash itself, or that name under an ancestor's,
  /// as in `Nitro/Key`.
  static bool IsNamed(const Node& node, std::string_view path);
};

}  // namespace ks::inline engine
