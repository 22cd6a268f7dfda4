#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "data/items/item_data.h"
#include "data/items/search.h"
#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"

namespace ks::data {

void LogCurrentChanged(const ItemData& item);
/// "Blue Flame-2" gives "blue_flame_2".
std::string IdFromName(std::string_view name);

/// A catalogue: items in display order, one of them selected. A copy is deep and has no selection yet.
template <class T>
class ItemDatas : public Object {
 public:
  using DataChangedDelegate = Signal<Ref<T>>;
  /// Raised when the selection moves to another item, and for previews. One for each exact item type.
  static inline Global<DataChangedDelegate> OnChanged;

  /// Resizing it ends every Ref to its items.
  std::vector<T> list;

  /// The selection, repaired from the items' flags if need be. Reading it makes that item owned.
  Ref<T> Current() {
    const auto named = [this] { return current_ && !current_->name.empty(); };
    if (!named()) current_ = FindFirst(list, [](const T& item) { return item.isSelected && item.isOwner; });
    if (!named()) current_ = FindFirst(list, &T::isOwner);
    if (!named()) current_ = list.empty() ? nullptr : &list.front();
    if (current_) current_->isOwner = current_->isSelected = true;
    return current_;
  }
  void SetCurrent(Ref<T> item) {
    if (item.Get() == current_.Get()) return;
    if (current_) current_->isSelected = false;
    current_ = item;
    if (!item) return;
    item->isSelected = true;
    LogCurrentChanged(*item);
    SetChanged(item);
  }
  /// Announces `item` without selecting it: a preview.
  void SetChanged(Ref<T> item) const { (*OnChanged)(item); }

  /// The highest count; the earlier on a tie.
  Ref<T> Favorite() { return list.empty() ? nullptr : &*std::ranges::max_element(list, {}, &T::count); }

  // These three fall back to Current().
  Ref<T> GetById(std::string_view id) { return OrCurrent(FindById(list, id)); }
  Ref<T> GetByname(std::string_view name) { return OrCurrent(FindByName(list, name)); }
  /// A random item other than `itemData`, which may be none.
  Ref<T> GetDiffirentBy(Ref<ItemData> itemData, bool isUnlocked) {
    return OrCurrent(
        Pick(true, [&](const T& item) { return item.isUnlocked == isUnlocked && Differs(item, itemData); }));
  }

  /// None when no item has exactly this id.
  Ref<T> TryGetById(std::string_view id) { return FindById(list, id); }
  /// In random order.
  std::vector<Ref<T>> GetAllDiffirentBy(Ref<ItemData> itemData) {
    std::vector<Ref<T>> others;
    for (T& item : list) {
      if (Differs(item, itemData)) others.emplace_back(item);
    }
    Random().Shuffle(others);
    return others;
  }
  Ref<T> GetNotUnlocked(bool random) { return GetNotUnlockedBy(CurrencyType::Soft, random); }
  // In these three, Soft stands for any way of unlocking.
  Ref<T> GetNotUnlockedBy(CurrencyType unlockType, bool random) {
    return Pick(random, [=](const T& item) { return !item.isUnlocked && UnlocksBy(item, unlockType); });
  }
  Ref<T> GetUnlockedBy(CurrencyType unlockType, bool random) {
    return Pick(random, [=](const T& item) { return item.isUnlocked && UnlocksBy(item, unlockType); });
  }
  Ref<T> GetOwnerBy(CurrencyType unlockType, bool random) {
    return Pick(random, [=](const T& item) { return item.isOwner && UnlocksBy(item, unlockType); });
  }

  std::vector<ItemData> SaveList() const {
    std::vector<ItemData> records;
    for (const T& item : list) {
      if (!item.HasProgress()) continue;
      ItemData& record = records.emplace_back();
      record.id = item.id;
      record.isOwnerBy = item.isOwnerBy;
      record.CopyProgress(item);
      // The garage's cells move the flags about while the player browses: the selection is what is kept.
      if (current_) record.isSelected = current_.Get() == &item;
    }
    return records;
  }
  /// Records of items that no longer exist are skipped.
  void UpdateFromSaveData(std::span<const ItemData> saved) {
    for (const ItemData& record : saved) {
      if (T* item = FindById(list, record.id)) {
        item->isOwnerBy = record.isOwnerBy;
        item->CopyProgress(record);
      }
    }
    Current();
  }

  virtual void UpdateIdByName() {
    for (T& item : list) item.id = IdFromName(item.name);
  }
  virtual void UpdateIndex() {
    for (int index = 0; T & item : list) item.index = index++;
  }
  virtual void ResetData() {
    for (T& item : list) {
      item.count = item.isOwnerPay = 0;
      item.isUnlocked = item.isOwner = item.isSelected = false;
    }
  }
  virtual void UnlockAll() {
    for (T& item : list) item.Grant();
  }

 protected:
  Selection<T> current_;

 private:
  static bool Differs(const T& item, const Ref<ItemData>& other) { return !other || item.id != other->id; }
  static bool UnlocksBy(const T& item, CurrencyType type) {
    return type == CurrencyType::Soft || item.unlock == type;
  }
  Ref<T> OrCurrent(T* found) {
    const Ref<T> current = Current();
    return found ? Ref<T>(found) : current;
  }
  template <class Test>
  T* Pick(bool random, Test test) {
    if (!random) return FindFirst(list, test);
    std::vector<T*> matches;
    for (T& item : list) {
      if (test(item)) matches.push_back(&item);
    }
    return matches.empty() ? nullptr : Random().Pick(matches);
  }
};

}  // namespace ks::data
