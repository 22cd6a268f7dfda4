#pragma once

#include "engine/engine.h"

namespace ks::services {

/// Starts the install-attribution service, and logs what it reports.
class AppsFlyerHelper : public Component {
 public:
  struct Credentials {
    std::string devKey;  ///< A secret: never log it.
    std::string appID;
  };

  bool isDebug = false;
  bool getConversionData = true;
  /// They live in the ads settings, a floor above; content says how to get them. Empty without it.
  std::function<Credentials()> readCredentials;

  void StartSDK();

 private:
  void OnStart() override;
};

KS_ENUM(ATTStatus, NOT_DETERMINED, RESTRICTED, DENIED, AUTHORIZED);

/// The tracking-permission step of the start-up. It shows no prompt, so `status` stays NOT_DETERMINED.
class ATTHelper : public Component {
 public:
  static inline Global<Ref<ATTHelper>> instance;
  static inline Global<ATTStatus> status;

  Ref<services::AppsFlyerHelper> appsFlyerHelper;  ///< The node's own when not set.

  static Ref<services::AppsFlyerHelper> AppsFlyerHelper() {
    return instance ? instance->appsFlyerHelper : nullptr;
  }
  static Routine DOCheckATT();

 private:
  void OnWake() override;
};

}  // namespace ks::services
