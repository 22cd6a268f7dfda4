/*
 * Switches a toggle and, if it has a group, first switches off the one that was on.
 */
#include "engine/ui/toggle.h"

namespace ks::inline engine {

void Toggle::OnPointerClick(const PointerData&) {
  const bool mustStayOn = isOn_ && group && !group->allowSwitchOff;
  if (IsInteractable() && !mustStayOn) SetOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
  if (std::exchange(isOn_, on) == on) return;
  ShowState();
  // Listeners of the previous toggle run before our own event and may destroy this one, hence the
  // check of self below.
  const Ref self(this);
  if (on && group) {
    const Ref<Toggle> previous = std::exchange(group->current_, self);
    if (previous && previous != self) previous->Set(false, notify);
  }
  if (notify && self) onValueChanged(on);
}

void Toggle::ShowState() {
  if (checkmark) checkmark->SetEnabled(isOn_);
}

}  // namespace ks::inline engine
