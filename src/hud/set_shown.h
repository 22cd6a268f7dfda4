#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace ks::hud {

// These switch a widget's node on or off, and pass over a widget that the screen leaves out.
inline void SetShown(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

template <std::derived_from<Component> Widget>
void SetShown(const Ref<Widget>& widget, bool shown) {
  if (widget) widget->GetNode().SetActive(shown);
}

}  // namespace ks::hud
