/*
 * Checks unit ids and moves statuses for a network, without requesting an ad. Init fills the ids,
 * and the other calls log a complaint and stop when the one they need is empty. Reward and
 * interstitial shows end in Refuse, while the medium rectangle runs through init, load and show in
 * a single call.
 */
#include "ads/adapters/max_helper.h"

#include "ads/ads_manager.h"

namespace ks::ads {
namespace {

// Keeps the names in the slot and answers the caller, but leaves the slot's status as it was.
void Refuse(FormatSlot& slot, const AdCallback& onSuccess, std::string placementName, std::string itemName) {
  slot.placementName = std::move(placementName);
  slot.itemName = std::move(itemName);
  Answer(onSuccess, AdEvent::ShowFailed, slot.type);
}

}  // namespace

// Trimming matters because the later checks only test for an empty string: an id made of blanks
// must count as missing.
void MaxHelper::Init(bool) {
  Guarded(TAG, [this] {
    const AdUnitIdBase& units = AdsSettings::Instance().MaxUnits();
    bannerId = Trim(units.bannerUnitId);
    interId = Trim(units.interUnitId);
    rewardId = Trim(units.rewaredUnitId);
    mrecUnitId = Trim(units.mrecUnitId);
    appOpenUnitId = Trim(units.appOpenUnitId);
  });
}

bool MaxHelper::CheckId(const std::string& id, std::string_view complaint) const {
  if (id.empty()) AdsManager::LogError("{}{}", TAG, complaint);
  return !id.empty();
}

void MaxHelper::ShowVideoRewarded(AdCallback onSuccess, std::string placementName, std::string itemName) {
  if (!IsInitReward()) RewardInit();
  Refuse(reward, onSuccess, std::move(placementName), std::move(itemName));
}

void MaxHelper::ShowInterstitial(AdCallback onSuccess, std::string placementName, std::string itemName) {
  if (!IsInitInter()) InterInit();
  Refuse(inter, onSuccess, std::move(placementName), std::move(itemName));
}

void MaxHelper::InterLoad() {
  if (!CheckId(interId, kNoInterId)) return;
  SetStatusInter(AdEvent::LoadRequest);
  Log::Error("{}InterLoad", TAG);
}

void MaxHelper::BannerInit() {
  if (!CheckId(bannerId, kNoBannerId)) return;
  AdsManager::Log("{}Init Banner Id{} IsNotShowAds: {}", TAG, bannerId, ToText(AdsManager::IsNotShowAds()));
  if (AdsManager::IsNotShowAds()) return;
  BannerIsInit = true;
  BannerLoad();
}

void MaxHelper::BannerLoad() {
  if (CheckId(bannerId, kNoBannerId)) Log::Info("LoadBanner: {}", AdsSettings::Instance().bannerPosition);
}

void MaxHelper::OnBannerAdLoadedEvent() {
  SetStatusBanner(AdEvent::LoadAvaiable);
  LogBannerLoaded();
}

// The status passes through ShowRequest and ends at Show or ShowNotAvailable. It therefore does
// not rest at LoadRequest, which would make MRecLoad turn away the next call.
void MaxHelper::MrecShow() {
  MRecInit();
  MRecLoad();
  SetStatusRectangle(AdEvent::ShowRequest);
  SetStatusRectangle(rectangleIsReady ? AdEvent::Show : AdEvent::ShowNotAvailable);
}

// The flag is set only once an id is found, so a missing id is complained about at each show, and
// an id filled in later still works.
void MaxHelper::MRecInit() {
  if (MRecIsInit) return;
  if (mrecUnitId.empty()) return AdsManager::LogError("{}MRec Id is NULL or EMPTY", TAG);
  MRecIsInit = true;
  AdsManager::Log("{}MRec: {}", TAG, mrecUnitId);
}

// Two calls in a row while nothing is ready: the first leaves LoadRequest, the second sees it and
// returns.
void MaxHelper::MRecLoad() {
  if (mrecUnitId.empty()) return AdsManager::Log("{}MRec: adUnitId NULL or EMPTY --> return", TAG);
  if (StatusRectangle() == AdEvent::LoadRequest) return AdsManager::Log("{}MRec: is loading --> return", TAG);
  SetStatusRectangle(AdEvent::LoadRequest);
  if (rectangleIsReady) SetStatusRectangle(AdEvent::LoadAvaiable);
}

}  // namespace ks::ads
