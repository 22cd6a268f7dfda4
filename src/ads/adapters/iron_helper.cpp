/*
 * Answers for a network without requesting or showing an ad. Both show calls report ShowFailed at
 * once, and the banner calls log, move the status or change the banner's place in the settings.
 * Init takes the key and the retry limits from those settings.
 */
#include "ads/adapters/iron_helper.h"

#include "ads/ads_manager.h"
#include "platform/services.h"
#include "services/analytics/firebase_manager.h"

namespace ks::ads {

// An exception is logged and reported to analytics but not passed on, so the manager can go on to
// its next network. The limits then keep their earlier values.
void IronHelper::Init(bool) {
  try {
    const AdsSettings& settings = AdsSettings::Instance();
    appKey_ = Trim(platform::Get().Phone().IsAndroid() ? settings.ironAndroidAppKey : settings.ironIOSAppKey);
    reward.reloadMax = inter.reloadMax = banner.reloadMax = settings.autoReLoadMax;
  } catch (const std::exception& exception) {
    AdsManager::LogError("{}Init: {}", TAG, exception.what());
    services::FirebaseManager::LogEvent(
        "ad_init_exception", {{"errorDescription", exception.what()}, {"mediation", ToText(mediation)}});
  }
}

void IronHelper::ShowVideoRewarded(AdCallback onSuccess, std::string, std::string) {
  Answer(onSuccess, AdEvent::ShowFailed, AdType::Reward);
}

void IronHelper::ShowInterstitial(AdCallback onSuccess, std::string placementName, std::string itemName) {
  inter.placementName = std::move(placementName);
  inter.itemName = std::move(itemName);
  if (!IsInitInter()) InterInit();
  Answer(onSuccess, AdEvent::ShowFailed, AdType::Inter);
}

void IronHelper::RewardOnShowFailed(const AdPayload& obj) {
  SetStatusReward(AdEvent::ShowFailed);
  AdsBase::RewardOnShowFailed(obj);
}

void IronHelper::InterOnShowFailed(const AdPayload& obj) {
  SetStatusInter(AdEvent::ShowFailed);
  AdsBase::InterOnShowFailed(obj);
}

void IronHelper::BannerInit() {
  LogBanner("BannerInit");
  if (!AdsManager::IsNotShowAds()) BannerLoad();
}

// Only the status moves; it stays at LoadRequest until one of the banner events below changes it.
void IronHelper::BannerLoad() {
  LogBanner("BannerLoad");
  SetStatusBanner(AdEvent::LoadRequest);
}

void IronHelper::BannerDestroy() {
  LogBanner("BannerDestroy");
  BannerIsInit = false;
}

// The position lives in the shared settings. It is written after BannerDestroy, whose log line
// still names the old place, and BannerInit reads the new one 1.5 seconds later.
void IronHelper::BannerPosition(BannerPos pos) {
  AdsManager::Log("{}BannerShow {} --> {}", TAG, AdsSettings::Instance().bannerPosition, pos);
  BannerDestroy();
  AdsSettings::Instance().bannerPosition = pos;
  CallAfter("BannerInit", 1.5f, [this] { BannerInit(); });
}

// The exchange returns the old flag, so the first failure loads again and later ones only set the
// status. A successful load does not clear the flag.
void IronHelper::OnBannerAdLoadFailed() {
  SetStatusBanner(AdEvent::LoadNotAvaiable);
  if (!std::exchange(tryLoadBanner_, true)) BannerLoad();
}

void IronHelper::OnBannerAdLoaded() {
  SetStatusBanner(AdEvent::LoadAvaiable);
  LogBannerLoaded();
}

void IronHelper::LogBanner(std::string_view operation) const {
  AdsManager::Log("{}{} bannerPosition: {}", TAG, operation, AdsSettings::Instance().bannerPosition);
}

}  // namespace ks::ads
