/*
 * Loads an app-open ad when one is wanted, shows it and tells the caller what became of it.
 * WaitUntilShow runs the whole path: it picks a unit, starts a load, polls the status that
 * OnLoadAnswer changes, and hands over to IEShowAd, which waits for the close or failure handler.
 * The status drives these waits, and EndWith forgets the single stored callback as it answers.
 */
#include "ads/adapters/admob_app_open.h"

#include "ads/ads_manager.h"
#include "platform/services.h"

namespace ks::ads {

void AdmobAppOpen::Remember(AdCallback result, std::string placement, std::string item) {
  onResult_ = std::move(result);
  placementName = std::move(placement);
  itemName = std::move(item);
}

Routine AdmobAppOpen::WaitUntilShow(AdCallback result, std::string placement, std::string item,
                                    float timeOut) {
  Remember(result, placement, item);
  if (!IsReady()) {
    co_await DOInitAd();
    co_await DOLoadAd();
    for (float elapsed = 0.f; Status() == AdEvent::LoadRequest; elapsed += Time::RealDelta()) {
      // The load itself goes on. If it succeeds later, OnLoadAnswer keeps the ad for the next
      // request, but the callback is spent and hears nothing.
      if (elapsed >= timeOut) co_return EndWith(AdEvent::LoadTimeOut);
      co_await NextFrame();
    }
  }
  // Also runs after a failed load; the caller then hears LoadNotAvaiable followed by
  // ShowNotAvailable.
  co_await IEShowAd(result, placement, item);
}

Routine AdmobAppOpen::DOInitAd() {
  adUnitIdList = AdsSettings::Instance().AdmobUnits().appOpenIds;
  ChooseUnit(test_units::kAppOpen);
  LogUnit(TAG, "AppOpenAd: ");
  co_await NextFrame();
}

Routine AdmobAppOpen::DOLoadAd() {
  ChooseUnit(test_units::kAppOpen);
  if (adUnitId.empty()) {
    AdsManager::Log("{}Load: adUnitId NULL or EMPTY --> return", TAG);
    ++adUnitIdIndex;
    co_return SetStatus(AdEvent::LoadNotAvaiable);
  }
  if (Status() == AdEvent::LoadRequest) co_return AdsManager::Log("{}Load: is loading --> return", TAG);
  if (IsReady()) co_return SetStatus(AdEvent::LoadAvaiable);
  // An ad still held here can no longer be shown.
  DestroyAd();

  SetStatus(AdEvent::LoadRequest);
  platform::Get().MobileAds().LoadFullScreen(platform::AdFormat::AppOpen, TrimmedUnit(), {},
                                             [self = Ref(this), started = Time::Now()](auto ad, auto error) {
                                               if (self) self->OnLoadAnswer(ad, error, started);
                                             });
}

void AdmobAppOpen::OnLoadAnswer(platform::FullScreenAdRef ad,
                                const std::optional<platform::LoadAdError>& error, DateTime started) {
  const std::string took = FormatNumber(Time::Now().SecondsSince(started), "#0.00");
  if (ad && !error) {
    openAd_ = std::move(ad);
    SetStatus(AdEvent::LoadAvaiable);
    return AdsManager::Log("{} isLoaded {}", TAG, took);
  }
  // The next ChooseUnit takes the following unit.
  ++adUnitIdIndex;
  AdsManager::LogError("{}AdRequest: {} with error: {} in {}", TAG, adUnitId, error ? error->message : "",
                       took);
  EndWith(AdEvent::LoadNotAvaiable);
}

Routine AdmobAppOpen::IEShowAd(AdCallback result, std::string placement, std::string item) {
  Remember(result, placement, item);
  if (Status() == AdEvent::ShowRequest) co_return AnswerOnce(onResult_, AdEvent::ShowRequest, type);
  SetStatus(AdEvent::ShowRequest);
  if (!IsReady()) {
    DestroyAd();
    co_return EndWith(AdEvent::ShowNotAvailable);
  }

  // A reference of its own, since the handlers can empty `openAd_` while this routine waits.
  const platform::FullScreenAdRef ad = openAd_;
  AdsManager::PauseApp(false);
  SetStatus(AdEvent::Show);
  ad->onClosed.Add(this, &AdmobAppOpen::OnClose);
  ad->onShowFailed.Add(this, &AdmobAppOpen::OnShowFailed);
  ad->onPaid.Add(this, &AdmobAppOpen::OnAdPaid);
  Answer(onResult_, AdEvent::Show, type);
  co_await Seconds(0.25f);

  AdsManager::PauseApp(true);
  // From here the status alone ends the wait: OnClose or OnShowFailed has to move it off Show and
  // ShowSuccess.
  ad->Show();
  while (Status() == AdEvent::Show || Status() == AdEvent::ShowSuccess) co_await NextFrame();
}

void AdmobAppOpen::OnClose() {
  AdsManager::PauseApp(false);
  // Gone before the callback runs, so a request made from there does not find the used ad ready.
  DestroyAd();
  EndWith(AdEvent::Close);
  SetStatus(AdEvent::None);
}

void AdmobAppOpen::OnShowFailed(const platform::AdError& error) {
  AdsManager::PauseApp(false);
  AdsManager::LogError("{}OnShowFailed: {} with error: {}", TAG, adUnitId, error.message);
  DestroyAd();
  EndWith(AdEvent::ShowFailed);
}

void AdmobAppOpen::OnAdPaid(const platform::AdValue& value) {
  // The payment event marks the success; the caller is not told of it here and next hears Close.
  SetStatus(AdEvent::ShowSuccess);
  AdsManager::LogImpressionData(mediation, placementName, adUnitId, value);
}

void AdmobAppOpen::EndWith(AdEvent status) {
  SetStatus(status);
  AnswerOnce(onResult_, status, type);
}

void AdmobAppOpen::DestroyAd() {
  if (openAd_) std::exchange(openAd_, nullptr)->Destroy();
}

}  // namespace ks::ads
