#pragma once

#include <string>

#include "ads/ads_settings.h"

namespace ks::ads {

/// The network's published units, which serve test ads.
struct TestUnit {
  std::string_view android;
  std::string_view iPhone;
};

namespace test_units {
inline constexpr TestUnit kRewarded{"ca-app-pub-3940256099942544/5224354917",
                                    "ca-app-pub-3940256099942544/1712485313"};
inline constexpr TestUnit kInterstitial{"ca-app-pub-3940256099942544/1033173712",
                                        "ca-app-pub-3940256099942544/4411468910"};
inline constexpr TestUnit kRewardedInterstitial{"ca-app-pub-3940256099942544/5354046379",
                                                "ca-app-pub-3940256099942544/6978759866"};
inline constexpr TestUnit kAppOpen{"ca-app-pub-3940256099942544/3419835294",
                                   "ca-app-pub-3940256099942544/5662855259"};
inline constexpr TestUnit kBanner{"ca-app-pub-3940256099942544/6300978111",
                                  "ca-app-pub-3940256099942544/2934735716"};
inline constexpr std::string_view kNative = "ca-app-pub-3940256099942544/2247696110";
}  // namespace test_units

/// One place for an ad: its status, the names that it reports under, and the units that it takes in turn.
class AdSlot {
 public:
  explicit AdSlot(AdType format) : type(format) {}

  AdType type;
  AdMediation mediation = AdMediation::ADMOB;
  std::string placementName = "default";
  std::string itemName = "default";
  std::string adUnitId;
  int adUnitIdIndex = 0;
  UnitIds adUnitIdList;
  bool reportsUnit = true;

  AdEvent Status() const { return status_; }
  /// Reports a change to the ad manager.
  void SetStatus(AdEvent status);

  /// Also takes the first unit, unless one has been chosen already.
  void TakeUnits(UnitIds list);
  /// Takes the unit at the index, or the test unit when the settings say so.
  void ChooseUnit(const TestUnit& testUnit);
  std::string TrimmedUnit() const;
  /// `opening` ends with the blank or colon that goes before the unit.
  void LogUnit(std::string_view tag, std::string_view opening) const;

 private:
  AdEvent status_ = AdEvent::None;
};

}  // namespace ks::ads
