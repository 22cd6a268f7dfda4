// The adapter's start and its full-screen formats. The banner is in admob_banner.cpp.
#include "ads/adapters/admob_helper.h"

#include "ads/ads_manager.h"
#include "ads/ui/ads_toast.h"
#include "ads/ump.h"
#include "foundation/framework/main_thread_dispatcher.h"
#include "platform/services.h"

namespace ks::ads {
namespace {

using platform::AdError;
using platform::AdReward;
using platform::LoadAdError;

constexpr int kRewardInterReloadStep = 15;

const AdUnitId& Units() { return AdsSettings::Instance().AdmobUnits(); }

// Takes the configured units on the first call only; later calls leave the list and the chosen
// unit as they are, though the Init methods still start a load.
void InitOnce(FormatSlot& slot, const UnitIds& units) {
  if (!std::exchange(slot.isInit, true)) slot.TakeUnits(units);
}

void Name(AdSlot& slot, std::string placementName, std::string itemName) {
  slot.placementName = std::move(placementName);
  slot.itemName = std::move(itemName);
}

// For a request that finds no ad to show. The status changes before the caller is told, and the
// retry count starts again for the load that follows.
void AnswerNotReady(FormatSlot& slot, AdEvent status, const AdCallback& caller) {
  slot.SetStatus(status);
  Answer(caller, status, slot.type);
  slot.reloadCount = 0;
}

// Knows only show errors; any other payload, a LoadAdError included, gives "Unknown".
std::string MessageOf(const AdPayload& obj) {
  const auto* error = std::get_if<AdError>(&obj);
  return error ? error->message : "Unknown";
}

}  // namespace

/// How one full-screen format is loaded, and what it writes in the log on the way. A text that goes before a
/// value ends with the blank that parts them; an empty one is not written.
struct AdmobHelper::Format {
  platform::AdFormat format;
  TestUnit testUnit;
  std::string_view operation;  ///< Names the load where it throws.
  std::string_view statusLine;
  std::string_view isLoading;
  std::string_view loadLine;
  std::string_view emptyUnit;
  std::string_view beforeRequest;
  std::string_view loaded;
};

AdmobHelper::AdmobHelper() : AdsBase(AdMediation::ADMOB) {
  Name(rewardInter, "DefaultRewardedVideo", "Default");
  // SetStatus then reports this slot's changes with an empty unit.
  rewardInter.reportsUnit = false;
}

void AdmobHelper::OnStart() {
  DeviceScalePixel = platform::Get().MobileAds().DeviceScale();
  DeviceSafeWidthPixel = platform::Get().MobileAds().DeviceSafeWidth();
}

Routine AdmobHelper::DOInit(std::function<void(bool)> onInitDone) {
  // Callers that arrive during a start wait for that one instead of starting another. When consent
  // is missing, nothing is being initialised, so the loop is passed at once and the callback hears
  // false.
  if (!isInit_ && !isInitializing_) StartService();
  while (isInitializing_) co_await NextFrame();
  Answer(onInitDone, isInit_);
  co_await NextFrame();
}

void AdmobHelper::StartService() {
  // Without consent the service is not started; gathering is queued and the flags stay as they
  // are, so a later DOInit tries again.
  if (!UMP::CanRequestAds()) {
    AdsManager::LogError("{}UMP ConsentStatus --> {} CanRequestAds: FALSE --> NOT INIT", TAG,
                         platform::Get().Consent().Status());
    foundation::MainThreadDispatcher::Enqueue(UMP::DOGatherConsent(true));
    return;
  }
  // Raised before Initialize: if the answer came during the call and the flag were set afterwards,
  // DOInit would wait without end.
  isInitializing_ = true;
  platform::MobileAds& service = platform::Get().MobileAds();
  service.SetRaiseEventsOnMainThread(true);
  service.SetAppPauseOnBackground(true);
  service.Initialize([self = Ref(this)](const auto& status) {
    if (self) self->OnServiceStarted(status);
  });
}

// A missing status leaves `isInit_` false. `isInitializing_` is lowered in either case, and last,
// because DOInit reads `isInit_` once its wait ends.
void AdmobHelper::OnServiceStarted(const std::optional<platform::InitializationStatus>& status) {
  if (status) {
    Log::Info("{} Adapter Status Map CHECK ------------------------------------------------", TAG);
    for (const auto& [name, state] : *status) Log::Info("{} Adapter {} is {}", TAG, name, state);
    Log::Info("{} Adapter Status Map DONE ------------------------------------------------", TAG);
    isInit_ = true;
  }
  AdsManager::Log("{}Initialize: DONE {}", TAG, status ? fmt::format("{} adapters", status->size()) : "");
  isInitializing_ = false;
}

// The common path of the three full-screen formats. An ad already held or newly loaded leads to
// `onReady`, an answer without one to `onFailed`; an early return for a running load or an empty
// unit calls neither. Exceptions thrown before this method returns are logged under `operation`
// and go no further.
void AdmobHelper::Load(FormatSlot& slot, const Format& format, platform::FullScreenAdRef& held,
                       Callback onReady, std::function<void(const AdPayload&)> onFailed) try {
  AdsManager::Log("{}{}{}", TAG, format.statusLine, slot.Status());
  // One load per slot: a second would race the first for `held`, and the later answer would
  // replace an ad that nobody destroyed.
  if (slot.Status() == AdEvent::LoadRequest) return AdsManager::LogWarning("{}{}", TAG, format.isLoading);

  const bool isVideo = slot.type == AdType::Reward;
  slot.ChooseUnit(format.testUnit);
  if (isVideo && !slot.adUnitIdList.empty())
    AdsManager::LogWarning(
        "{}RewardedAd UnitId SWITCH ----------------------------------------------------------", TAG);
  slot.LogUnit(TAG, format.loadLine);
  if (slot.adUnitId.empty()) return AdsManager::LogWarning("{}{}", TAG, format.emptyUnit);

  if (held && held->CanShow()) return onReady();
  if (held) std::exchange(held, nullptr)->Destroy();

  if (!format.beforeRequest.empty()) AdsManager::Log("{}{}", TAG, format.beforeRequest);
  // Set before the request, so that the status from an immediate answer is not overwritten.
  slot.SetStatus(AdEvent::LoadRequest);
  // `held` refers to a member of this adapter and is valid only as long as the adapter is, so
  // `self` is tested before anything else in the lambda.
  const auto onAnswer = [self = Ref(this), &held, loaded = format.loaded, onReady, onFailed](
                            platform::FullScreenAdRef ad, std::optional<LoadAdError> error) {
    if (!self) return;
    if (error || !ad) return onFailed(error ? AdPayload(*error) : AdPayload());
    if (!loaded.empty()) AdsManager::Log("{}{}{}", self->TAG, loaded, ad->ResponseInfo());
    held = std::move(ad);
    onReady();
  };
  platform::Get().MobileAds().LoadFullScreen(format.format, isVideo ? slot.adUnitId : slot.TrimmedUnit(), {},
                                             onAnswer);
} catch (const std::exception& exception) {
  Log::Exception(exception, format.operation);
}

// The slot is held by reference and read when the payment comes, so it has to be a member of this
// adapter and not a local; the names reported are those set by then.
void AdmobHelper::ReportPaid(platform::FullScreenAd& ad, const FormatSlot& slot) {
  ad.onPaid.Add(this, [this, &slot](const platform::AdValue& value) {
    AdsManager::LogImpressionData(mediation, slot.placementName, slot.adUnitId, value);
  });
}

// Logs only load errors. The printed delay is the count times kReloadStep, so a count of 2 shows
// twice the step. Callers log before they raise the index, to name the unit that failed.
void AdmobHelper::LogLoadError(const LoadErrorWords& words, const FormatSlot& slot,
                               const AdPayload& obj) const {
  const auto* error = std::get_if<LoadAdError>(&obj);
  if (!error) return;
  AdsManager::LogError("{}{}{} re-trying in {} seconds {}/{}{}{}{}{}", TAG, words.opening, error->message,
                       slot.reloadCount * kReloadStep, slot.reloadCount, slot.reloadMax, words.index,
                       slot.adUnitIdIndex, words.unit, slot.adUnitId);
}

// Rewarded videos

void AdmobHelper::RewardInit() {
  InitOnce(reward, Units().rewardIds);
  RewardLoad();
}

void AdmobHelper::RewardLoad() {
  Load(
      reward,
      {.format = platform::AdFormat::Rewarded,
       .testUnit = test_units::kRewarded,
       .operation = "RewardLoad",
       .statusLine = "RewardLoad: Status: ",
       .isLoading = "RewardedAd is loading --> return",
       .loadLine = "RewardedAd Load: ",
       .emptyUnit = "RewardedAd UnitId NULL or Empty --> return",
       .beforeRequest = "RewardedAd try Load",
       .loaded = "RewardedAd ad loaded with response : "},
      rewardedAd_, [this] { RewardOnReady({}); }, [this](const AdPayload& obj) { RewardOnLoadFailed(obj); });
}

void AdmobHelper::RewardOnLoadFailed(const AdPayload& obj) {
  LogLoadError({"RewardOnLoadFailed Error: ", " adRewardUnitIdIndex: ", " adRewardUnitId: "}, reward, obj);
  // Only a load error moves on to the next unit. It does so before the base class takes over, so
  // that a load started from there would already use the new index.
  if (std::holds_alternative<LoadAdError>(obj)) ++reward.adUnitIdIndex;
  AdsBase::RewardOnLoadFailed(obj);
}

void AdmobHelper::RewardOnShowFailed(const AdPayload& obj) {
  if (std::holds_alternative<AdError>(obj))
    AdsManager::LogError("{}RewardOnShowFailed Error: {}", TAG, MessageOf(obj));
  AdsBase::RewardOnShowFailed(obj);
}

void AdmobHelper::RewardOnShowSuscess(const AdPayload& obj) {
  AdsBase::RewardOnShowSuscess(obj);
  // An earned reward sends the next choice of a unit back to the first in the list.
  reward.reloadCount = 0;
  reward.adUnitIdIndex = 0;
}

void AdmobHelper::ShowVideoRewarded(AdCallback onSuccess, std::string placementName, std::string itemName) {
  StartRoutine(RewardShow(std::move(onSuccess), std::move(placementName), std::move(itemName)));
}

Routine AdmobHelper::RewardShow(AdCallback onSuccess, std::string placementName, std::string itemName) {
  // A first request only sets up the slot and starts a load, since there is no ad yet.
  if (!IsInitReward()) co_return RewardInit();
  Name(reward, placementName, itemName);
  if (RewardIsReady()) {
    AdsManager::Log("{}ShowRewarded -> Ready", TAG);
    co_await BeginShow(reward, onSuccess);
    // The ad can lapse while BeginShow is awaited. The game must not stay paused then, as an ad
    // that is not shown brings no close event to resume it.
    if (!RewardIsReady()) AdsManager::PauseApp(false);
  }
  // Covers both an ad that was not ready at the start and one that lapsed in the wait; either way
  // a load begins for the next request.
  if (!RewardIsReady()) {
    AnswerNotReady(reward, AdEvent::ShowNotAvailable, onSuccess);
    co_return RewardLoad();
  }

  rewardedAd_->onShowFailed.Add(this, &AdmobHelper::RewardOnShowFailed);
  rewardedAd_->onClosed.Add(this, [this] { RewardOnClose({}, [this] { reward.adUnitIdIndex = 0; }); });
  ReportPaid(*rewardedAd_, reward);
  // The reward is reported here and not at the close, which comes as its own event, since a player
  // can close the ad without earning it.
  rewardedAd_->Show([self = Ref(this)](const AdReward& earned) {
    if (!self) return;
    AdsManager::Log("{}RewardShow userEarnedRewardCallback: {} {}", self->TAG, earned.amount, earned.type);
    self->RewardOnShowSuscess(earned);
  });
}

// Interstitials

void AdmobHelper::InterInit() {
  InitOnce(inter, Units().interIds);
  InterLoad();
}

void AdmobHelper::InterLoad() {
  Load(
      inter,
      {.format = platform::AdFormat::Interstitial,
       .testUnit = test_units::kInterstitial,
       .operation = "InterLoad",
       .statusLine = "InterLoad: Status: ",
       .isLoading = "InterstitialAd is loading --> return",
       .loadLine = "InterstitialAd Load: ",
       .emptyUnit = "InterstitialAd UnitId NULL or Empty --> return",
       .beforeRequest = "",
       .loaded = "Interstitial ad loaded with response : "},
      interstitialAd_, [this] { InterOnReady({}); },
      [this](const AdPayload& obj) { InterOnLoadFailed(obj); });
}

void AdmobHelper::InterOnLoadFailed(const AdPayload& obj) {
  LogLoadError({"InterOnLoadFailed Error: ", " adInterAdUnitIdIndex: ", " adInterAdUnitId: "}, inter, obj);
  if (std::holds_alternative<LoadAdError>(obj)) ++inter.adUnitIdIndex;
  AdsBase::InterOnLoadFailed(obj);
}

void AdmobHelper::InterOnShowFailed(const AdPayload& obj) {
  AdsManager::LogError("{}InterOnShowFailed {}", TAG, MessageOf(obj));
  AdsBase::InterOnShowFailed(obj);
}

void AdmobHelper::ShowInterstitial(AdCallback onSuccess, std::string placementName, std::string itemName) {
  StartRoutine(InterShow(std::move(onSuccess), std::move(placementName), std::move(itemName)));
}

Routine AdmobHelper::InterShow(AdCallback onSuccess, std::string placementName, std::string itemName) {
  if (!IsInitInter()) co_return InterInit();
  Name(inter, placementName, itemName);
  if (InterIsReady()) {
    AdsManager::Log("{}ShowInterstitial -> Ready", TAG);
    co_await BeginShow(inter, onSuccess);
    if (!InterIsReady()) {
      AdsManager::PauseApp(false);
      AdsToast::HideLoading();  // No notice follows to replace it, and it would cover the running game.
    }
  }
  if (!InterIsReady()) {
    // Interstitials answer LoadNotAvaiable here where rewarded videos answer ShowNotAvailable, so
    // a callback has to know both.
    AnswerNotReady(inter, AdEvent::LoadNotAvaiable, onSuccess);
    co_return InterLoad();
  }

  interstitialAd_->onShowFailed.Add(this, &AdmobHelper::InterOnShowFailed);
  // There is no reward to wait for, so the impression counts as the success.
  interstitialAd_->onImpression.Add(this, [this] { InterOnShowSuscess({}); });
  interstitialAd_->onClosed.Add(this, [this] { InterOnClose({}, [this] { inter.adUnitIdIndex = 0; }); });
  ReportPaid(*interstitialAd_, inter);
  interstitialAd_->Show();
}

// Rewarded interstitials

void AdmobHelper::RewardInterInit() {
  InitOnce(rewardInter, Units().rewardInterIds);
  RewardInterLoad();
}

void AdmobHelper::RewardInterLoad() {
  Load(
      rewardInter,
      {.format = platform::AdFormat::RewardedInterstitial,
       .testUnit = test_units::kRewardedInterstitial,
       .operation = "ReInterLoad",
       .statusLine = "ReInterLoad: Status: ",
       .isLoading = "RewardedInterstitialAd is loading --> return",
       .loadLine = "RewardedInterstitialAd Load: ",
       .emptyUnit = "RewardedInterstitialAd UnitId NULL or Empty --> return",
       .beforeRequest = "RewardedInterstitialAd Load",
       .loaded = ""},
      rewardInterAd_, [this] { RewardInterOnReady(); },
      [this](const AdPayload& obj) { RewardInterOnLoadFailed(obj); });
}

void AdmobHelper::RewardInterOnLoadFailed(const AdPayload& obj) {
  if (const auto* error = std::get_if<LoadAdError>(&obj)) {
    AdsManager::LogError(
        "{}RewardInterOnLoadFailed Error: {} re-trying in 15 seconds {}/{} adRewardInterUnitIdIndex: {}", TAG,
        error->message, rewardInter.reloadCount, rewardInter.reloadMax, rewardInter.adUnitIdIndex);
    ++rewardInter.adUnitIdIndex;
  }
  // Load refuses while the status is LoadRequest, so the failure is recorded before a retry is
  // arranged.
  Fail(rewardInter, AdEvent::LoadNotAvaiable);
  Retry(rewardInter, "RewardInterLoad", kRewardInterReloadStep, [this] { RewardInterLoad(); });
}

void AdmobHelper::RewardInterOnShowFailed(const AdPayload& obj) {
  AdsManager::LogError("{}RewardInterOnShowFailed {} {}", TAG, rewardInter.adUnitId, MessageOf(obj));
  Fail(rewardInter, AdEvent::ShowFailed);
  RewardInterLoad();
}

void AdmobHelper::RewardInterOnClose() {
  AdsManager::Log("{}RewardInterOnClose: {}", TAG, RewardInterStatus());
  AdsManager::PauseApp(false);
  // Read before the status becomes Close below. After an earned reward the callback has already
  // been answered and forgotten, so the answer here reaches nobody; without a reward the caller
  // hears Close.
  const bool wasEarned = RewardInterStatus() == AdEvent::ShowSuccess;
  AnswerOnce(rewardInter.onShowSuccess, wasEarned ? AdEvent::ShowSuccess : AdEvent::Close,
             AdType::RewardInter);
  SetRewardInterStatus(AdEvent::Close);
  RewardInterLoad();
}

void AdmobHelper::ShowRewardedInterstitial(AdCallback onSuccess, std::string placementName,
                                           std::string itemName) {
  StartRoutine(RewardInterShow(std::move(onSuccess), std::move(placementName), std::move(itemName)));
}

Routine AdmobHelper::RewardInterShow(AdCallback onSuccess, std::string placementName, std::string itemName) {
  if (!IsInitRewardInter()) co_return RewardInterInit();
  Name(rewardInter, placementName, itemName);
  if (RewardInterIsReady()) {
    AdsManager::PauseApp(false);
    AdsManager::Log("{}RewardInterShow -> Ready", TAG);
    // Status, count and callback are set before the wait, during which the ad can lapse; hence the
    // second readiness check below.
    SetRewardInterStatus(AdEvent::Show);
    rewardInter.reloadCount = 0;
    rewardInter.onShowSuccess = onSuccess;
    co_await Seconds(kShowDelay);
  }
  if (!RewardInterIsReady()) {
    AnswerNotReady(rewardInter, AdEvent::ShowNotAvailable, rewardInter.onShowSuccess);
    co_return RewardInterLoad();
  }

  rewardInterAd_->onShowFailed.Add(this, &AdmobHelper::RewardInterOnShowFailed);
  rewardInterAd_->onClosed.Add(this, [this] {
    RewardInterOnClose();
    rewardInter.adUnitIdIndex = 0;
  });
  ReportPaid(*rewardInterAd_, rewardInter);
  // Paused only just before Show, after the last check; RewardInterOnClose resumes the game.
  AdsManager::PauseApp(true);
  rewardInterAd_->Show([self = Ref(this)](const AdReward& earned) {
    if (!self) return;
    AdsManager::Log("{}RewardInterShow userEarnedRewardCallback: {} {}", self->TAG, earned.amount,
                    earned.type);
    // The status comes first, so that RewardInterOnClose later sees ShowSuccess. The format given
    // is Reward and not RewardInter, so the caller hears the same answer as for a rewarded video.
    self->SetRewardInterStatus(AdEvent::ShowSuccess);
    AnswerOnce(self->rewardInter.onShowSuccess, AdEvent::ShowSuccess, AdType::Reward);
  });
}

}  // namespace ks::ads
