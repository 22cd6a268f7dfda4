#pragma once

#include "engine/engine.h"
#include "engine/ui/ui.h"

/// Most of the garage's widgets may be left out of a screen. These do nothing for one that is.
namespace ks::garage {

inline void SetShown(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

template <std::derived_from<Component> Widget>
void SetShown(const Ref<Widget>& widget, bool shown) {
  if (widget) widget->GetNode().SetActive(shown);
}

inline void SetLabel(const Ref<Text>& label, std::string_view text) {
  if (label) label->SetText(text);
}

inline void SetPicture(const Ref<Image>& image, SpriteRef sprite) {
  if (image) image->sprite = std::move(sprite);
}

inline void OnClick(const Ref<Button>& button, AnyObject owner, Callback action) {
  if (button) button->onClick.Add(owner, std::move(action));
}

/// The same in place of whatever code had attached before.
inline void ReplaceClick(const Ref<Button>& button, AnyObject owner, Callback action) {
  if (button) button->onClick.Clear();
  OnClick(button, owner, std::move(action));
}

}  // namespace ks::garage
