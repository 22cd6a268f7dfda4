/*
 * Runs the consent service, which answers through callbacks, as one routine that can be awaited.
 * DOGatherConsent sets isChecking_, asks for an update and waits; OnUpdated either ends the
 * gathering or asks for the form, and OnFormDismissed ends it after the form. Clearing isChecking_
 * is how a callback lets the routine go on, so every way out of the callbacks must do it. A
 * failure also sets HasError, which CanRequestAds counts as a yes.
 */
#include "ads/ump.h"

#include "ads/ads_manager.h"
#include "ads/ui/ads_toast.h"
#include "engine/ui/button.h"
#include "platform/services.h"
#include "services/analytics/attribution.h"
#include "services/analytics/firebase_manager.h"

namespace ks::ads {
namespace {

using platform::ConsentStatus;
using services::FirebaseManager;

platform::Consent& Library() { return platform::Get().Consent(); }
std::string StatusName() { return ToText(Library().Status()); }

void LogStatus(std::string_view message, LogLevel level = LogLevel::Info) {
  Log::Write(level, fmt::format("{}{}{}", UMP::TAG, ToUpper(StatusName()), message));
}

void ReportError(const std::string& eventName, const std::string& message) {
  LogStatus(" --> " + message, LogLevel::Error);
  FirebaseManager::LogEvent(
      eventName,
      {{"errordescription", message}, {"internet", AdsManager::InternetStatus()}, {"status", StatusName()}});
  UMP::HasError = true;
}

// These two are the states that keep the gathering waiting; any other status counts as an answer.
bool IsUndecided() {
  return Library().Status() == ConsentStatus::Required || Library().Status() == ConsentStatus::Unknown;
}

}  // namespace

void UMP::OnWake() {
  instance = *this;
  if (buttonReset) buttonReset->onClick.Add(this, Callback(ResetConsentInformation));
}

bool UMP::CanRequestAds() { return Library().CanRequestAds() || *HasError; }

Routine UMP::DOGatherConsent(bool reset) {
  // The geography and the test devices for the update come from the instance, so there must be
  // one.
  if (!instance) throw std::runtime_error(fmt::format("{} NULL", TAG));
  // A player who has denied tracking is not asked again with a form. HasError makes CanRequestAds
  // true all the same, so whoever waits for it is not held up.
  if (*services::ATTHelper::status == services::ATTStatus::DENIED) {
    Log::Error("{}ATT DENIED --> RETURN", TAG);
    HasError = true;
    co_return;
  }
  if (isChecking_) {
    LogStatus(" CHECKING --> RETURN", LogLevel::Error);
    co_return;
  }

  // Set before the update is requested: if the answer came at once, setting it afterwards would
  // undo what the callback had cleared.
  isChecking_ = true;
  // The reset has to come before the update, or the update would start from the consent given
  // earlier.
  if (reset) ResetConsentInformation();
  FirebaseManager::LogEvent(reset ? "ump_check_again" : "ump_check");
  LogStatus(" --> UPDATE");
  Library().Update({false, instance->debugGeography, instance->testDeviceIds}, OnUpdated);
  // The wait ends with whichever comes first, a callback that clears isChecking_ or a status that
  // is no longer undecided.
  LogStatus(" --> WAIT!");
  while (isChecking_ && IsUndecided()) co_await NextFrame();

  // Sent after the wait, so that the names of both events carry the outcome and not the status at
  // the start.
  FirebaseManager::LogEvent("ump_status_" + StatusName());
  FirebaseManager::LogEvent("ump_can_request_" + ToText(CanRequestAds()),
                            {{"internet", AdsManager::InternetStatus()}, {"status", StatusName()}});
  LogStatus("");
}

void UMP::OnUpdated(std::optional<std::string> error) {
  if (error) {
    ReportError("ump_update_error_" + StatusName(), *error);
    isChecking_ = false;
  } else if (CanRequestAds()) {
    Log::Info("{}Update {} -- Consent has already been gathered or not required", TAG, ToUpper(StatusName()));
    FirebaseManager::LogEvent("ump_update_success_" + StatusName());
    isChecking_ = false;
  } else {
    // isChecking_ stays set here, because the gathering now ends in OnFormDismissed.
    LogStatus(" --> LOAD AND SHOW ConsentForm If Required");
    FirebaseManager::LogEvent("ump_loadshow");
    Library().LoadAndShowFormIfRequired(OnFormDismissed);
  }
}

void UMP::OnFormDismissed(std::optional<std::string> error) {
  if (error) {
    ReportError("ump_loadshow_error", *error);
  } else {
    LogStatus(" --> LOAD AND SHOW SUCCESS");
    FirebaseManager::LogEvent("ump_loadshow_success");
  }
  // Cleared after an error as well: the status may still be undecided then, and the routine would
  // wait without end.
  isChecking_ = false;
}

void UMP::ShowPrivacyOptionsForm(Ref<Button> privacyButton, platform::Consent::Answer onComplete) {
  Log::Info("{}Showing privacy options form...", TAG);
  FirebaseManager::LogEvent("ump_option_show");
  // The button and the callback are captured by copy, since the form can be closed long after this
  // call has returned.
  Library().ShowPrivacyOptionsForm([=](std::optional<std::string> error) {
    if (error) {
      Log::Error("{}Showing privacy options form - ERROR {}", TAG, *error);
      Answer(onComplete, error);
      FirebaseManager::LogEvent("ump_option_show_error", {{"error", *error}});
      return;
    }
    // The button is optional. It stays usable only as long as the service requires a way to the
    // privacy options.
    if (privacyButton)
      privacyButton->SetInteractable(Library().PrivacyOptions() ==
                                     platform::PrivacyOptionsRequirement::Required);
    Log::Info("{}Showing privacy options form - SUCCESS", TAG);
    Answer(onComplete, std::nullopt);
    FirebaseManager::LogEvent("ump_option_show_success");
  });
}

void UMP::ResetConsentInformation() {
  AdsToast::ShowNotice("Ooop...! \"We\" want asks for your consent to improve the best experience!", 3.f);
  FirebaseManager::LogEvent("ump_reset");
  Library().Reset();
}

}  // namespace ks::ads
