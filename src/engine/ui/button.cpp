/*
 * Runs the bound handlers first, then onClick if the button outlives them.
 */
#include "engine/ui/button.h"

namespace ks::inline engine {

void Button::Click() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  const Ref self(this);
  boundClick();
  if (self) onClick();
}

}  // namespace ks::inline engine
