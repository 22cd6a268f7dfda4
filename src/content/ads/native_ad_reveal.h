#pragma once

#include "ads/placements/admob_native_ui.h"
#include "engine/ui/canvas.h"

namespace ks::content {

/// Shows a native ad's card as a quiet outline of blocks until the advert is drawn into it, as a store's
/// cards do while they load, and lets the advert fade in over it. The card itself comes and goes by the ad's
/// own rules; this only decides which of its two faces shows.
class NativeAdReveal : public Component {
 public:
  Ref<ads::AdmobNativeUI> ad;
  Ref<CanvasGroup> advert;  ///< Every widget that the ad fills.
  Ref<Node> skeleton;
  float fadeTime = 0.2f;  ///< Seconds of real time.

  /// Whether an ad in this state has been drawn, or has failed and says so in its body.
  static bool IsDrawn(foundation::AdEvent status);

 private:
  void OnEnable() override;
  void OnUpdate() override;
};

}  // namespace ks::content
