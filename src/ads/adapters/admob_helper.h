#pragma once

#include "ads/adapters/ads_base.h"
#include "platform/mobile_ads.h"

namespace ks::ads {

class AdmobAppOpen;
class AdmobMrec;

/// The adapter that serves the game's ads, through the platform's mobile-ads service. Each full-screen format
/// reloads after every show, so that an ad is normally waiting.
class AdmobHelper : public AdsBase {
 public:
  /// Pixels a layout unit, and the safe area in layout units.
  static inline Global<float> DeviceScalePixel;
  static inline Global<float> DeviceSafeWidthPixel;
  static inline Global<float> DeviceSafeHeightPixel;

  AdmobHelper();

  FormatSlot rewardInter{AdType::RewardInter};
  bool useCollapsible = false;
  Ref<AdmobMrec> mRec;
  Ref<AdmobAppOpen> appOpen;

  bool IsInit() const { return isInit_; }
  /// Starts the service, once and only with consent. `onInitDone` hears whether it is running.
  Routine DOInit(std::function<void(bool)> onInitDone);

  bool RewardIsReady() const override { return rewardedAd_ && rewardedAd_->CanShow(); }
  void RewardInit() override;
  void RewardLoad() override;
  void RewardOnReady(const AdPayload&) override { SetReady(reward); }
  void RewardOnLoadFailed(const AdPayload& obj) override;
  void RewardOnShowFailed(const AdPayload& obj) override;
  void RewardOnShowSuscess(const AdPayload& obj) override;
  Routine RewardShow(AdCallback onSuccess, std::string placementName, std::string itemName);
  void ShowVideoRewarded(AdCallback onSuccess, std::string placementName, std::string itemName) override;

  bool InterIsReady() const override { return interstitialAd_ && interstitialAd_->CanShow(); }
  void InterInit() override;
  void InterLoad() override;
  void InterOnReady(const AdPayload&) override { SetReady(inter); }
  void InterOnLoadFailed(const AdPayload& obj) override;
  void InterOnShowFailed(const AdPayload& obj) override;
  Routine InterShow(AdCallback onSuccess, std::string placementName, std::string itemName);
  void ShowInterstitial(AdCallback onSuccess, std::string placementName, std::string itemName) override;

  bool IsInitRewardInter() const { return rewardInter.isInit; }
  AdEvent RewardInterStatus() const { return rewardInter.Status(); }
  void SetRewardInterStatus(AdEvent status) { rewardInter.SetStatus(status); }
  bool RewardInterIsReady() const { return rewardInterAd_ && rewardInterAd_->CanShow(); }
  void RewardInterInit();
  void RewardInterLoad();
  void RewardInterOnReady() { SetRewardInterStatus(AdEvent::LoadAvaiable); }
  void RewardInterOnLoadFailed(const AdPayload& obj);
  void RewardInterOnShowFailed(const AdPayload& obj);
  void RewardInterOnClose();
  Routine RewardInterShow(AdCallback onSuccess, std::string placementName, std::string itemName);
  void ShowRewardedInterstitial(AdCallback onSuccess, std::string placementName, std::string itemName);

  void BannerInit() override;
  void BannerLoad() override;
  void BannerShow() override;
  void BannerHide() override;
  void BannerDestroy() override;
  void UpdateBannerPos();
  void OnBannerAdLoaded();
  void OnBannerAdLoadFailed(const AdPayload& obj);

  void MrecShow(BannerPos position, Vec2i offsetPosition, std::string placementName, std::string itemName);
  void MrecHide();
  Routine DOShowAppOpen(AdCallback result, std::string placement, std::string item, float timeOut);

  /// Places a view within the safe area, when the dispatcher next runs. The offset's y is up.
  static void SetAdCustomPosition(platform::BannerViewRef ad, BannerPos adPosition, Vec2i adPositionOffset);

 private:
  struct Format;
  /// How a format's failed load reads in the log; each text ends with the blank or colon before its value.
  struct LoadErrorWords {
    std::string_view opening;
    std::string_view index;
    std::string_view unit;
  };

  void OnStart() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override { BannerDestroy(); }

  void StartService();
  void OnServiceStarted(const std::optional<platform::InitializationStatus>& status);
  void Load(FormatSlot& slot, const Format& format, platform::FullScreenAdRef& held, Callback onReady,
            std::function<void(const AdPayload&)> onFailed);
  void ReportPaid(platform::FullScreenAd& ad, const FormatSlot& slot);
  void LogLoadError(const LoadErrorWords& words, const FormatSlot& slot, const AdPayload& obj) const;
  void OnBannerPaid(const platform::AdValue& value);
  void SwitchBannerAfter(float seconds);

  bool isInit_ = false;
  bool isInitializing_ = false;
  platform::FullScreenAdRef rewardedAd_;
  platform::FullScreenAdRef interstitialAd_;
  platform::FullScreenAdRef rewardInterAd_;
  platform::BannerViewRef bannerView_;
  int adUseBannerSwitchCount_ = 0;  ///< Paid impressions of the banner's present unit.
};

}  // namespace ks::ads
