#pragma once

#include "garage/shop.h"

namespace ks::garage {

/// One pip of a row of levels.
class UpgradeStep : public Component {
 public:
  Ref<Image> background;
  Ref<Node> check;
  Ref<Image> image;
  Rgba colorAvaiable{0.f, 1.f, 0.f, 1.f};
  Rgba colorNotAvaiable{1.f, 0.f, 0.f, 1.f};
  Rgba colorDisable{1.f, 0.f, 0.f, 1.f};

  void SetIsUpgradeable(bool value);
  void SetIsOn(bool value);
  void SetIsAvaiable(bool value);
};

/// The texts of an upgrade; each label is optional.
struct UpgradeLabels {
  Ref<Text> nameLabel, changeLabel, currentLabel, maxLabel;
  std::string currentFormat = "#00.0";
  Ref<data::UpgradeItem> data;

  void FillLabels(float factor) const;
};

/// One upgrade of a bike, with the button that buys its next level.
class UIUpgradeItem : public Component, public UpgradeLabels {
 public:
  Ref<Button> upgradeButton;
  Ref<Text> updatePrice;
  Ref<Node> maxObject, lockObject;
  std::string soundFxOnUpgrade = "sfx_upgrade";
  std::vector<Ref<UpgradeStep>> upgradeSteps;

  void FillData(Ref<data::UpgradeItem> item, data::VehicleBase& bike);
  void UpgradeClick(CurrencyType currency);

 private:
  void OnWake() override;
  void Buy(CurrencyType currency);

  Ref<data::VehicleBase> current_;
};

/// One upgrade as two bars, to look at only.
class UIUpgradeInfo : public Component, public UpgradeLabels {
 public:
  Ref<Node> sliderUpdate, sliderCurrent;  ///< Optional.
  float max = 450.f;                      ///< The value of a full bar.

  void FillData(Ref<data::UpgradeItem> item);

 private:
  void OnEnable() override;
  void OnDisable() override { data::VehicleBase::OnUpgradeChanged->RemoveAll(this); }
};

}  // namespace ks::garage
