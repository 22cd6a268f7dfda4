/*
 * Loads, shows and discards an ADMOB interstitial, held in ad_. IELoadAds hands IELoadAd to
 * LoadInTurn, and the network's reply arrives in OnLoadAnswer. ShowAd hooks up Listen, pauses the
 * game and waits until the status leaves Show and ShowSuccess, so the status is what links the
 * ad's events to the waiting routine.
 */
#include "ads/placements/admob_interstitial.h"

#include "ads/ads_manager.h"
#include "platform/services.h"

namespace ks::ads {

Routine AdmobInterstitial::IELoadAds(AdCallback result, bool onCloseDestroyAd) {
  return LoadInTurn([=, this] { return IELoadAd(result, onCloseDestroyAd); });
}

Routine AdmobInterstitial::IELoadAd(AdCallback result, bool onCloseDestroyAd) {
  onCloseDestroyAd_ = onCloseDestroyAd;
  if (!ChooseUsableUnit(test_units::kInterstitial, TAG))
    co_return Answer(result, AdEvent::LoadNotAvaiable, type);
  LogUnit(TAG, "AdRequest: ");
  SetStatus(AdEvent::LoadRequest);
  if (IsCanShowAd()) {
    SetStatus(AdEvent::LoadAvaiable);
    // With autoReload off, ShowAd cannot start IELoadAd again from within a load.
    co_await ShowAd(result, placementName, itemName, 0.25f, false);
    co_return;
  }
  DestroyAd();

  if (!AdsManager::IsConnected()) {
    SetStatus(AdEvent::LoadNoInternet);
    AnswerOnce(result, AdEvent::LoadNoInternet, type);
  }
  platform::Get().MobileAds().LoadFullScreen(
      platform::AdFormat::Interstitial, TrimmedUnit(), {},
      [self = Ref(this), givenUp = loadsGivenUp_, result](platform::FullScreenAdRef ad, auto error) {
        // A load that began with the count at 2 and was then given up finds it at 3 when its ad
        // arrives, so the late ad is destroyed and not stored. The same happens to an ad that
        // arrives after this object is gone.
        if (self && self->loadsGivenUp_ == givenUp) return self->OnLoadAnswer(ad, error, result);
        if (ad) ad->Destroy();
      });
  const Callback giveUp = [this, result] {
    ++loadsGivenUp_;
    Answer(result, AdEvent::LoadTimeOut, type);
  };
  co_await AwaitLoad(giveUp);
}

void AdmobInterstitial::OnLoadAnswer(platform::FullScreenAdRef ad,
                                     const std::optional<platform::LoadAdError>& error,
                                     const AdCallback& result) {
  if (ad && !error) {
    SetStatus(AdEvent::LoadAvaiable);
    ad_ = std::move(ad);
  } else {
    AdsManager::LogError("{}AdRequest loaded: ERROR: {} {}", TAG, error ? error->message : "Unknown Error",
                         adUnitId);
    SetStatus(AdEvent::LoadNotAvaiable);
    ++adUnitIdIndex;
  }
  // Comes last, so that ad_ and the status are already set if the callback wants to show the ad at
  // once.
  Answer(result, Status(), type);
}

Routine AdmobInterstitial::ShowAd(AdCallback result, std::string placement, std::string item, float delayShow,
                                  bool autoReload) {
  if (!IsCanShowAd()) {
    if (autoReload) StartRoutine(IELoadAd(result, false));
    co_return Answer(result, AdEvent::ShowNotAvailable, type);
  }
  // An empty name keeps the one from before.
  if (!placement.empty()) placementName = placement;
  if (!item.empty()) itemName = item;
  SetStatus(AdEvent::Show);
  Listen(result, placement);
  if (delayShow > 0.f) co_await Seconds(delayShow);
  // The ad can be destroyed during the delay, so it is checked again before the pause: without an
  // ad, no close or failure event would come to end that pause.
  if (!ad_) co_return Answer(result, AdEvent::ShowNotAvailable, type);

  AdsManager::PauseApp(true);
  ad_->Show();
  while (Status() == AdEvent::Show || Status() == AdEvent::ShowSuccess) co_await NextFrame();
}

void AdmobInterstitial::Listen(const AdCallback& result, const std::string& placement) {
  const auto tell = [this, result](AdEvent status) {
    SetStatus(status);
    Answer(result, status, type);
  };
  // These two have no owner: the game must go on even if this screen is gone by then.
  ad_->onClosed.Add([] { AdsManager::PauseApp(false); });
  ad_->onShowFailed.Add([](const platform::AdError&) { AdsManager::PauseApp(false); });

  ad_->onOpened.Add(this, [tell] { tell(AdEvent::ShowSuccess); });
  ad_->onClosed.Add(this, [this, tell] {
    tell(AdEvent::Close);
    if (onCloseDestroyAd_) DestroyAd();
  });
  ad_->onShowFailed.Add(this, [tell](const platform::AdError& error) {
    Log::Error("{}AdRequest loaded: ERROR: {}", TAG, error.message);
    tell(AdEvent::ShowFailed);
  });
  ad_->onPaid.Add(this, [this, placement](const platform::AdValue& value) {
    Log::Info("{}OnAdPaid", TAG);
    AdsManager::LogImpressionData(AdMediation::ADMOB, placement, adUnitId, value);
  });
}

void AdmobInterstitial::DestroyAd() {
  // Empties ad_ before Destroy runs, so a repeated or nested call finds nothing left to destroy.
  if (ad_) std::exchange(ad_, nullptr)->Destroy();
}

void AdmobInterstitial::OnDestroy() {
  DestroyAd();
  AdsManager::LogWarning("{}OnDestroy", TAG);
}

}  // namespace ks::ads
