#pragma once

#include "ads/ad_slot.h"
#include "engine/engine.h"
#include "platform/mobile_ads.h"

namespace ks::ads {

/// The ad that greets a player who comes back to the game. It is loaded when it is wanted.
class AdmobAppOpen : public Component, public AdSlot {
 public:
  static constexpr std::string_view TAG = "ADMOB APPOPEN ";

  AdmobAppOpen() : AdSlot(AdType::AppOpen) { placementName = "app_open"; }

  bool IsReady() const { return openAd_ && openAd_->CanShow(); }
  /// Loads for at most `timeOut` seconds, shows, and lasts until the ad is gone.
  Routine WaitUntilShow(AdCallback result, std::string placement, std::string item, float timeOut);
  Routine DOInitAd();
  Routine DOLoadAd();
  Routine IEShowAd(AdCallback result, std::string placement, std::string item);

  void OnClose();
  void OnShowFailed(const platform::AdError& error);
  void OnAdPaid(const platform::AdValue& value);

 private:
  void Remember(AdCallback result, std::string placement, std::string item);
  void OnLoadAnswer(platform::FullScreenAdRef ad, const std::optional<platform::LoadAdError>& error,
                    DateTime started);
  void EndWith(AdEvent status);
  void DestroyAd();

  platform::FullScreenAdRef openAd_;
  AdCallback onResult_;
};

}  // namespace ks::ads
