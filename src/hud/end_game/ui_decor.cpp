/*
 * Runs the listed animators while the component is enabled and stops them on disabling.
 */
#include "hud/end_game/ui_decor.h"

namespace ks::hud {

void UIDecor::OnEnable() {
  for (const Ref<UiAnimator>& anim : anims) anim->Play(anim->playOnEnable);
}

void UIDecor::OnDisable() {
  for (const Ref<UiAnimator>& anim : anims) {
    if (anim) anim->Stop();
  }
}

}  // namespace ks::hud
