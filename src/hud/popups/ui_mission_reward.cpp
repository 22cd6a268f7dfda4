/*
 * Queues rewards, shows them one by one and pays each showing at most once. Show appends to the
 * queue, ShowReward moves the front entry into rewardData_, and a button or a finished video leads
 * to Settle, which hides the popup and pays. Hide then schedules the next entry after a gap. The
 * static isShow keeps mission offers away meanwhile, just as an open offer keeps rewards from
 * showing.
 */
#include "hud/popups/ui_mission_reward.h"

#include "ads/ads_manager.h"
#include "data/hub/data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/state/game_state_manager.h"
#include "hud/ad_requests.h"
#include "hud/popups/ui_mission_request.h"
#include "world/seams/gameplay_seam.h"

namespace ks::hud {
namespace {

using ads::AdEvent;
using ads::AdsManager;
using foundation::GameState;

constexpr char kAutoAcceptString[] = "Video staring in in {0} seconds for X{1} reward ";
constexpr float kGapBetweenRewards = 2.f;

bool PlaysVideoUnasked() {
  return !AdsManager::IsNotShowAds() &&
         AdsManager::UserData().AdRewarded() < AdsManager::GameConfig().adRewardOnMissionComplete;
}

/// A video here must be worth more than one that is watched for cash alone.
float WorthwhileMultiplier(int reward, float multiReward) {
  const auto byAd = static_cast<float>(AdsManager::GameConfig().RewardByAd());
  const auto plain = static_cast<float>(reward);
  // With a video worth 100, a reward of 30 at X2 gives only 60, so the multiplier becomes
  // trunc(150 / 30) = 5. A reward of 50 at X2 reaches 100 and keeps its X2. The test for a
  // positive reward also prevents a division by zero.
  return reward > 0 && plain * multiReward < byAd ? std::trunc(byAd * 1.5f / plain) : multiReward;
}

}  // namespace

void UIMissionReward::OnWake() {
  instance = this;
  SlowingPopup::OnWake();
  foundation::GameStateManager::OnGameStateChanged->Add(
      this, [this](GameState current, GameState, const foundation::Payload&) {
        if (current == GameState::Play) return;
        // The queue must be emptied before Hide, which would otherwise schedule the next reward.
        rewards_.clear();
        Hide();
      });
  isShow = false;
  scaleRewardBtn->onClick.Add(this, [this] { GetMultiReward("click"); });
  normalRewardBtn->onClick.Add(this, &UIMissionReward::GetNormalReward);
}

void UIMissionReward::Show(foundation::MissionType type, float questValue, float targetValue, int reward,
                           std::string targetUnit, float multiReward, int autoAcceptTime) {
  if (!instance || *UIMissionRequest::isShow) return (*world::GameplaySeam::AddSoft)(reward);
  UIMissionReward& popup = **instance;
  multiReward = WorthwhileMultiplier(reward, multiReward);
  popup.icon->sprite = popup.icons.empty() ? nullptr : Random().Pick(popup.icons);
  popup.rewards_.push_back({type, questValue, targetValue, reward, multiReward, std::move(targetUnit)});
  popup.BeginCountDown(autoAcceptTime, multiReward);
  if (!*isShow) popup.ShowReward();
}

void UIMissionReward::BeginCountDown(int autoAcceptTime, float multiReward) {
  CountDown(autoAcceptTime, [this, multiReward](int left) {
    if (left > 0)
      return textAutoAccept->SetText(ToUpper(fmt::format(kAutoAcceptString, left, ToText(multiReward))));
    textAutoAccept->SetText(PlaysVideoUnasked() ? "ADS BREAKING!" : "DON'T MISS YOUR REWARD!");
  }).OnComplete([this] {
    if (PlaysVideoUnasked()) GetMultiReward("auto");
  });
}

void UIMissionReward::ShowReward() {
  // Show can get here while a retry is pending. Left running, that retry would find the panel
  // already up, TryShow would refuse, and isShow would turn false under a visible reward.
  nextShow_.Cancel();
  isShow = !*UIMissionRequest::isShow && TryShow();
  if (!*isShow) {
    // Must come before ShowRewardLater, whose tween has the same target and would be cancelled
    // with the rest.
    Tween::CancelTarget(this);
    return ShowRewardLater();
  }
  // The queue cannot be empty here: Show pushes before it calls, Hide schedules only when entries
  // remain, and the state change that clears the queue cancels a pending retry.
  rewardData_ = std::move(rewards_.front());
  rewards_.pop_front();
  ++showing_;
  isUnsettled_ = true;

  const Reward& shown = rewardData_;
  // A value of 12 with a target of 10 reads "12/10" followed by the unit; without a target it is
  // just "12" and the unit.
  const std::string target = shown.targetValue > 0.f ? "/" + FormatNumber(shown.targetValue, "F0") : "";
  textTitle->SetText(ToUpper(fmt::format("{0} {1} {2}{3}{4}", descriptionPrefix, shown.type,
                                         FormatNumber(shown.questValue, "F0"), target, shown.unit)));
  textReward->SetText("REWARD: " + ToText(shown.reward));
  textMultiReward->SetText(FormatNumber(shown.Multiplied(), "#0"));
}

void UIMissionReward::ShowRewardLater() {
  nextShow_ = Tween::After(kGapBetweenRewards, Clock::Real, [this] { ShowReward(); }).Target(this);
}

void UIMissionReward::Hide() {
  if (!instance) return;
  UIMissionReward& popup = **instance;
  Tween::CancelTarget(popup);
  popup.isUnsettled_ = false;
  popup.anim->Hide();
  // While entries remain, isShow stays true through the gap, so Show only appends and a mission
  // request is dropped.
  if (popup.rewards_.empty()) {
    isShow = false;
  } else {
    popup.ShowRewardLater();
  }
}

bool UIMissionReward::Settle(int showing, int amount) {
  // A video started in showing 3 that ends during showing 4 pays nothing.
  if (!isUnsettled_ || showing != showing_) return false;
  Hide();
  (*world::GameplaySeam::AddSoft)(amount);
  return true;
}

void UIMissionReward::GetMultiReward(std::string_view action) {
  if (!isUnsettled_) return;
  // The popup stays unsettled until the video succeeds, so after a failure the plain reward can
  // still be taken. The callback may outlive the popup, hence the Ref and its null check.
  AdsManager::ShowVideoReward(
      [self = Ref(this), showing = showing_](AdEvent event, ads::AdType) {
        if (!self) return;
        if (event == AdEvent::ShowSuccess)
          self->Settle(showing, static_cast<int>(self->rewardData_.Multiplied()));
        if (event == AdEvent::ShowNoInternet) self->textAutoAccept->SetText("No internet connection!");
        if (event == AdEvent::ShowNotAvailable) self->textAutoAccept->SetText("Not avaiable, try again!");
      },
      GetNode().Name(), fmt::format("{}_{}", action, rewardData_.type));
}

void UIMissionReward::GetNormalReward() {
  // The interstitial follows only a successful payment, so a second press neither pays nor asks
  // for an ad.
  if (Settle(showing_, rewardData_.reward))
    AdsManager::ShowInterstitial(PayIfRewarded(GetNode()), GetNode().Name(), "no_thanks");
}

}  // namespace ks::hud
