#pragma once

#include <memory>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "platform/ad_types.h"

namespace ks::inline engine {
class Texture;
}

namespace ks::platform {

/// What a native ad is made of. Any part may be missing.
struct NativeAssets {
  std::string headline;
  std::string body;
  std::string advertiser;
  std::string callToAction;
  std::string store;
  std::string price;
  float starRating = 0.f;  ///< Out of 5.
  std::shared_ptr<Texture> icon;
  std::shared_ptr<Texture> adChoicesLogo;
  std::vector<std::shared_ptr<Texture>> images;
};

enum class NativePart { Icon, Headline, Body, CallToAction, AdChoices, Advertiser, Image, Store, Price };

/// An ad that the game draws with its own widgets.
class NativeAd {
 public:
  virtual ~NativeAd() = default;

  Signal<AdValue> onPaid;

  virtual const NativeAssets& Assets() const = 0;
  /// Tells the network which widget shows a part, so that it can count views and taps. False when refused.
  virtual bool Register(NativePart part, Node& widget) = 0;
  virtual void Destroy() = 0;
};

using NativeAdRef = std::shared_ptr<NativeAd>;

/// Its notifications, and those of its ads, may come on any thread.
class NativeAdLoader {
 public:
  virtual ~NativeAdLoader() = default;

  Signal<NativeAdRef> onLoaded;
  Signal<LoadAdError> onFailedToLoad;
  Signal<> onClicked;

  virtual void Load(const AdRequest& request) = 0;
};

class NativeAds {
 public:
  virtual ~NativeAds() = default;

  virtual std::shared_ptr<NativeAdLoader> CreateLoader(const std::string& unitId) = 0;
};

}  // namespace ks::platform
