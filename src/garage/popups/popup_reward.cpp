/*
 * Plays a gift's opening, from the closed box to the reward and back to hidden. Open dresses the
 * popup from the Gift and shows it; then Claim runs at once for autoClaim, or OfferClaims brings
 * out the buttons that lead to it. Claim shakes the box and ends in Reveal, which shows the
 * reward, runs the gift's callback and hides the popup after a pause.
 */
#include "garage/popups/popup_reward.h"

#include "device/audio/sound_manager.h"
#include "engine/render/particle_system.h"
#include "foundation/helpers/transform_extend.h"
#include "garage/optional_widgets.h"

namespace ks::garage {
namespace {

constexpr float kClaimTime = 0.25f;
constexpr float kShakeStrength = 10.f;
constexpr int kShakeVibrato = 10;
constexpr float kRewardRise = 150.f;
constexpr float kTimeOnShow = 2.5f;

}  // namespace

void PopupReward::Show(const ItemData& item, Gift gift) {
  if (instance) instance->Open(item.id, std::move(gift));
}

void PopupReward::Hide() {
  if (instance) instance->anim->Hide();
}

void PopupReward::Open(const std::string& itemId, Gift gift) {
  gift_ = std::move(gift);
  for (const auto& [label, text] :
       {std::tie(titleReward, gift_.title), std::tie(descriptionReward, gift_.description)}) {
    SetLabel(label, text);
    SetShown(label, !text.empty());
  }
  for (const auto& [image, sprite] :
       {std::tie(imageReward, gift_.spriteReward), std::tie(imageBox, gift_.spriteBox)}) {
    SetPicture(image, sprite);
    SetShown(image, sprite != nullptr);
  }
  SetShown(giftCanvas, true);
  SetShown(rewardCanvas, false);

  // Replaced for each gift, or the handlers of earlier ones would claim as well.
  ReplaceClick(claimButton, this, [this] { Claim(kClaimTime); });
  ReplaceClick(claimByAdsButton, this,
               [this, itemId] { WatchVideo(*this, itemId, [this] { Claim(kClaimTime); }); });
  // Kept hidden until the show callback below runs, so nothing can be claimed while the popup
  // opens.
  for (const Ref<Button>& button : {claimButton, claimByAdsButton, closeButton}) SetShown(button, false);
  anim->Show({}, [this] { gift_.autoClaim ? Claim(kClaimTime) : OfferClaims(); });
}

void PopupReward::OfferClaims() {
  SetShown(claimButton, gift_.onClamp != nullptr);
  SetShown(claimByAdsButton, gift_.onClampByAd != nullptr);
  SetShown(closeButton, gift_.onClampByAd != nullptr);
  if (giftAnimator) giftAnimator->SetTrigger("Highlight");
}

void PopupReward::Claim(float timeAnimation) {
  // Hidden at once, so the box cannot be claimed again during the shake.
  SetShown(claimButton, false);
  SetShown(claimByAdsButton, false);
  Tween::CancelTarget(giftTransform);
  // Each offset is added to the position held at the start, so the shake does not drift.
  const auto shake = [box = giftTransform, rest = giftTransform->LocalPosition()](Vec3 offset) {
    box->SetLocalPosition(rest + glm::round(offset));
  };
  // With a claim time of 0.25 the shake lasts 0.75 seconds.
  Tween::Shake({kShakeStrength, kShakeStrength, 0.f}, 3.f * timeAnimation, kShakeVibrato, shake)
      .Target(giftTransform)
      .Owner(this)
      .OnComplete([this, timeAnimation] { Reveal(timeAnimation); });
}

void PopupReward::Reveal(float timeAnimation) {
  device::SoundManager::Play("sfx_unlock");
  SetShown(giftCanvas, false);
  if (rewardParticle) rewardParticle->Play();

  Tween::CancelTarget(rewardTransform);
  rewardTransform->SetLocalScale(Vec3(gift_.scaleReward * 0.5f));
  // Undoes the rise of an earlier gift; without it a second reward would start at 150 and end at
  // 300.
  foundation::TransformExtend::SetLocalY(*rewardTransform, 0.f);
  SetShown(rewardCanvas, true);
  Tween::Scale(rewardTransform, Vec3(gift_.scaleReward), timeAnimation);
  Tween::LocalMove(rewardTransform, rewardTransform->LocalPosition() + kUp * kRewardRise, timeAnimation);

  // Called through a copy, because a callback that opens another gift would replace gift_ while it
  // runs.
  if (const Callback claim = gift_.onClamp) claim();
  Tween::After(kTimeOnShow, Clock::Real, Hide).Owner(this);
}

}  // namespace ks::garage
