/*
 * Fills a panel with one bike and its upgrades, and refills all of it when the catalogue announces
 * a bike or an upgrade changes.
 */
#include "garage/upgrades/upgrade_listener.h"

#include "garage/optional_widgets.h"

namespace ks::garage {

void BikeHeader::FillHeader(data::VehicleBase& bike, int starIndex) const {
  if (currentThumnail) currentThumnail->sprite = bike.Thumbnail();
  SetLabel(currentNameLabel, ToUpper(bike.name));
  SetLabel(currentRankLabel, ToUpper(bike.Rank()));
  // Out-of-range stars take the nearest picture: with five pictures, index -1 shows the first and
  // 6 the last.
  if (!stars.empty())
    SetPicture(currentStar, stars[Clamp(starIndex, 0, static_cast<int>(std::ssize(stars)) - 1)]);

  // Rows beyond the bike's upgrades are hidden and not refilled, so they keep their old record.
  for (size_t i = 0; i < upgradesItems.size(); ++i) {
    if (i < bike.upgrade.size()) upgradesItems[i]->FillData(bike.upgrade[i], bike);
    SetShown(upgradesItems[i], i < bike.upgrade.size());
  }
  for (int i = 0; i < std::ssize(upgradeSteps); ++i) upgradeSteps[i]->SetIsOn(i < bike.TotalUpgradeLevel());

  SetLabel(currentDescriptionLabel, ToUpper(bike.description));
  // Steps are counted from one, so a bike without upgrades reads 01.
  SetLabel(currentUpgradeStep, FormatNumber(bike.TotalUpgradeLevel() + 1, "#00"));
  SetLabel(maxUpgradeStep,
           bike.IsUpgradeMax() ? "MAX" : FormatNumber(bike.TotalMaxUpgradeLevel() + 1, "#00"));
}

void UpgradeListener::OnWake() {
  data::ItemDatas<data::VehicleBase>::OnChanged->Add(this, [this](Ref<data::VehicleBase> bike) {
    // A null announcement redraws the bike already kept. UpdateInfo itself keeps nothing, and
    // ignores null.
    if (bike) vehicleBase_ = bike;
    UpdateInfo(vehicleBase_);
  });
  data::VehicleBase::OnUpgradeChanged->Add(this,
                                           [this](Ref<data::UpgradeItem>) { UpdateInfo(vehicleBase_); });
}

void UpgradeListener::UpdateInfo(Ref<data::VehicleBase> bike) const {
  if (bike) FillHeader(*bike, bike->star - 1);
}

}  // namespace ks::garage
