#include "hud/guide/jump_guide.h"

#include "device/slow_motion.h"
#include "engine/ui/button.h"
#include "foundation/state/game_state_manager.h"
#include "hud/set_shown.h"

namespace ks::hud {

void UIJumpGuide::OnWake() {
  if (!jumpButton) jumpButton = GetNode().Get<Button>();
  jumpButton->onClick.Add(this, [this] {
    DoJump();
    device::SlowMotion::StopSlowmotion();
  });
}

void UIJumpGuide::DoJump() {
  if (doRagdoll) doRagdoll();
  UIGuideController::ShowJumpGuide(false);
}

void UIGuideController::ShowJumpGuide(bool enable) {
  if (!instance) return;
  UIGuideController& guide = **instance;
  const auto state = foundation::GameStateManager::CurrentState();
  if (state == foundation::GameState::Play || state == foundation::GameState::Ready)
    SetShown(guide.controllers, !enable);
  if (!enable) return guide.RemoveGuide();
  if (guide.instanceGuideJump_) return;
  guide.instanceGuideJump_ = Instantiate(guide.guideJump, {guide.GetNode()});
  guide.instanceGuideJump_->Get<UIJumpGuide>()->doRagdoll = guide.ragdollAction;
}

void UIGuideController::RemoveGuide() {
  if (const Ref<Node> guide = std::exchange(instanceGuideJump_, nullptr)) guide->Destroy();
}

}  // namespace ks::hud
