#include "content/hud/health_entrance.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_tween.h"
#include "hud/dashboard/gauges.h"

namespace ks::content {

void HealthEntrance::OnEnable() {
  group->alpha = 0.f;
  StartRoutine(Appear());
}

Routine HealthEntrance::Appear() {
  // The bar's tweens run on the scaled clock, and so does this wait.
  co_await Seconds(hud::UIHPBar::kFlashTime + hud::UIHPBar::kSettleTime);
  UiTween::Fade(group, 1.f, fadeTime).Owner(this);
}

}  // namespace ks::content
