#pragma once

#include <memory>

#include "platform/local/settings.h"
#include "platform/services.h"

namespace ks::platform {

class AdServer;
class LocalAnalytics;

/// A phone's services, played on this machine: they take their time, keep their state in the data folder and
/// fail when the settings say so.
class LocalPlatform final : public Services {
 public:
  /// Makes it the running engine's platform, and gives the screen its insets.
  static LocalPlatform& Install(LocalSettings settings);
  /// For tests and tools. The platform must be the local one.
  static LocalPlatform& Current() { return dynamic_cast<LocalPlatform&>(Get()); }

  explicit LocalPlatform(LocalSettings initial);
  ~LocalPlatform() override;

  /// The services read these at each request, so they may be changed while the game runs.
  LocalSettings settings;

  /// What the analytics and attribution services have received.
  LocalAnalytics& Sink();
  /// What the ad services have been asked for.
  const AdServer& Ads() const;

  platform::Phone& Phone() override;
  platform::Haptics& Haptics() override;
  platform::Analytics& Analytics() override;
  platform::RemoteValues& RemoteValues() override;
  platform::Attribution& Attribution() override;
  platform::StoreUpdate& StoreUpdate() override;
  platform::StoreReview& StoreReview() override;
  platform::MobileAds& MobileAds() override;
  platform::NativeAds& NativeAds() override;
  platform::Consent& Consent() override;

 private:
  struct Members;
  std::unique_ptr<Members> members_;
};

}  // namespace ks::platform
