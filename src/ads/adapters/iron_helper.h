#pragma once

#include "ads/adapters/ads_base.h"

namespace ks::ads {

/// Keeps the place of the network IRON, whose library the game does not carry. It is never ready.
class IronHelper : public AdsBase {
 public:
  IronHelper() : AdsBase(AdMediation::IRON) {}

  DateTime dateTimeFirstLoadInterstitial = Time::Now();
  bool firstTimeLoadInterstitial = true;
  bool BannerIsInit = true;

  void Init(bool isDebug);
  void ShowVideoRewarded(AdCallback onSuccess, std::string placementName, std::string itemName) override;
  void ShowInterstitial(AdCallback onSuccess, std::string placementName, std::string itemName) override;

  void RewardInit() override {}
  void RewardLoad() override {}
  void RewardOnReady(const AdPayload&) override {}
  void RewardOnShowFailed(const AdPayload& obj) override;
  void InterInit() override {}
  void InterLoad() override {}
  void InterOnReady(const AdPayload&) override {}
  void InterOnShowFailed(const AdPayload& obj) override;

  void BannerInit() override;
  void BannerLoad() override;
  void BannerShow() override { LogBanner("BannerShow"); }
  void BannerHide() override { LogBanner("BannerHide"); }
  void BannerDestroy() override;
  void BannerPosition(BannerPos pos);

  // For the library to call.
  void OnBannerAdLoadFailed();
  void OnBannerAdLoaded();
  void OnBannerAdShowSuccess() { SetStatusBanner(AdEvent::ShowSuccess); }

 private:
  void LogBanner(std::string_view operation) const;

  std::string appKey_ = "UnSupport";  ///< A secret: never log it.
  bool tryLoadBanner_ = false;
};

}  // namespace ks::ads
