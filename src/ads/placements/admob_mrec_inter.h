#pragma once

#include "ads/placements/admob_mrec.h"
#include "engine/ui/fwd.h"

namespace ks::ads {

/// A medium rectangle on an overlay that pauses the game, and can be closed after a count-down.
class AdmobMrecInter : public AdmobMrec {
 public:
  Ref<CanvasGroup> content;
  int timeEnableClose = 5;  ///< Seconds.
  Ref<Text> timeEnableCloseStatus;
  Ref<Button> closeButton;

  /// Answers once: ShowSuccess after the count-down, Close before it, ShowNotAvailable without an ad.
  void CheckToShow(AdCallback onSuccess, std::string placement, std::string item, int timeClose = 5);
  Routine Show();
  void ShowAdAndCountdownToClose();
  void Close();

 private:
  void OnStart() override;
  Tween FadeOverlay(float to, float duration);

  AdCallback onShowSuccess_;
  Tween countdown_;
  bool countedDown_ = false;
};

}  // namespace ks::ads
