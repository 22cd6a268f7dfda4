#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum.h"

namespace ks::platform {

KS_ENUM(ConsentStatus, Unknown, NotRequired, Required, Obtained);

KS_ENUM(PrivacyOptionsRequirement, Unknown, NotRequired, Required);

/// Where a test device pretends to be.
KS_ENUM(DebugGeography, Disabled, EEA, NotEEA, RegulatedUSState);

struct ConsentRequest {
  bool underAgeOfConsent = false;
  DebugGeography debugGeography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceIds;
};

/// Asks the player about advertising, where the law wants that, and remembers that they have answered.
class Consent {
 public:
  /// Gets the message of the error, or nothing.
  using Answer = std::function<void(std::optional<std::string>)>;
  virtual ~Consent() = default;

  /// Obtained says that the player has answered, not what.
  virtual ConsentStatus Status() const = 0;
  virtual PrivacyOptionsRequirement PrivacyOptions() const = 0;
  virtual bool CanRequestAds() const = 0;

  virtual void Update(const ConsentRequest& request, Answer onDone) = 0;
  virtual void LoadAndShowFormIfRequired(Answer onDismissed) = 0;
  virtual void ShowPrivacyOptionsForm(Answer onDismissed) = 0;
  virtual void Reset() = 0;
};

}  // namespace ks::platform
