#pragma once

#include "foundation/ui/ui_anim.h"
#include "garage/shop.h"

namespace ks::inline engine {
class ParticleSystem;
}

namespace ks::garage {

/// A gift box that shakes, bursts, and lets its reward rise out.
class PopupReward : public Component {
 public:
  struct Gift {
    Callback onClamp;  ///< Runs when the box has burst, however it was claimed. Without it, no claim button.
    Callback onClampByAd;  ///< Only its presence counts: it brings the video and close buttons.
    std::string title, description;
    SpriteRef spriteReward, spriteBox;
    bool autoClaim = false;
    float scaleReward = 1.f;
  };

  static inline Global<Ref<PopupReward>> instance;

  Ref<foundation::UIAnim> anim;
  Ref<Node> giftCanvas, giftTransform;
  Ref<UiAnimator> giftAnimator;  ///< With the trigger "Highlight".
  Ref<Node> titleDesGroup;
  Ref<Text> titleReward, descriptionReward;
  Ref<Node> rewardCanvas, rewardTransform;
  Ref<ParticleSystem> rewardParticle;
  Ref<Image> imageBox, imageReward;
  Ref<Button> claimButton, claimByAdsButton, closeButton;

  static void Show(const ItemData& item, Gift gift);
  static void Hide();
  static Ref<Node> GiftTransform() { return instance ? instance->giftTransform : nullptr; }
  static Ref<Node> RewardTransform() { return instance ? instance->rewardTransform : nullptr; }
  static foundation::UIAnimStatus AnimStatus() {
    return instance ? instance->anim->Status() : foundation::UIAnimStatus::IsHide;
  }

  void Claim(float timeAnimation);

 private:
  void OnWake() override { instance = this; }
  void Open(const std::string& itemId, Gift gift);
  void OfferClaims();
  void Reveal(float timeAnimation);

  Gift gift_;
};

}  // namespace ks::garage
