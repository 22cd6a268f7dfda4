/*
 * Plays the consent flow from a status kept in the preferences. Update decides whether consent is
 * required, the form turns the status into Obtained, and the queries derive their answers from it.
 * Requests answer through the pump after the set delay, and read network and failure settings only
 * then.
 */
#include "platform/local/local_consent.h"

#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "platform/local/ad_look.h"
#include "platform/local/pump.h"

namespace ks::platform {
namespace {

using Failure = ConsentSettings::Failure;

constexpr std::string_view kStatusKey = "LocalConsentStatus";
constexpr const char* kOffline = "The network is not reachable.";

}  // namespace

ConsentStatus LocalConsent::Status() const {
  // Text that does not parse counts as Unknown.
  return ParseEnum<ConsentStatus>(Preferences::GetString(kStatusKey)).value_or(ConsentStatus::Unknown);
}

void LocalConsent::Keep(ConsentStatus status) {
  Preferences::SetString(kStatusKey, ToText(status));
  Preferences::Save();
}

PrivacyOptionsRequirement LocalConsent::PrivacyOptions() const {
  if (Status() == ConsentStatus::Unknown) return PrivacyOptionsRequirement::Unknown;
  return Status() == ConsentStatus::NotRequired ? PrivacyOptionsRequirement::NotRequired
                                                : PrivacyOptionsRequirement::Required;
}

bool LocalConsent::CanRequestAds() const {
  return Status() == ConsentStatus::NotRequired || Status() == ConsentStatus::Obtained;
}

void LocalConsent::Update(const ConsentRequest& request, Answer onDone) {
  Pump::After(this, settings_.consent.delay, [this, place = request.debugGeography, onDone] {
    if (IsOffline()) return onDone(kOffline);
    if (Fails(Failure::UpdateFails)) return onDone("The consent information could not be updated.");

    // Without a debug geography the settings decide. With one, only EEA requires consent.
    const bool isRequired =
        place == DebugGeography::Disabled ? settings_.consent.required : place == DebugGeography::EEA;
    // This failure overrides even an earlier Obtained. Otherwise Obtained stands, so a player who
    // has answered is not asked again at the next launch.
    if (Fails(Failure::StillRequired)) {
      Keep(ConsentStatus::Required);
    } else if (Status() != ConsentStatus::Obtained) {
      Keep(isRequired ? ConsentStatus::Required : ConsentStatus::NotRequired);
    }
    onDone(std::nullopt);
  });
}

void LocalConsent::LoadAndShowFormIfRequired(Answer onDismissed) {
  Pump::After(this, settings_.consent.delay, [this, onDismissed] {
    Status() == ConsentStatus::Required ? ShowForm(onDismissed) : onDismissed(std::nullopt);
  });
}

void LocalConsent::ShowPrivacyOptionsForm(Answer onDismissed) {
  Pump::After(this, settings_.consent.delay, [this, onDismissed] {
    // Required covers the Obtained status too, so a form already answered can be opened again from
    // here.
    if (PrivacyOptions() != PrivacyOptionsRequirement::Required)
      return onDismissed("No privacy options are required.");
    ShowForm(onDismissed);
  });
}

void LocalConsent::ShowForm(const Answer& onDismissed) {
  if (IsOffline()) return onDismissed(kOffline);
  if (Fails(Failure::FormFails)) return onDismissed("The consent form could not be loaded.");
  // Ends as if dismissed without an answer, and the status stays as it was.
  if (Fails(Failure::StillRequired)) return onDismissed(std::nullopt);

  const Callback finish = [onDismissed] {
    // Stored before the callback, so CanRequestAds is already true inside it.
    Keep(ConsentStatus::Obtained);
    onDismissed(std::nullopt);
  };
  const auto look = AdLook::Find();
  // With nothing to draw the form, it counts as answered, and the caller is not left waiting.
  if (!look) return finish();
  OpenOverlay("ConsentForm", Overlay::ConsentForm, [&](Node& canvas) {
    const AdLook::ConsentParts parts = look->DrawConsentForm(canvas);
    // Both buttons lead to the same status, which records that the form was answered and not which
    // way.
    for (const Ref<Button>& answer : {parts.accept, parts.decline}) {
      answer->onClick.Add(this, [this, form = Ref(canvas), finish] {
        CloseOverlay(form);
        Pump::After(this, 0.f, finish);
      });
    }
  });
}

}  // namespace ks::platform
