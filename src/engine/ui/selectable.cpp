/*
 * Decides whether a control responds, from its own lock and the canvas groups above it, and picks
 * the tint that shows the result.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas.h"

namespace ks::inline engine {

bool Selectable::IsInteractable() const {
  // The walk includes the control's own node; a disabled group locks nothing.
  for (Ref<Node> node = GetNode(); interactable_ && node; node = node->Parent()) {
    const Ref<CanvasGroup> group = node->Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable_;
}

void Selectable::ApplyTint() {
  if (!targetGraphic) return;
  targetGraphic->tint = !IsInteractable() ? disabledColor : IsPressed() ? pressedColor : normalColor;
}

}  // namespace ks::inline engine
