/*
 * Picks the ad units for this phone and keeps the network list in step with its flag value.
 * AdmobUnits and MaxUnits choose the Android or iOS set at each call. FlagsNetWork derives flags
 * from the list and SetFlagsNetWork rebuilds the list from flags, with flagsNetWork_ as the value
 * kept between them.
 */
#include "ads/ads_settings.h"

#include <algorithm>

#include "ads/ads_manager.h"
#include "platform/services.h"

namespace ks::ads {
namespace {

using enum AdMediation;

constexpr int Flags(AdMediation first, AdMediation second = NONE) {
  return static_cast<int>(first) | static_cast<int>(second);
}

}  // namespace

AdsSettings& AdsSettings::Instance() { return AdsManager::SettingsAds(); }

const AdUnitId& AdsSettings::AdmobUnits() const {
  return platform::Get().Phone().IsAndroid() ? ADMOB_Android : ADMOB_iOS;
}

const AdUnitIdBase& AdsSettings::MaxUnits() const {
  return platform::Get().Phone().IsAndroid() ? MAX_Android : MAX_iOS;
}

bool AdsSettings::Lists(AdMediation network) const { return std::ranges::count(adsNetWork, network) > 0; }

int AdsSettings::FlagsNetWork() {
  // Worked out while the stored value is 0, then kept. ADMOB pairs with one other network at most,
  // IRON before MAX: the default list of IRON and ADMOB gives IRON | ADMOB.
  if (flagsNetWork_ == 0 && Lists(ADMOB))
    flagsNetWork_ = Flags(ADMOB, Lists(IRON) ? IRON : Lists(MAX) ? MAX : NONE);
  return flagsNetWork_;
}

void AdsSettings::SetFlagsNetWork(int flags) {
  struct Choice {
    int flags;
    std::vector<AdMediation> networks;
    std::string_view message;
  };
  static const Choice kChoices[] = {
      {Flags(IRON), {IRON}, "Use Mediation: IRON"},
      {Flags(MAX), {MAX}, "Use Mediation: MAX"},
      {Flags(ADMOB), {ADMOB}, "Use Mediation: ADMOB"},
      {Flags(IRON, ADMOB), {IRON, ADMOB}, "Use Mediation: IRON + ADMOB"},
      {Flags(MAX, ADMOB), {MAX, ADMOB}, "Use Mediation: MAX + ADMOB"},
  };

  if (flags == flagsNetWork_) return;
  flagsNetWork_ = flags;
  adsNetWork.clear();
  if (flags == 0) return;

  const auto* choice = std::ranges::find(kChoices, flags, &Choice::flags);
  if (choice == std::end(kChoices)) {
    // The list was emptied above, so an unknown combination leaves no network at all, and 0 goes
    // with that.
    flagsNetWork_ = 0;
    Log::Error("NOT SUPPORT");
    return;
  }
  adsNetWork = choice->networks;
  if (Lists(IRON)) showIRON = true;
  Log::Write(LogLevel::Info, choice->message);
}

}  // namespace ks::ads
