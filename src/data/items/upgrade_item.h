#pragma once

#include <string>

#include "data/items/shared_types.h"
#include "engine/core/object.h"
#include "engine/core/scalar.h"
#include "foundation/files/stored.h"

namespace ks::data {

class UpgradeItemSave : public Object {
 public:
  std::string name;
  std::string id;
  int currentLevel = 0;  ///< Whoever writes it keeps it within 0 and maxLevel.
};

/// One statistic of a bike, raised in equal steps for a growing price.
class UpgradeItem : public UpgradeItemSave {
 public:
  int maxLevel = 10;  ///< At least 1.
  CurrencyType updateType = CurrencyType::Soft;
  int priceBase = 1000;
  int priceStep = 100;
  float priceScale = 1.f;
  int pay = 1;
  CurrencyType currencyType = CurrencyType::Soft;  ///< What paid for the latest step.
  float valueBase = 250.f;
  float valueMax = 270.f;
  int rewardPointBase = 50;

  /// Of the step to the next level.
  int Price() {
    const auto increase = static_cast<float>(int64_t{priceStep} * currentLevel);
    return price_ = FloorToInt(priceScale * increase + static_cast<float>(priceBase));
  }
  float ValueStep() const { return (valueMax - valueBase) / static_cast<float>(maxLevel); }
  float CurrentValue() const { return ValueAt(currentLevel); }
  float NextValue() const { return ValueAt(int64_t{currentLevel} + 1); }
  float MaxValue() const { return ValueAt(maxLevel); }
  float ChangedValue() const { return NextValue() - CurrentValue(); }
  bool IsMax() const { return currentLevel >= maxLevel; }

 private:
  friend struct foundation::Stored<UpgradeItem>;
  float ValueAt(int64_t level) const { return valueBase + ValueStep() * static_cast<float>(level); }

  int price_ = 0;  ///< The last one asked for; the save file has a place for it.
};

}  // namespace ks::data
