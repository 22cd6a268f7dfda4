#pragma once

#include "engine/engine.h"
#include "engine/ui/fwd.h"
#include "engine/ui/sprite.h"
#include "foundation/ui/ui_anim.h"
#include "hud/end_game/prize_progress.h"

namespace ks::hud {

/// Adds a completed run's step towards the next prize. A video buys more steps, and another claims the prize.
class UIReward : public Component {
 public:
  Ref<foundation::UIAnim> anim;
  SpriteRef defaultThumbnail, defaultThumbnailBackground;
  Ref<Image> rewardThumbnail;  ///< The prize, large, once it can be claimed.
  Ref<Node> processReward, processTransform;
  bool setImageThumb = false;  ///< The progress images show the prize itself.
  Ref<Text> processPercent;
  Ref<Image> processImageBackround, processImageFill;
  std::string processPercentFormat = "+{0}%";
  Ref<Button> claimByAdButton, addProcessByAdButton, noThankButton, selectButton;
  Ref<Text> addProcessByAdButtonContent;

  /// With no steps to add it only goes on to `onHide`.
  void Show(Callback onHide, int collect);
  void Hide();
  void Claim();
  foundation::UIAnimStatus Status() const { return anim->Status(); }

 private:
  void OnWake() override;
  void OnDisable() override;
  Routine ShowButton(int collect, bool showButtonAddByAd);
  void SetCollected(int value);
  void ShowRewardToClaim();
  void Reveal();
  void PayCoins();
  void ResetCollect();
  void Decline();
  void AfterVideo(Callback then);
  void HideButtons();
  void ShowNoThanks();
  void ShowPrize(bool large);

  PrizeProgress progress_;
  data::RewardBase rewardTemp_;  ///< The prize being claimed.
  int collectOver_ = 0;          ///< Steps beyond the need, which carry over.
  Callback actionOnHide_;
  Tween shake_;
  bool hasPaid_ = false;
};

}  // namespace ks::hud
