#pragma once

#include "engine/engine.h"
#include "engine/ui/fwd.h"
#include "platform/consent.h"

namespace ks::ads {

/// Gathers the player's consent to advertising, and tells whether ads may be requested.
class UMP : public Component {
 public:
  static constexpr std::string_view TAG = "UMP ";
  static inline Global<Ref<UMP>> instance;
  /// A step of the gathering has failed in this launch.
  static inline Global<bool> HasError;

  platform::DebugGeography debugGeography = platform::DebugGeography::Disabled;
  std::vector<std::string> testDeviceIds;
  Ref<Button> buttonReset;  ///< Optional.

  /// Also true after an error: a consent service that is down does not block advertising.
  static bool CanRequestAds();
  /// Lasts until the player has answered, if they must. Ends at once while another gathering runs.
  static Routine DOGatherConsent(bool reset = false);
  /// `onComplete` gets the message of the error, or nothing.
  static void ShowPrivacyOptionsForm(Ref<Button> privacyButton = {},
                                     platform::Consent::Answer onComplete = {});
  static void ResetConsentInformation();

 private:
  void OnWake() override;
  static void OnUpdated(std::optional<std::string> error);
  static void OnFormDismissed(std::optional<std::string> error);

  static inline Global<bool> isChecking_;
};

}  // namespace ks::ads
