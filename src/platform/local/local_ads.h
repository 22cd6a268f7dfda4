#pragma once

#include "platform/local/ad_server.h"
#include "platform/mobile_ads.h"
#include "platform/native_ads.h"

namespace ks::platform {

/// Serves invented ads. A tap on one opens nothing.
class LocalMobileAds final : public MobileAds, public Object {
 public:
  explicit LocalMobileAds(AdServer& server);

  // Its events always come on the main thread, and the engine pauses by itself.
  void SetRaiseEventsOnMainThread(bool) override {}
  void SetAppPauseOnBackground(bool) override {}
  void Initialize(std::function<void(std::optional<InitializationStatus>)> onDone) override;

  void LoadFullScreen(AdFormat format, const std::string& unitId, const AdRequest& request,
                      LoadCallback onDone) override;
  BannerViewRef CreateBanner(const std::string& unitId, AdSize size, AdPosition position) override;
  AdSize AnchoredAdaptiveSize() const override;
  float DeviceScale() const override;
  float DeviceSafeWidth() const override;

 private:
  AdServer& server_;
};

/// Serves a full creative and a sparse one in turn.
class LocalNativeAds final : public NativeAds {
 public:
  explicit LocalNativeAds(AdServer& server) : server_(server) {}

  std::shared_ptr<NativeAdLoader> CreateLoader(const std::string& unitId) override;

 private:
  class Loader;

  AdServer& server_;
  int served_ = 0;
};

}  // namespace ks::platform
