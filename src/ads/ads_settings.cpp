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
  if (flagsNetWork_ == 0 && Lists(ADMOB))
    flagsNetWork_ = Flags(ADMOB, Lists(IRON) ? IRON : Lists(MAX) ? MAX : NONE);
  return flagsNetWork_;
}

void AdsSettings::SetFlagsNetWork(int flags) {
  if (flags == flagsNetWork_) return;
  flagsNetWork_ = flags;
  adsNetWork.clear();
  if (flags == 0) return;

  if (flags < 0 || flags > Flags(MAX, ADMOB) || flags == Flags(IRON, MAX)) {
    flagsNetWork_ = 0;
    Log::Error("NOT SUPPORT");
    return;
  }
  std::vector<std::string> names;
  for (const AdMediation network : {IRON, MAX, ADMOB}) {
    if ((flags & Flags(network)) == 0) continue;
    adsNetWork.push_back(network);
    names.push_back(ToText(network));
  }
  if (Lists(IRON)) showIRON = true;
  Log::Info("Use Mediation: {}", Join(names, " + "));
}

}  // namespace ks::ads
