/*
 * Turns the renderer's visibility events into a flag. Without a renderer nothing is bound and the
 * flag keeps its value.
 */
#include "device/invisible_checker.h"

#include "engine/render/renderer.h"

namespace ks::device {

void InvisibleChecker::OnWake() {
  const Ref<Renderer> renderer = GetNode().Get<Renderer>();
  if (!renderer) return;
  renderer->OnBecameVisible().Add(this, [this] { isUpdateWheelTransfroms = true; });
  renderer->OnBecameInvisible().Add(this, [this] { isUpdateWheelTransfroms = false; });
}

}  // namespace ks::device
