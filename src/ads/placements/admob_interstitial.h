#pragma once

#include "ads/placements/placement.h"
#include "platform/mobile_ads.h"

namespace ks::ads {

/// An interstitial with units of its own, such as the one at start-up. It reports as an app-open ad.
class AdmobInterstitial : public AdPlacement {
 public:
  static constexpr std::string_view TAG = "ADMOB INTER ";

  AdmobInterstitial() : AdPlacement(AdType::AppOpen) {}

  bool IsCanShowAd() const { return ad_ && ad_->CanShow(); }
  /// Tries unit after unit. `result` hears of each.
  Routine IELoadAds(AdCallback result, bool onCloseDestroyAd);
  /// Tries one unit. An ad that is already loaded is shown instead.
  Routine IELoadAd(AdCallback result, bool onCloseDestroyAd);
  /// Lasts until the ad is gone. ShowSuccess means that it has opened.
  Routine ShowAd(AdCallback result, std::string placement, std::string item, float delayShow,
                 bool autoReload);
  void DestroyAd();

 private:
  void OnDestroy() override;
  void OnLoadAnswer(platform::FullScreenAdRef ad, const std::optional<platform::LoadAdError>& error,
                    const AdCallback& result);
  void Listen(const AdCallback& result, const std::string& placement);

  platform::FullScreenAdRef ad_;
  bool onCloseDestroyAd_ = false;
  int loadsGivenUp_ = 0;  ///< An answer that was asked for before this last rose is late.
};

}  // namespace ks::ads
