#pragma once

#include <memory>

namespace ks::platform {

class Analytics;
class Attribution;
class Consent;
class Haptics;
class MobileAds;
class NativeAds;
class Phone;
class RemoteValues;
class StoreReview;
class StoreUpdate;

/// Everything a phone gives the game. A port writes one class for each service and one of these to hand them
/// out. Unless a service says otherwise, its answers arrive on the main thread in a later frame, never inside
/// the call.
class Services {
 public:
  virtual ~Services() = default;

  virtual platform::Phone& Phone() = 0;
  virtual platform::Haptics& Haptics() = 0;
  virtual platform::Analytics& Analytics() = 0;
  virtual platform::RemoteValues& RemoteValues() = 0;
  virtual platform::Attribution& Attribution() = 0;
  virtual platform::StoreUpdate& StoreUpdate() = 0;
  virtual platform::StoreReview& StoreReview() = 0;
  virtual platform::MobileAds& MobileAds() = 0;
  virtual platform::NativeAds& NativeAds() = 0;
  virtual platform::Consent& Consent() = 0;
};

/// Hands the running engine its platform. Call it before the first scene loads.
void Install(std::unique_ptr<Services> services);

/// The running engine's platform; the local one with its default settings when none was installed.
Services& Get();

}  // namespace ks::platform
