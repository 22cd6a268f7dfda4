/*
 * Draws the upgrades of a bike, as a row with pips and a buy button or as two bars, and carries
 * out the purchase. UpgradeClick compares the price with the player's total and then either calls
 * Buy or shows a notice. Buy changes the shared upgrade record first and announces it afterwards,
 * so that widgets which redraw on the announcement read the new level. Passing a null item to
 * either FillData redraws the record it already holds.
 */
#include "garage/upgrades/ui_upgrade_item.h"

#include "data/currency_manager.h"
#include "data/hub/data_manager.h"
#include "device/audio/sound_manager.h"
#include "device/vibration_manager.h"
#include "garage/optional_widgets.h"
#include "services/analytics/firebase_manager.h"

namespace ks::garage {

using data::CurrencyManager;
using data::DataManager;

void UpgradeStep::SetIsUpgradeable(bool value) {
  SetShown(check, value);
  image->SetEnabled(value);
  if (background) background->color = value ? colorNotAvaiable : colorDisable;
}

void UpgradeStep::SetIsOn(bool value) {
  SetShown(check, value);
  SetIsAvaiable(value);
}

void UpgradeStep::SetIsAvaiable(bool value) { image->color = value ? colorAvaiable : colorNotAvaiable; }

// Needs `data`; both FillData methods check it first. The factor changes only the printed numbers,
// never the record.
void UpgradeLabels::FillLabels(float factor) const {
  SetLabel(nameLabel, ToUpper(data->name));
  SetLabel(changeLabel, "+" + FormatNumber(data->ChangedValue() * factor, "#0.0"));
  SetLabel(currentLabel, FormatNumber(data->CurrentValue() * factor, currentFormat));
  SetLabel(maxLabel, FormatNumber(data->MaxValue() * factor, currentFormat));
}

void UIUpgradeItem::OnWake() {
  OnClick(upgradeButton, this, [this] { UpgradeClick(CurrencyType::Soft); });
}

void UIUpgradeItem::FillData(Ref<data::UpgradeItem> item, data::VehicleBase& bike) {
  if (item) data = item;
  current_ = bike;
  if (!data) return;
  // Large values are printed at a tenth: a maximum of 1500 reads as 150, while exactly 1000 is
  // left alone.
  FillLabels(data->MaxValue() > 1000.f ? 0.1f : 1.f);
  for (int i = 0; i < std::ssize(upgradeSteps); ++i) {
    // Both setters switch the check mark, so SetIsOn has to come second. With maxLevel 5,
    // currentLevel 2 and six pips, the first two are on, the next three are off, and the last is
    // only disabled.
    upgradeSteps[i]->SetIsUpgradeable(i < data->maxLevel);
    if (i >= data->maxLevel) continue;
    SetShown(upgradeSteps[i], true);
    upgradeSteps[i]->SetIsOn(i < data->currentLevel);
  }
  SetLabel(updatePrice, ToText(data->Price()));

  const bool isMax = bike.isOwner && data->IsMax();
  // This replaces the change that FillLabels has just written, so it must stay after that call.
  if (isMax) SetLabel(changeLabel, "MAX");
  SetShown(maxObject, isMax);
  SetShown(upgradeButton, bike.isOwner && !isMax);
  SetShown(lockObject, !bike.isOwner);
}

void UIUpgradeItem::UpgradeClick(CurrencyType currency) {
  if (!data) return;
  const int total =
      currency == CurrencyType::Hard ? CurrencyManager::TotalHard() : CurrencyManager::TotalSoft();
  const bool affordable = total >= data->Price();
  services::FirebaseManager::LogEvent(affordable ? "UpgradeClick" : "UpgradeClickNotEnought",
                                      {{"upgrade_id", data->id}, {"vehicle_id", CurrentBike().id}});
  if (affordable) {
    Buy(currency);
  } else {
    ShowNotEnoughNotice();
  }
  // Asked after the purchase, so that the level just bought counts.
  if (CurrentBike().IsUpgradeMax()) DataManager::VehicleDatas()->SetSuggestionUnlock();
}

void UIUpgradeItem::Buy(CurrencyType currency) {
  constexpr float kEasierRaces = 0.2f;
  device::VibrationManager::Vibrate(1);
  device::SoundManager::Play(soundFxOnUpgrade);
  // The charge comes before the level goes up, so Price() is still the amount that UpgradeClick
  // compared with the total.
  CurrencyManager::Add(-data->Price(), currency, {}, {}, true, true);
  ++data->currentLevel;
  data->currencyType = currency;
  DataManager::UserData()->SetLevelPoint(DataManager::UserData()->LevelPoint() - kEasierRaces);
  current_->SetUpgradeChanged(data);
  DataManager::VehicleDatas()->SetChanged(current_);
  DataManager::Save();
}

void UIUpgradeInfo::OnEnable() {
  data::VehicleBase::OnUpgradeChanged->Add(this, [this](Ref<data::UpgradeItem> item) {
    // Records are matched by id, so an announcement about another upgrade leaves these bars alone.
    if (item && data && item->id == data->id) FillData(data);
  });
}

void UIUpgradeInfo::FillData(Ref<data::UpgradeItem> item) {
  if (item) data = item;
  if (!data) return;
  FillLabels(1.f);
  // The bars are scaled as a share of `max`, which must not be zero: 225 of 450 gives half a bar.
  if (sliderUpdate) sliderUpdate->SetLocalScale({data->MaxValue() / max, 1.f, 1.f});
  if (sliderCurrent) sliderCurrent->SetLocalScale({data->CurrentValue() / max, 1.f, 1.f});
}

}  // namespace ks::garage
