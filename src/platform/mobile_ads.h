#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "platform/ad_types.h"

namespace ks::platform {

/// A loaded ad that covers the game, good for one show. A show raises Opened, Impression, Paid, the reward if
/// it is earned, and Closed last; or else ShowFailed alone.
///
/// An ad may be destroyed inside its own callbacks, and calls on a destroyed one do nothing.
class FullScreenAd {
 public:
  using RewardCallback = std::function<void(const AdReward&)>;
  virtual ~FullScreenAd() = default;

  Signal<> onOpened;
  Signal<> onImpression;
  Signal<AdValue> onPaid;
  Signal<> onClosed;
  Signal<AdError> onShowFailed;

  /// False once it is used, expired or destroyed.
  virtual bool CanShow() const = 0;
  virtual void Show(RewardCallback onReward = {}) = 0;
  /// An ad that is on the screen still plays to its end.
  virtual void Destroy() = 0;
  virtual std::string ResponseInfo() const = 0;
};

using FullScreenAdRef = std::shared_ptr<FullScreenAd>;

/// In layout units, the device-independent points that ads are measured in.
struct AdSize {
  int width = 0;
  int height = 0;

  bool operator==(const AdSize&) const = default;
};

inline constexpr AdSize kBannerSize{320, 50};
inline constexpr AdSize kMediumRectangleSize{300, 250};

enum class AdPosition { Top, Bottom, Center };

/// A banner or a medium rectangle, over the game. Once loaded it is on the screen unless it was hidden.
class BannerView {
 public:
  virtual ~BannerView() = default;

  Signal<> onLoaded;  ///< Before it is first drawn.
  Signal<LoadAdError> onLoadFailed;
  Signal<> onClicked;
  Signal<AdValue> onPaid;

  virtual void Load(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
  virtual void SetPosition(AdPosition position) = 0;
  /// Of its top left corner, in layout units from the top left of the safe area.
  virtual void SetPosition(Vec2i topLeft) = 0;
  virtual Vec2 SizeInPixels() const = 0;
};

using BannerViewRef = std::shared_ptr<BannerView>;

KS_ENUM(AdapterState, NotReady, Ready);

/// The state of each mediation adapter, by name.
using InitializationStatus = std::map<std::string, AdapterState>;

enum class AppState { Background, Foreground };

class MobileAds {
 public:
  /// Gets either the ad or the error.
  using LoadCallback = std::function<void(FullScreenAdRef, std::optional<LoadAdError>)>;
  virtual ~MobileAds() = default;

  Signal<AppState> onAppStateChanged;

  virtual void SetRaiseEventsOnMainThread(bool onMainThread) = 0;
  /// Matters on an iPhone only.
  virtual void SetAppPauseOnBackground(bool pause) = 0;
  virtual void Initialize(std::function<void(std::optional<InitializationStatus>)> onDone) = 0;

  virtual void LoadFullScreen(AdFormat format, const std::string& unitId, const AdRequest& request,
                              LoadCallback onDone) = 0;
  /// Null when the view cannot be made.
  virtual BannerViewRef CreateBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
  /// A banner as wide as the screen, for the way that the phone is held.
  virtual AdSize AnchoredAdaptiveSize() const = 0;

  /// Pixels a layout unit.
  virtual float DeviceScale() const = 0;
  /// Layout units.
  virtual float DeviceSafeWidth() const = 0;
};

}  // namespace ks::platform
