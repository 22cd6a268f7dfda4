/*
 * Moves a format's slot through a show and through its failures; the reward and interstitial
 * events are thin calls on those steps. BeginShow stores the caller's callback in the slot, and
 * Succeed, Close or Fail answers it later. A failed load is tried again after a growing wait,
 * while a failed or closed show loads the next ad at once.
 */
#include "ads/adapters/ads_base.h"

#include "ads/ads_manager.h"

namespace ks::ads {
namespace {

void Succeed(FormatSlot& slot) {
  slot.SetStatus(AdEvent::ShowSuccess);
  AnswerOnce(slot.onShowSuccess, AdEvent::ShowSuccess, slot.type);
}

// The answer is given before the status becomes Close, so a caller still waiting hears how the
// show stood, for instance Show when no success was reported.
void Close(FormatSlot& slot, const Callback& actionOnClose) {
  AdsManager::PauseApp(false);
  AnswerOnce(slot.onShowSuccess, slot.Status(), slot.type);
  slot.SetStatus(AdEvent::Close);
  Answer(actionOnClose);
}

}  // namespace

AdsBase::AdsBase(AdMediation network) : mediation(network), TAG(ToText(network) + " ") {
  reward.mediation = inter.mediation = banner.mediation = network;
}

// The game runs during the half-second wait and is paused only after it. Clearing the count gives
// the load that follows this show a full set of tries.
Routine AdsBase::BeginShow(FormatSlot& slot, AdCallback result) {
  AdsManager::PauseApp(false);
  slot.SetStatus(AdEvent::Show);
  slot.onShowSuccess = result;
  Answer(result, AdEvent::Show, slot.type);
  co_await Seconds(kShowDelay);
  slot.reloadCount = 0;
  AdsManager::PauseApp(true);
}

void AdsBase::Fail(FormatSlot& slot, AdEvent status) {
  AdsManager::PauseApp(false);
  slot.SetStatus(status);
  AnswerOnce(slot.onShowSuccess, status, slot.type);
}

// With a step of 5 and the default of three tries, the waits are 5, 10 and 15 seconds; a fourth
// failure in a row schedules nothing.
void AdsBase::Retry(FormatSlot& slot, std::string_view name, int step, Callback load) {
  if (slot.reloadCount >= slot.reloadMax) return;
  CancelCalls(name);
  CallAfter(name, static_cast<float>(step * ++slot.reloadCount), std::move(load));
}

void AdsBase::SetReady(FormatSlot& slot) {
  slot.SetStatus(AdEvent::LoadAvaiable);
  slot.reloadCount = 0;
}

void AdsBase::LogBannerLoaded() const {
  AdsManager::Log("{}OnBannerAdLoaded: IsShowBannerRequest: {} bannerPosition: {}", TAG,
                  ToText(*AdsManager::IsShowBannerRequest), AdsSettings::Instance().bannerPosition);
}

void AdsBase::RewardOnLoadFailed(const AdPayload&) {
  Fail(reward, AdEvent::LoadNotAvaiable);
  Retry(reward, "RewardLoad", kReloadStep, [this] { RewardLoad(); });
}

void AdsBase::RewardOnShowFailed(const AdPayload&) {
  Fail(reward, AdEvent::ShowFailed);
  RewardLoad();
}

void AdsBase::RewardOnClose(const AdPayload&, const Callback& actionOnClose) {
  Close(reward, actionOnClose);
  RewardLoad();
}

void AdsBase::RewardOnShowSuscess(const AdPayload&) { Succeed(reward); }

void AdsBase::InterOnLoadFailed(const AdPayload&) {
  Fail(inter, AdEvent::LoadNotAvaiable);
  Retry(inter, "InterLoad", kReloadStep, [this] { InterLoad(); });
}

void AdsBase::InterOnShowFailed(const AdPayload&) {
  Fail(inter, AdEvent::ShowFailed);
  InterLoad();
}

void AdsBase::InterOnShowSuscess(const AdPayload&) { Succeed(inter); }

void AdsBase::InterOnClose(const AdPayload&, const Callback& actionOnClose) {
  Close(inter, actionOnClose);
  InterLoad();
}

}  // namespace ks::ads
