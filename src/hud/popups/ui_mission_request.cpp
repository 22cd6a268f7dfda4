/*
 * Offers one mission at a time and lets each offer be answered at most once. Request stores the
 * callbacks and starts the count-down; a button or the count-down's end leads to Answer, which
 * hides the panel, runs the chosen callback and asks for an interstitial. awaitsAnswer_ guards
 * this path, and is cleared as soon as the panel starts hiding.
 */
#include "hud/popups/ui_mission_request.h"

#include "ads/ads_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hud/ad_requests.h"
#include "hud/popups/ui_mission_reward.h"

namespace ks::hud {
namespace {

constexpr char kAutoAcceptString[] = "Automatically accept quest in {0} seconds";

}  // namespace

void UIMissionRequest::OnWake() {
  instance = this;
  // The base fills in anim, which the subscription below needs.
  SlowingPopup::OnWake();
  // Others hide the panel too, such as the game manager before a run.
  anim->OnAnimStatusChanged.Add(this, [this](foundation::UIAnimStatus status) {
    if (status == foundation::UIAnimStatus::IsHiding) Withdraw();
  });
  acceptButton->onClick.Add(this, &UIMissionRequest::Accept);
  decilineButton->onClick.Add(this, &UIMissionRequest::DecilineQuest);
  Hide();
}

void UIMissionRequest::Request(std::string_view description, std::string id, foundation::GameMode mode,
                               Callback onAcceptSuccess, Callback onDeciline, int autoAcceptTime) {
  if (!instance || *UIMissionReward::isShow) return;
  UIMissionRequest& popup = **instance;
  // An offer still awaiting its answer is replaced in place: TryShow would return false for a
  // panel that is already up.
  if (!popup.awaitsAnswer_ && !popup.TryShow()) return;
  popup.awaitsAnswer_ = true;
  popup.onAccept_ = std::move(onAcceptSuccess);
  popup.onDeciline_ = std::move(onDeciline);
  popup.autoAccept_ = autoAcceptTime;
  popup.missionId_ = std::move(id);
  popup.ShowOffer(description, mode);
}

void UIMissionRequest::ShowOffer(std::string_view description, foundation::GameMode mode) {
  // Stops the count-down of a replaced offer, which would otherwise answer the new one too early.
  Tween::CancelTarget(this);
  descriptionText->SetText(ToUpper(description));
  if (icon && !iconSprites.empty()) icon->sprite = Random().Pick(iconSprites);
  if (kindIcon) {
    const auto kind = kindSprites.find(mode);
    // A mode without a picture switches the node off, so that the previous offer's picture does
    // not stay.
    kindIcon->GetNode().SetActive(kind != kindSprites.end());
    if (kind != kindSprites.end()) kindIcon->sprite = kind->second;
  }
  CountDown(autoAccept_, [this](int left) {
    textAutoAccept->SetText(left > 0 ? ToUpper(fmt::format(kAutoAcceptString, left)) : "ADS BREAKING!");
  }).OnComplete([this] { ads::AdsManager::IsNotShowAds() ? Hide() : Accept(); });
}

void UIMissionRequest::Hide() {
  if (instance && instance->awaitsAnswer_) instance->anim->Hide();
}

void UIMissionRequest::Withdraw() {
  awaitsAnswer_ = false;
  Tween::CancelTarget(this);
}

void UIMissionRequest::Answer(const Callback& action, std::string_view itemPrefix) {
  // A press that comes once the panel is hiding finds the flag cleared and does nothing.
  if (!awaitsAnswer_) return;
  Hide();
  ads::Answer(action);
  ads::AdsManager::ShowInterstitial(PayIfRewarded(GetNode()), GetNode().Name(),
                                    fmt::format("{}{}", itemPrefix, missionId_));
}

}  // namespace ks::hud
