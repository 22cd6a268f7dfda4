#pragma once

#include "ads/placements/placement.h"
#include "platform/mobile_ads.h"

namespace ks::ads {

/// A medium rectangle. It appears when it has loaded only if AdsManager::IsShowMrecRequest is set.
class AdmobMrec : public AdPlacement {
 public:
  /// The view is null after a failure.
  using LoadCallback = std::function<void(platform::BannerViewRef, AdEvent)>;
  static constexpr std::string_view TAG = "ADMOB MREC";

  AdmobMrec() : AdPlacement(AdType::Mrec) {}

  BannerPos adPosition = BannerPos::TopCenter;
  Vec2i adPositionOffset{0, 0};  ///< Layout units, y up.

  bool IsCanShowAd() const { return isReady_ && ad_; }
  void SetIsCanShowAd(bool isReady) { isReady_ = isReady; }

  /// Tries unit after unit. `result` hears of each.
  Routine IELoadAds(LoadCallback result) {
    return IELoadAds(std::move(result), adPosition, adPositionOffset);
  }
  Routine IELoadAds(LoadCallback result, BannerPos position, Vec2i offset);
  Routine IELoadAd(LoadCallback result) { return IELoadAd(std::move(result), adPosition, adPositionOffset); }
  Routine IELoadAd(LoadCallback result, BannerPos position, Vec2i offset);

  void ShowAd() { ShowAd(adPosition, adPositionOffset); }
  void ShowAd(BannerPos position, Vec2i offset);
  void HideAd();
  void DestroyAd();

 private:
  void OnDestroy() override;
  void Listen(LoadCallback result);
  void DropView();

  platform::BannerViewRef ad_;
  bool isReady_ = false;
};

}  // namespace ks::ads
