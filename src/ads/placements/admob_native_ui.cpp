// Loading and reloading. The drawing is in admob_native_rendering.cpp.
#include "ads/placements/admob_native_ui.h"

#include "ads/ad_slot.h"
#include "ads/ads_manager.h"
#include "ads/ump.h"
#include "data/hub/data_manager.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "foundation/framework/main_thread_dispatcher.h"
#include "foundation/state/game_state_manager.h"
#include "foundation/ui/safe_area.h"
#include "platform/services.h"

namespace ks::ads {
namespace {

using foundation::GameState;
using foundation::MainThreadDispatcher;

// DelayReloadAd files the waiting load under this name, and CancelReloadAd finds it by the same
// name.
constexpr std::string_view kLoadCall = "LoadAd";
constexpr std::string_view kClicks = "totalClick_";  // Keys start so; the placement and item follow.
constexpr std::string_view kImpressions = "totalShowSuccess_";
// Written into the impression count to make ChooseUnit move on at the next load, whatever the real
// count, as long as the configured number is not larger.
constexpr int kForceSwitch = 9999;
constexpr int kRetryStep = 15;  // Seconds that each failed load adds to the wait.

std::string SecondsSince(DateTime start) { return FormatNumber(Time::Now().SecondsSince(start), "#0.00"); }

}  // namespace

const UnitIds& AdmobNativeUI::AdUnitIdList() const {
  return platform::Get().Phone().IsAndroid() ? adUnitIdAndroidList : adUnitIdIPhoneList;
}

// The test unit wins over everything. Otherwise the first unit of the platform's list fills an
// empty id, so the result is empty only when there is neither an id nor a list.
std::string AdmobNativeUI::AdUnitId() {
  if (isTest) return std::string(test_units::kNative);
  if (adUnitId_.empty() && !AdUnitIdList().empty()) adUnitId_ = AdUnitIdList().front();
  return adUnitId_;
}

void AdmobNativeUI::SetStatus(AdEvent status) {
  // Repeating the current status reports nothing; AdsManager hears of changes only.
  if (std::exchange(status_, status) != status)
    AdsManager::SetStatus(adMediation, adType, status, placementName, itemName, AdUnitId());
}

// With the default names the click key is totalClick_default_default. Changing the placement or
// item therefore moves on to another pair of counters.
std::string AdmobNativeUI::KeyOf(std::string_view counter) const {
  return fmt::format("{}{}_{}", counter, placementName, itemName);
}

float AdmobNativeUI::TotalClick() const { return Preferences::GetFloat(KeyOf(kClicks)); }

// The small default keeps ClickRate from dividing by zero before the first impression. It stays in
// the sum, so one impression is stored as 1.001.
float AdmobNativeUI::TotalShowSuccess() const { return Preferences::GetFloat(KeyOf(kImpressions), 0.001f); }

void AdmobNativeUI::AddOneTo(std::string_view counter, float total) {
  Preferences::SetFloat(KeyOf(counter), total + 1.f);
  Preferences::Save();
}

void AdmobNativeUI::OnWake() {
  // Built once, so log lines keep the item name from waking even after the game state has changed
  // itemName.
  tag_ = fmt::format("{} {} {} {} ", adMediation, ToUpper(ToText(adType)), placementName, itemName);
  adUnitId_ = AdUnitIdList().empty() ? "" : AdUnitIdList().front();
  data::UserDataBase::OnVIPChanged->Add(this, &AdmobNativeUI::OnAdFreeChanged);
  data::UserDataBase::OnRemovedAdsChanged->Add(this, &AdmobNativeUI::OnAdFreeChanged);
  foundation::GameStateManager::OnGameStateChanged->Add(
      this,
      [this](GameState current, GameState, const foundation::Payload&) { OnGameStateChanged(current); });
}

void AdmobNativeUI::OnStart() {
  if (autoLoadOnStart) Tween::After(timeAutoReloadDelay, Clock::Real, [this] { LoadAd(); }).Owner(this);
  timeToReload_ = static_cast<int>(timeAutoReload);
}

// The item name follows every state, but a reload needs Main or Play. It mainly cuts short the
// last retry: after the third failure in a row reloadCount_ is 3 and the wait 45 seconds, and
// entering Main replaces that with one second.
void AdmobNativeUI::OnGameStateChanged(GameState current) {
  itemName = ToText(current);
  const bool hasGivenUp = status_ == AdEvent::LoadNotAvaiable && reloadCount_ >= reloadMax;
  if ((current != GameState::Main && current != GameState::Play) || !hasGivenUp || !isAutoReload) return;
  AdsManager::LogWarning("{}OnGameStateChanged switch and re-load in second", tag_);
  SwitchUnitSoon();
}

// When the ad-free state ends, the container comes back, but no load starts from here.
void AdmobNativeUI::OnAdFreeChanged(bool isAdFree) {
  if (isAdFree) DestroyAd();
  if (containter) containter->SetActive(!isAdFree);
}

// Stops the drawing as well as the waiting load, so call it before StartRendering, not after.
void AdmobNativeUI::CancelReloadAd() {
  CancelCalls(kLoadCall);
  rendering_.Stop();
}

void AdmobNativeUI::DelayReloadAd(float time) {
  CallAfter(kLoadCall, time, [this] { LoadAd(); });
}

// The forced count makes ChooseUnit take the next unit when LoadAd runs a second later.
void AdmobNativeUI::SwitchUnitSoon() {
  reloadCount_ = 0;
  countShowSuccessToSwitch_ = kForceSwitch;
  CancelReloadAd();
  DelayReloadAd(1.f);
}

void AdmobNativeUI::StartRendering() {
  // An inactive node keeps its loaded ad undrawn with the status LoadAvaiable, and a later LoadAd
  // then draws it instead of requesting another.
  if (GetNode().IsActive()) rendering_ = StartRoutine(ShowAd());
}

// Returns true when the load must not go on. A user without ads, or a review, removes the whole
// node; the other two reasons cancel this load only, and a later LoadAd checks them afresh.
// Without user data the first reason is passed over.
bool AdmobNativeUI::CancelIfUnwanted() {
  const auto user = data::DataManager::UserData();
  const bool isForGood = user && (AdsManager::IsNotShowAds() || data::DataManager::InReview());
  if (isForGood) {
    AdsManager::LogWarning("{}LoadAd BUT isVIP {} or {} --> RETURN", tag_, ToText(user->IsVIP()),
                           ToText(user->IsRemovedAds()));
  } else if (!AdsManager::GameConfig().adUseNative) {
    AdsManager::LogWarning("{}LoadAd BUT adUseNative False --> RETURN", tag_);
  } else if (!UMP::CanRequestAds()) {
    AdsManager::LogWarning("{}LoadAd BUT CanRequestAds False --> RETURN", tag_);
  } else {
    return false;
  }
  DestroyAd();
  SetStatus(AdEvent::Cancel);
  AnswerOnce(onResult_, adType, AdEvent::Cancel);
  // Last, after the status and the answer, since both still need this component.
  if (isForGood) GetNode().Destroy();
  return true;
}

void AdmobNativeUI::LoadAd() {
  if (CancelIfUnwanted()) return;
  if (status_ == AdEvent::LoadAvaiable) {
    AdsManager::Log("{}LoadAd Avaiable --> ShowAd", tag_);
    CancelReloadAd();
    return StartRendering();
  }
  // A due reload clears the status, so that the check below lets it pass. With 30 seconds, an ad
  // loaded at 12:00:00 and already paid for blocks a call at 12:00:20 but not one at 12:00:30.
  if (const DateTime due = lastTimeLoaded_.AddSeconds(timeToReload_); due <= Time::Now()) {
    AdsManager::LogWarning("{}LoadAd TIME to reload {} {}", tag_, due.Format("HH:mm:ss"),
                           Time::Now().Format("HH:mm:ss"));
    SetStatus(AdEvent::None);
  }
  if (status_ == AdEvent::ShowSuccess || status_ == AdEvent::LoadRequest)
    return AdsManager::LogWarning("{}LoadAd NOTTIME to reload {}", tag_, status_);

  DestroyAd();
  ChooseUnit();
  if (AdUnitId().empty()) return AdsManager::LogError("{}LoadAd ID NULL", tag_);
  Request();
}

// Stays with the current unit until it has had enough impressions, then goes round the list: with
// three units the index runs 0, 1, 2, 0. An id given from outside lasts until the first switch;
// with an empty list it stays.
void AdmobNativeUI::ChooseUnit() {
  showSuccessToSwitch = AdsManager::GameConfig().AdUseNativeBannerSwitch();
  if (countShowSuccessToSwitch_ < showSuccessToSwitch && !AdUnitId().empty()) return;
  countShowSuccessToSwitch_ = 0;
  const UnitIds& units = AdUnitIdList();
  if (units.empty()) return;
  adUnitIdIndex = (adUnitIdIndex + 1) % static_cast<int>(units.size());
  adUnitId_ = units[adUnitIdIndex];
}

void AdmobNativeUI::Request() {
  adUnitId_ = Trim(AdUnitId());
  SetStatus(AdEvent::LoadRequest);
  timeStartLoad_ = Time::Now();
  adLoader_ = platform::Get().NativeAds().CreateLoader(adUnitId_);
  // Not made with Queued, which would drop the call once the view is gone. Here an ad that arrives
  // too late still has to be destroyed. The view is checked on the main thread, when the work
  // runs.
  adLoader_->onLoaded.Add(this, [self = Ref(this)](platform::NativeAdRef ad) {
    MainThreadDispatcher::Enqueue([self, ad] {
      if (self) return self->OnNativeAdLoaded(ad);
      if (ad) ad->Destroy();
    });
  });
  adLoader_->onFailedToLoad.Add(this, Queued(&AdmobNativeUI::OnNativeAdFailedToLoad));
  adLoader_->onClicked.Add(this, Queued(&AdmobNativeUI::OnNativeAdClicked));
  adLoader_->Load({});
}

void AdmobNativeUI::OnNativeAdLoaded(platform::NativeAdRef ad) {
  // Stored before the check below, so that DestroyAd also releases an ad that arrives while the
  // view is inactive.
  nativeAd_ = std::move(ad);
  if (!IsActiveAndEnabled()) return DestroyAd();
  AdsManager::Log("{}OnNativeAdLoaded in {} seconds", tag_, SecondsSince(timeStartLoad_));
  SetStatus(AdEvent::LoadAvaiable);
  lastTimeLoaded_ = Time::Now();
  reloadCount_ = 0;
  if (!nativeAd_) return DestroyAd();

  Answer(onResult_, adType, AdEvent::LoadAvaiable);
  // Has to come before the new timer and the drawing, because it would cancel both.
  CancelReloadAd();
  if (isAutoReload) {
    timeAutoReload = AdsManager::GameConfig().AdUseNativeTimeReLoad();
    timeToReload_ = static_cast<int>(timeAutoReload);
    // The extra second puts the call past the due time in LoadAd. A call that came early would
    // find ShowSuccess, return, and leave no further reload waiting.
    DelayReloadAd(static_cast<float>(timeToReload_) + 1.f);
  }
  if (isShowOnLoaded) StartRendering();
}

void AdmobNativeUI::OnNativeAdFailedToLoad(const platform::LoadAdError& error) {
  if (!IsActiveAndEnabled()) {
    AdsManager::LogWarning("{}OnNativeAdFailedToLoad BUT the view is gone", tag_);
    return DestroyAd();
  }
  AdsManager::LogWarning("{}OnNativeAdFailedToLoad in {} seconds", tag_, SecondsSince(timeStartLoad_));
  SetStatus(AdEvent::LoadNotAvaiable);
  AdsManager::LogError("{}OnNativeAdFailedToLoad {}", tag_, error.message);
  if (!error.message.empty()) ShowBody(error.message);

  // The waits grow by 15 seconds: 15, 30 and 45 with a reloadMax of 3. The fourth failure in a row
  // switches to the next unit after one second.
  if (isAutoReload && reloadCount_ < reloadMax) {
    const int wait = kRetryStep * ++reloadCount_;
    AdsManager::LogWarning("{}re-load in {} seconds", tag_, wait);
    CancelReloadAd();
    DelayReloadAd(static_cast<float>(wait));
  } else if (isAutoReload) {
    AdsManager::LogWarning("{}switch and re-load in second", tag_);
    SwitchUnitSoon();
  }
  Answer(onResult_, adType, AdEvent::LoadNotAvaiable);
}

void AdmobNativeUI::OnNativeAdClicked() {
  AddOneTo(kClicks, TotalClick());
  // A tap uses up the unit, so the next load takes another one.
  countShowSuccessToSwitch_ = kForceSwitch;
  AdsManager::Log("{}OnNativeAdClicked!!! {}%", tag_, FormatNumber(ClickRate() * 100.f, "0.0"));
  Answer(onClick);
  SetStatus(AdEvent::Click);
  if (onClickReload) {
    // An empty load time makes the reload due at once, so LoadAd is not held back half a second
    // later.
    lastTimeLoaded_ = {};
    SetStatus(AdEvent::None);
    reloadCount_ = 0;
    DelayReloadAd(0.5f);
  }
  foundation::SafeArea::ForceRefresh();
}

void AdmobNativeUI::OnPaidEvent(const platform::AdValue& value) {
  AddOneTo(kImpressions, TotalShowSuccess());
  // This count decides when to switch units and starts again from zero, unlike the stored total
  // above.
  ++countShowSuccessToSwitch_;
  SetStatus(AdEvent::ShowSuccess);
  AdsManager::LogImpressionData(adMediation, placementName, AdUnitId(), value);
}

// Also cancels the waiting reload, so a caller that wants another load must schedule it
// afterwards. The status is left alone. The widgets get their default sprites back before the ad
// goes, and the handlers come off so that a late event from the old ad or loader is not taken for
// the new one's.
void AdmobNativeUI::DestroyAd() {
  Guarded(tag_, [this] {
    CancelReloadAd();
    if (adIcon) adIcon->sprite = adIconSprite;
    if (adImage) adImage->sprite = adImageSprite;
    if (adChoice) adChoice->GetNode().SetActive(false);
    if (const auto ad = std::exchange(nativeAd_, nullptr)) {
      ad->onPaid.RemoveAll(this);
      ad->Destroy();
    }
    if (const auto loader = std::exchange(adLoader_, nullptr)) {
      loader->onLoaded.RemoveAll(this);
      loader->onFailedToLoad.RemoveAll(this);
      loader->onClicked.RemoveAll(this);
    }
  });
}

Routine AdmobNativeUI::DOLoadAd(ResultCallback result, std::string id, std::string placement,
                                std::string item, float timeOut, bool showOnLoaded, bool autoReload) {
  AdsManager::Log("{}Loading Native... with timeout {}", tag_, ToText(timeOut));
  // An empty id keeps the unit chosen so far.
  if (!id.empty()) adUnitId_ = id;
  placementName = placement;
  itemName = item;
  onResult_ = result;
  isShowOnLoaded = showOnLoaded;
  isAutoReload = autoReload;
  LoadAd();

  // Watches the status only, since the answers for a loaded, failed or cancelled ad come from the
  // other methods. After the time-out the loader is kept, so a late ad still reaches
  // OnNativeAdLoaded.
  for (float left = timeOut; status_ == AdEvent::None || status_ == AdEvent::LoadRequest;
       left -= Time::RealDelta()) {
    if (left <= 0.f) {
      AdsManager::Log("{}Loading Native... TIMEOUT with {}", tag_, ToText(timeOut));
      SetStatus(AdEvent::LoadTimeOut);
      co_return AnswerOnce(onResult_, adType, AdEvent::LoadTimeOut);
    }
    co_await NextFrame();
  }
}

}  // namespace ks::ads
