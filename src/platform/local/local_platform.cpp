/*
 * Builds the local services around one settings object and hands them out by reference. Install
 * sets the screen's insets, makes the platform current and returns it. The services live in
 * Members, so the header needs none of their types, and they last as long as the platform.
 */
#include "platform/local/local_platform.h"

#include "platform/local/local_ads.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_attribution.h"
#include "platform/local/local_consent.h"
#include "platform/local/local_haptics.h"
#include "platform/local/local_phone.h"
#include "platform/local/local_remote_values.h"
#include "platform/local/local_store.h"

namespace ks::platform {

// The order matters, as members are built from top to bottom: attribution needs the phone and
// analytics, and both ad services need the ad server.
struct LocalPlatform::Members {
  const LocalSettings& settings;
  LocalPhone phone{settings};
  LocalHaptics haptics{};
  LocalAnalytics analytics{settings.analytics};
  LocalRemoteValues remoteValues{settings};
  LocalAttribution attribution{settings, phone, analytics};
  LocalStoreUpdate storeUpdate{settings};
  LocalStoreReview storeReview{settings};
  AdServer adServer{settings};
  LocalMobileAds mobileAds{adServer};
  LocalNativeAds nativeAds{adServer};
  LocalConsent consent{settings};
};

LocalPlatform& LocalPlatform::Install(LocalSettings settings) {
  // A platform without a notch leaves alone whatever insets the host has set.
  const Insets& insets = settings.safeArea;
  // The insets refer into settings, so they are used before the next line moves it away.
  if (insets.left + insets.right + insets.top + insets.bottom > 0.f) Screen::SetInsets(insets);
  platform::Install(std::make_unique<LocalPlatform>(std::move(settings)));
  return Current();
}

LocalPlatform::LocalPlatform(LocalSettings initial)
    : settings(std::move(initial)), members_(new Members{settings}) {}

// Defined here because the unique_ptr needs the complete Members to delete it.
LocalPlatform::~LocalPlatform() = default;

LocalAnalytics& LocalPlatform::Sink() { return members_->analytics; }

const AdServer& LocalPlatform::Ads() const { return members_->adServer; }

Phone& LocalPlatform::Phone() { return members_->phone; }
Haptics& LocalPlatform::Haptics() { return members_->haptics; }
Analytics& LocalPlatform::Analytics() { return members_->analytics; }
RemoteValues& LocalPlatform::RemoteValues() { return members_->remoteValues; }
Attribution& LocalPlatform::Attribution() { return members_->attribution; }
StoreUpdate& LocalPlatform::StoreUpdate() { return members_->storeUpdate; }
StoreReview& LocalPlatform::StoreReview() { return members_->storeReview; }
MobileAds& LocalPlatform::MobileAds() { return members_->mobileAds; }
NativeAds& LocalPlatform::NativeAds() { return members_->nativeAds; }
Consent& LocalPlatform::Consent() { return members_->consent; }

}  // namespace ks::platform
