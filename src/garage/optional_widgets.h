#pragma once

#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "hud/set_shown.h"

/// Most of the garage's widgets may be left out of a screen. These do nothing for one that is.
namespace ks::garage {

using hud::SetShown;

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
