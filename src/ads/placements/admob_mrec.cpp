/*
 * Loads, shows, hides and destroys one medium rectangle at a time. IELoadAds has LoadInTurn run
 * IELoadAd, which replaces the old view, lets Listen attach the handlers, starts the load and
 * waits. The handlers and the time-out callback then settle the status, isReady_ and ad_, and
 * answer the caller.
 */
#include "ads/placements/admob_mrec.h"

#include "ads/adapters/admob_helper.h"
#include "ads/ads_manager.h"
#include "platform/services.h"

namespace ks::ads {

Routine AdmobMrec::IELoadAds(LoadCallback result, BannerPos position, Vec2i offset) {
  return LoadInTurn([=, this] { return IELoadAd(result, position, offset); });
}

Routine AdmobMrec::IELoadAd(LoadCallback result, BannerPos position, Vec2i offset) {
  co_await NextFrame();
  adPosition = position;
  adPositionOffset = offset;
  if (Status() == AdEvent::LoadRequest) {
    AdsManager::LogWarning("{}is loading --> return", TAG);
    co_return Answer(result, ad_, AdEvent::LoadRequest);
  }
  if (Status() == AdEvent::LoadAvaiable || IsCanShowAd()) {
    SetStatus(AdEvent::LoadRequest);
    SetStatus(AdEvent::LoadAvaiable);
    AdsManager::LogWarning("{}is ready --> return", TAG);
    co_return Answer(result, ad_, AdEvent::LoadAvaiable);
  }

  // The old view is destroyed before ad_ is overwritten, because nothing else here holds it for a
  // later Destroy.
  DestroyAd();
  if (!ChooseUsableUnit(test_units::kBanner, TAG)) co_return Answer(result, ad_, AdEvent::LoadNotAvaiable);
  LogUnit(TAG, "Load: ");
  ad_ = platform::Get().MobileAds().CreateBanner(TrimmedUnit(), platform::kMediumRectangleSize,
                                                 platform::AdPosition::Center);
  if (!ad_) throw std::invalid_argument("Ad NULL");
  AdmobHelper::SetAdCustomPosition(ad_, position, offset);
  if (!AdsManager::IsConnected()) {
    SetStatus(AdEvent::LoadNoInternet);
    AnswerOnce(result, nullptr, AdEvent::LoadNoInternet);
  }
  // The handlers are in place before Load, so that even an immediate answer is heard.
  Listen(result);
  SetStatus(AdEvent::LoadRequest);
  ad_->Load({});

  const Callback giveUp = [this, result] {
    DropView();
    Answer(result, nullptr, AdEvent::LoadTimeOut);
  };
  co_await AwaitLoad(giveUp);
}

// Both handlers share one callback, so a failed refresh after a successful load does not reach the
// caller again.
void AdmobMrec::Listen(LoadCallback result) {
  // A view loads again as it refreshes; the caller hears of the first time only.
  const auto caller = std::make_shared<LoadCallback>(std::move(result));
  ad_->onLoaded.Add(this, [this, caller] {
    // The caller's callback may destroy the ad and so empty ad_. The lines after it work on this
    // copy.
    const platform::BannerViewRef view = ad_;
    isReady_ = true;
    SetStatus(AdEvent::LoadAvaiable);
    AnswerOnce(*caller, view, AdEvent::LoadAvaiable);
    AdmobHelper::SetAdCustomPosition(view, adPosition, adPositionOffset);
    // An unwanted view is hidden but stays loaded, ready for ShowAd.
    if (!AdsManager::IsShowMrecRequest) return view->Hide();
    SetStatus(AdEvent::ShowRequest);
    SetStatus(AdEvent::Show);
    view->Show();
  });
  ad_->onLoadFailed.Add(this, [this, caller](const platform::LoadAdError& error) {
    SetStatus(AdEvent::LoadNotAvaiable);
    AdsManager::LogError("{}AdRequest loaded: {} {}", TAG,
                         error.message.empty() ? "Unknown Error" : error.message, adUnitId);
    DropView();
    // The index moves on before the answer, so a caller that loads again from its callback already
    // finds the next one. A paid impression sets it back to 0.
    ++adUnitIdIndex;
    AnswerOnce(*caller, nullptr, AdEvent::LoadNotAvaiable);
  });
  ad_->onPaid.Add(this, [this](const platform::AdValue& value) {
    SetStatus(AdEvent::ShowSuccess);
    AdsManager::LogImpressionData(AdMediation::ADMOB, placementName, adUnitId, value);
    adUnitIdIndex = 0;
  });
}

void AdmobMrec::ShowAd(BannerPos position, Vec2i offset) {
  if (!ad_) return;
  adPosition = position;
  adPositionOffset = offset;
  AdmobHelper::SetAdCustomPosition(ad_, position, offset);
  SetStatus(AdEvent::Show);
  ad_->Show();
}

void AdmobMrec::HideAd() {
  if (!ad_) return;
  SetStatus(AdEvent::Close);
  ad_->Hide();
}

// ad_ is emptied before Destroy runs, so code reached from there finds no view, and a second call
// does nothing.
void AdmobMrec::DropView() {
  isReady_ = false;
  if (ad_) std::exchange(ad_, nullptr)->Destroy();
}

void AdmobMrec::DestroyAd() {
  Guarded(TAG, [this] {
    DropView();
    AdsManager::SetStatus(mediation, type, AdEvent::None);
  });
}

void AdmobMrec::OnDestroy() { DestroyAd(); }

}  // namespace ks::ads
