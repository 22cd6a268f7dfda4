#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace ks::platform {

/// Hears where the install, and a launch through a link, came from.
struct ConversionListener {
  using Report = std::function<void(const std::string&)>;

  Report onConversionDataSuccess;
  Report onConversionDataFail;
  Report onAppOpenAttribution;
  Report onAppOpenAttributionFailure;
};

/// What one ad impression earned.
struct AdRevenue {
  std::string monetizationNetwork;
  int mediationNetwork = 0;
  std::string currency;
  double revenue = 0;
  std::map<std::string, std::string> additionalParameters;
};

/// Tells the publisher which campaign brought this install, and what it went on to earn.
class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void SetDebug(bool isDebug) = 0;
  /// `devKey` is a secret: an implementation must not log or store it.
  virtual void Init(const std::string& devKey, const std::string& appId,
                    std::optional<ConversionListener> listener) = 0;
  virtual void Start() = 0;
  /// Holds data back for at most this long while the player has not answered a tracking prompt.
  virtual void WaitForTrackingAuthorization(int timeOutSeconds) = 0;

  virtual std::string InstallId() = 0;
  virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace ks::platform
