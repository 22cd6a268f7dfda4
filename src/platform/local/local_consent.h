/*
 * Declares a consent service whose one lasting state is the stored status, from which the privacy
 * options and the right to request ads are derived.
 */
#pragma once

#include "engine/core/object.h"
#include "platform/consent.h"
#include "platform/local/settings.h"

namespace ks::platform {

/// Shows its form once, and remembers between launches that it was answered. It always calls back.
class LocalConsent final : public Consent, public Object {
 public:
  explicit LocalConsent(const LocalSettings& settings) : settings_(settings) {}

  ConsentStatus Status() const override;
  PrivacyOptionsRequirement PrivacyOptions() const override;
  bool CanRequestAds() const override;

  void Update(const ConsentRequest& request, Answer onDone) override;
  void LoadAndShowFormIfRequired(Answer onDismissed) override;
  void ShowPrivacyOptionsForm(Answer onDismissed) override;
  // Update leaves an Obtained status alone, so this is what lets it decide afresh and the form
  // come back.
  void Reset() override { Keep(ConsentStatus::Unknown); }

 private:
  bool Fails(ConsentSettings::Failure failure) const { return settings_.consent.failure == failure; }
  bool IsOffline() const { return settings_.network == Reachability::None; }
  static void Keep(ConsentStatus status);
  void ShowForm(const Answer& onDismissed);

  // Held by reference, so changed settings count from the next answer on. They must outlive this
  // object.
  const LocalSettings& settings_;
};

}  // namespace ks::platform
