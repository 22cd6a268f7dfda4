#pragma once

#include <cstdint>
#include <string>

#include "data/items/shared_types.h"
#include "engine/core/date_time.h"
#include "engine/core/object.h"
#include "foundation/files/stored.h"

namespace ks::data {

/// Anything that the player can choose or buy: a bike, a look, a rider, a pack, a stage, a level.
class ItemData : public Object {
 public:
  std::string name;  ///< An item without one never counts as the selection.
  std::string id;
  std::string idThumb;
  int index = 0;  ///< Position in its catalogue.
  std::string description;
  bool isPublish = true;
  CurrencyType unlock = CurrencyType::Level;
  int unlockPrice = 1;  ///< For Level, the player level that must be exceeded.
  bool isUnlocked = false;
  CurrencyType currencyType = CurrencyType::Soft;
  int price = 1;  ///< For Ad, the number of videos.
  CurrencyType isOwnerBy = CurrencyType::Soft;
  int isOwnerPay = 0;  ///< Paid towards the price so far.
  bool isOwner = false;
  bool isSelected = false;
  int count = -1;  ///< Negative until the player has seen the item.

  /// When the item's trial ends. Mirrored in the preferences under the item's id.
  DateTime TimeTrial();
  void SetTimeTrial(DateTime end);
  bool IsTrial();

  /// Makes it owned and unlocked.
  void Grant() { isOwner = isUnlocked = true; }
  /// Unlocked, owned or partly paid, and so worth a record in the save file.
  bool HasProgress() const { return isUnlocked || isOwner || isOwnerPay > 0; }
  /// Takes the flags and counts that every kind of item saves.
  void CopyProgress(const ItemData& from);

 private:
  friend struct foundation::Stored<ItemData>;
  int64_t timeTrial_ = 0;  ///< Ticks; 0 until read.
};

}  // namespace ks::data
