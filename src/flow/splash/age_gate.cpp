// The splash's question for the player's year of birth.
#include "ads/ads_manager.h"
#include "ads/placements/admob_mrec.h"
#include "ads/ui/ads_toast.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "flow/splash/ads_splash.h"
#include "platform/services.h"
#include "services/analytics/firebase_manager.h"

namespace ks::flow {
namespace {

using ads::AdsManager;
using ads::AdsToast;
using services::FirebaseManager;

constexpr std::string_view kYearKey = "yearSelected";
constexpr std::string_view kConsentKey = "consentIsOn";

// The ages that can be picked, and those that can be confirmed.
constexpr int kYoungestPick = 9;
constexpr int kOldestPick = 59;
constexpr int kYoungestConfirm = 6;
constexpr int kOldestConfirm = 49;
constexpr float kCountDownFrom = 5.f;  ///< Seconds left.

}  // namespace

// Prepares the gate before it can be opened. The centre shows dashes until a year is accepted,
// though the starting year already sets the numbers on the side buttons.
void AdsSplash::SetUpAgeGate() {
  if (privacyPolicyButton) SetUpPrivacyLink();
  yearConfirmButton->GetNode().SetActive(false);
  ShowYears("- - - -");

  for (const auto& [button, step] : {std::pair(yearPrevButton, -1), std::pair(yearNextButton, 1)}) {
    button->onClick.Add(this, [this, step = step] {
      // From the starting year, 16 years back, one step to the previous year gives an age of 17.
      SetYearSelected(yearSelected_ + step);
      SetConsentIsOn(true);
    });
  }
  yearConfirmButton->onClick.Add(this, &AdsSplash::ConfirmYear);
  if (igreeToogle) {
    // Set before the listener is added, so this initial value does not reach SetConsentIsOn and
    // overwrite the stored consent.
    igreeToogle->SetOn(false);
    igreeToogle->onValueChanged.Add(this, &AdsSplash::SetConsentIsOn);
  }
}

void AdsSplash::SetUpPrivacyLink() {
  const ads::AdsSettings& settings = AdsManager::SettingsAds();
  const std::string link =
      platform::Get().Phone().IsAndroid() ? settings.urlPrivacyPolicyANDROID : settings.urlPrivacyPolicyIOS;
  if (link.empty()) {
    // With no link for this platform the notice is hidden and the button gets no action.
    consentNotice->SetActive(false);
    return;
  }
  privacyPolicyButton->onClick.Add(this, [link] {
    platform::Get().Phone().OpenUrl(link);
    FirebaseManager::LogEvent("year_confirm_click_none");
  });
}

void AdsSplash::ShowYears(std::string_view centre) {
  // With 2008 selected, the buttons read 2007 and 2009.
  yearPrevButtonContent->SetText(ToText(yearSelected_ - 1));
  yearNextButtonContent->SetText(ToText(yearSelected_ + 1));
  yearSelectContent->SetText(centre);
}

// Refreshes the field from the stored value on each call, so the preference decides.
bool AdsSplash::ConsentIsOn() { return consentIsOn_ = Preferences::GetInt(kConsentKey) == 1; }

// The year buttons and the toggle both come through here, which keeps the field, the toggle and
// the preference in step.
void AdsSplash::SetConsentIsOn(bool isOn) {
  consentIsOn_ = isOn;
  if (igreeToogle) igreeToogle->SetOn(isOn);
  Preferences::SetInt(kConsentKey, isOn ? 1 : 0);
  Preferences::Save();
}

void AdsSplash::SetYearSelected(int year) {
  tempAge_ = Time::Now().Year() - year;
  const bool tooYoung = tempAge_ < kYoungestPick;
  const bool tooOld = tempAge_ > kOldestPick;
  // Beyond a limit only the button leading further out is disabled. At an age of 60 the previous
  // year is blocked and the next year still works.
  yearPrevButton->SetInteractable(!tooOld);
  yearNextButton->SetInteractable(!tooYoung);
  if (tooYoung || tooOld) {
    AdsManager::LogError("{}{}", tooYoung ? "Age Select too small " : "Age Select too old ", tempAge_);
    yearConfirmButton->GetNode().SetActive(false);
    // A refused year leaves the selection, its texts and the running countdown as they were.
    return;
  }
  AdsManager::Log("Age Select {}", tempAge_);
  yearSelected_ = year;
  ShowYears(ToText(year));
  // Ends the countdown in progress, along with the routines awaiting it, so that two cannot both
  // reach the last stage. The new one needs no caller, as it goes on to that stage itself. With
  // the default of 10 s it runs for 5 s.
  StopAllRoutines();
  StartRoutine(IEAutoClose(autoCloseTime * 0.5f));
}

Routine AdsSplash::OpenAgeGate() {
  actionScreen->SetActive(true);
  mrecAd->ShowAd(mrecAd->adPosition, mrecAd->adPositionOffset);
  FirebaseManager::LogEvent("year_confirm_show");
  co_await Pause();
  co_await IEAutoClose(autoCloseTime);
}

Routine AdsSplash::IEAutoClose(float time) {
  AdsToast::SetUpdate("When were you born!?", 0.6f, 0.f, false);
  AdsManager::Log("DOAutoCloseAndLoadGame");
  for (float elapsed = 0.f; elapsed < time;) {
    elapsed += Time::Delta();
    // Of the default 10 s, the last five show the seconds left; after a change of year the
    // countdown shows from the start.
    if (const float left = time - elapsed; left <= kCountDownFrom) {
      const std::string seconds = FormatNumber(std::max(left, 0.f), "#0");
      AdsToast::SetUpdate("Auto close and show later in " + seconds + "s", 0.65f, 0.f, false);
      // An untouched gate has an age of 0, which is out of range, so it never offers the confirm
      // button.
      if (tempAge_ >= kYoungestConfirm && tempAge_ <= kOldestConfirm)
        yearConfirmButton->GetNode().SetActive(true);
    }
    co_await NextFrame();
  }

  // Zero means that no year was tried, so only an ignored gate is logged.
  if (tempAge_ == 0) FirebaseManager::LogEvent("year_confirm_auto_close");
  AdsToast::ChangeImage();
  AdsToast::SetUpdate("Auto close and show later...", 0.7f, 0.5f, true);
  if (mrecAd) mrecAd->DestroyAd();
  co_await Pause();
  actionScreen->SetActive(false);
  co_await Pause();
  co_await IECheckToShowInterOpen();
}

void AdsSplash::ConfirmYear() {
  yearConfirmButton->GetNode().SetActive(false);
  if (tempAge_ != 0) {
    FirebaseManager::LogEvent("year_confirm_click", {{"age", yearSelected_}});
    Preferences::SetInt(kYearKey, yearSelected_);
    Preferences::Save();
    // Marks the gate as done, so later launches skip it and its ad.
    SetIsShowBanner(false);
  } else {
    FirebaseManager::LogEvent("year_confirm_click_none");
  }
  if (mrecAd) mrecAd->DestroyAd();
  actionScreen->SetActive(false);
  // The countdown must stop before the last stage starts, or it would start that stage again; in
  // the opposite order this call would stop the new routine too.
  StopAllRoutines();
  StartRoutine(IECheckToShowInterOpen());
}

}  // namespace ks::flow
