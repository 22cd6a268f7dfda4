#pragma once

#include "garage/lists/shelf.h"
#include "garage/lists/ui_garage_item.h"

namespace ks::garage {

/// One catalogue in the garage's list: its records, which of them is equipped, and what picking one means.
class ListController {
 public:
  explicit ListController(TabType tab) : tabType(tab) {}
  virtual ~ListController() = default;

  static std::unique_ptr<ListController> For(TabType tab);

  const TabType tabType;

  /// The list is about to show. `reference` is what the screen had selected until now.
  virtual void Open(Ref<ItemData> /*reference*/) {}
  virtual void AddData(ItemData& item) { records_.emplace_back(item); }
  void ClearData() { records_.clear(); }
  /// Where the equipped item is in its catalogue; -1 for none.
  virtual int GetCurrentIndex() const = 0;
  /// Equips the cell's item if it is owned, and has the showroom show it either way.
  virtual void SetCurrentItem(Ref<UIGarageItemBase> cell) = 0;
  Ref<UIGarageItemBase> GetCurrentItem() const { return current_; }
  void ForgetCurrentItem() { current_ = nullptr; }
  /// Gives the player an item that has been paid for, and equips it. The caller saves.
  virtual void HandOver(ItemData& item) = 0;
  /// Deals the records out to the cells.
  void UpdateData(const std::vector<Ref<UIGarageItemBase>>& cells,
                  const UIGarageItemBase::OnSelectedDelegate& onSelected) const;

 protected:
  const Shelf& GetShelf() const { return Shelf::Of(tabType); }

  Ref<UIGarageItemBase> current_;

 private:
  std::vector<Ref<ItemData>> records_;
};

class VehicleListController : public ListController {
 public:
  using ListController::ListController;

  int GetCurrentIndex() const override;
  void SetCurrentItem(Ref<UIGarageItemBase> cell) override;
  void HandOver(ItemData& item) override;
};

/// Anything that goes into a slot of the current bike.
class SlotListController : public ListController {
 public:
  using ListController::ListController;

  int GetCurrentIndex() const override;
  void SetCurrentItem(Ref<UIGarageItemBase> cell) override;
  void HandOver(ItemData& item) override;

 protected:
  virtual std::string IdIn(const data::SpecialItem& slot) const { return slot.templateName; }

 private:
  /// Makes an owned item the catalogue's selection and puts it into the current bike's slot.
  void Equip(ItemData& item) const;
};

class CharacterListController : public SlotListController {
  using SlotListController::SlotListController;
};

class DecalListController : public SlotListController {
  using SlotListController::SlotListController;
};

class PaintListController : public SlotListController {
  using SlotListController::SlotListController;

  std::string IdIn(const data::SpecialItem& slot) const override { return ToLower(slot.templateName); }
};

class ItemPackListController : public ListController {
 public:
  using ListController::ListController;

  void Open(Ref<ItemData> reference) override;
  void AddData(ItemData& item) override;
  int GetCurrentIndex() const override { return -1; }
  void SetCurrentItem(Ref<UIGarageItemBase> cell) override;
  void HandOver(ItemData& item) override;

  /// A pack costs a video for each of its entries that the player lacks.
  static void SetPackDetail(data::ItemPack& pack);

 private:
  void Apply(data::ItemPack& pack);

  std::string currentBikeId_;  ///< Of the bike in the showroom.
};

}  // namespace ks::garage
