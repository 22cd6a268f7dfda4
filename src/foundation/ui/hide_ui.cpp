/*
 * Forwards the toggle's changes to listeners through a static signal. A listener also asks IsHide
 * when it is enabled, so it starts in the right state without waiting for a change.
 */
#include "foundation/ui/hide_ui.h"

#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"

namespace ks::foundation {

bool HideUIManager::IsHide() { return instance && instance->toggle && instance->toggle->IsOn(); }

void HideUIManager::OnStart() {
  if (toggle) toggle->onValueChanged.Add(this, [](bool isOn) { (*OnHideUIChanged)(isOn); });
}

void HideUIListener::OnHideUIChanged(bool isOn) {
  for (const Ref<Node>& object : gameObjects) {
    if (object) object->SetActive(!isOn);
  }
  if (!autoAlphaWithCanvasGroup) return;
  if (isOn) {
    // Only hiding adds a group; showing restores one if it is there.
    GetNode().GetOrAdd<CanvasGroup>().alpha = 0.f;
  } else if (const Ref<CanvasGroup> group = GetNode().Get<CanvasGroup>()) {
    group->alpha = 1.f;
  }
}

}  // namespace ks::foundation
