/*
 * Swaps the riding controls for a single jump button and back. SetGuide creates the guide and
 * passes it the ragdoll action; a tap runs that action, removes the guide and ends the slow
 * motion.
 */
#include "hud/guide/jump_guide.h"

#include "device/slow_motion.h"
#include "engine/ui/button.h"
#include "foundation/state/game_state_manager.h"
#include "hud/set_shown.h"

namespace ks::hud {

void UIJumpGuide::OnWake() {
  if (!jumpButton) jumpButton = GetNode().Get<Button>();
  jumpButton->onClick.Add(this, [this] {
    // This removes the guide that owns the button, so what follows must not touch its members.
    DoJump();
    device::SlowMotion::StopSlowmotion();
  });
}

void UIJumpGuide::DoJump() {
  if (doRagdoll) doRagdoll();
  UIGuideController::ShowJumpGuide(false);
}

void UIGuideController::ShowJumpGuide(bool enable) {
  if (instance) instance->SetGuide(enable);
}

void UIGuideController::SetGuide(bool enable) {
  const auto state = foundation::GameStateManager::CurrentState();
  // In other states the controls are left as they are, so closing the guide after a run does not
  // bring them back.
  if (state == foundation::GameState::Play || state == foundation::GameState::Ready)
    SetShown(controllers, !enable);
  if (!enable) {
    // Emptied before the destruction, so a repeated call finds nothing to destroy.
    if (const Ref<Node> guide = std::exchange(instanceGuideJump_, nullptr)) guide->Destroy();
  } else if (!instanceGuideJump_) {
    instanceGuideJump_ = Instantiate(guideJump, {GetNode()});
    instanceGuideJump_->Get<UIJumpGuide>()->doRagdoll = ragdollAction;
  }
}

}  // namespace ks::hud
