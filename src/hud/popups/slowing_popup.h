#pragma once

#include "engine/engine.h"
#include "foundation/ui/ui_anim.h"

namespace ks::hud {

/// A popup that slows the ride to a quarter while it is up, and lets it ease back afterwards.
class SlowingPopup : public Component {
 public:
  Ref<foundation::UIAnim> anim;  ///< The node's own when not set.

 protected:
  void OnWake() override;
  void OnDestroy() override;

  /// False if the panel refuses, as it does while it is still hiding or another popup is on its way in.
  bool TryShow();
  /// Calls `show` with each whole number from `seconds` down to 0, on real time. Its target is this popup.
  Tween CountDown(int seconds, std::function<void(int)> show);

 private:
  void OnAnimStatusChanged(foundation::UIAnimStatus status);
  void HoldTimeScale(float scale);

  std::string timeScaleId_;
  bool slowsTheGame_ = false;
};

}  // namespace ks::hud
