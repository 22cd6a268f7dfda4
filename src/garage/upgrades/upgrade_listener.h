#pragma once

#include "garage/upgrades/ui_upgrade_item.h"

namespace ks::garage {

/// A bike with its upgrades; each widget is optional.
struct BikeHeader {
  Ref<Image> currentThumnail;
  Ref<Text> currentNameLabel, currentRankLabel, currentDescriptionLabel;
  Ref<Image> currentStar;
  std::vector<SpriteRef> stars;
  Ref<Text> currentUpgradeStep, maxUpgradeStep;
  std::vector<Ref<UIUpgradeItem>> upgradesItems;
  std::vector<Ref<UpgradeStep>> upgradeSteps;  ///< Of all upgrades together.

  void FillHeader(data::VehicleBase& bike, int starIndex) const;
};

/// The upgrade panel. It shows the bike that the catalogue last announced.
class UpgradeListener : public Component, public BikeHeader {
 public:
  void UpdateInfo(Ref<data::VehicleBase> bike) const;

 private:
  void OnWake() override;

  Ref<data::VehicleBase> vehicleBase_;
};

}  // namespace ks::garage
