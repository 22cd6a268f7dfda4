#pragma once

#include "engine/core/pool.h"
#include "garage/lists/list_controller.h"
#include "garage/strip.h"

namespace ks::garage {

/// The garage's row of items and its tabs. Bikes have a row of their own; all other catalogues take turns
/// in the second, with pooled cells.
class UIListViewController : public Component {
 public:
  /// A kind of cell. Those of `Character`, `BodyColor` and `BodyDecal` serve their sister tabs too.
  struct ListViewItemData {
    TabType tabType = TabType::Vehicle;
    TemplateRef cellTemplate;
    std::optional<Pool<UIGarageItemBase>> pool;
  };

  std::vector<ListViewItemData> cellKinds;
  std::vector<Ref<Toggle>> bikeToggles;       ///< Colour, decal, rim, tyre, underglow, smoke.
  std::vector<Ref<Toggle>> characterToggles;  ///< Rider, passenger.
  Strip sharedStrip;
  Strip vehicleStrip;
  /// With no item when a list has opened with nothing selected.
  Signal<Ref<ItemData>, TabType> currentItemChanged;

  /// Acts only the first time.
  void Init();
  /// Shows a catalogue, scrolled to what is equipped. `currentItem` is the screen's selection until now.
  void ActiveList(TabType tab, Ref<ItemData> currentItem = {});
  /// Fills the list on show again, after its items have been changed from elsewhere.
  void Refresh();

  Ref<UIGarageItemBase> CurrentItem() const { return current_ ? current_->GetCurrentItem() : nullptr; }
  void SetCurrentItem(Ref<UIGarageItemBase> cell);
  void OnItemSelected(UIGarageItemBase& cell);
  /// Selects what is equipped at once, and runs `onDone` when the row has got there.
  void ScrollToCurrrent(Callback onDone = {});

  /// Gives the player an item of that tab's list, which has been paid for.
  void SetOwner(ItemData& item, TabType tab);
  void SetCurrentOwner() { SetOwner(*CurrentItem()->data, current_->tabType); }
  /// Shows what has changed of the selected item, which stays selected.
  void RefillCurrentItem();

  void SetCustomVehicle(const TabShowable& tabShowable);
  void SetCustomBiker(const TabShowable& tabShowable);
  void SetCustomItemPacks(const TabShowable& tabShowable);
  static bool CheckCustomVehicle(int index, const TabShowable& tabShowable);
  static bool CheckCustomBiker(int index, const TabShowable& tabShowable);
  static void SwitchBikeData(int index);
  static void SwitchCharacterData(int index);
  void SetTabIndex(int index);

  /// Lets go of every cell's picture.
  void Dispose();

 private:
  using Cells = std::vector<Ref<UIGarageItemBase>>;

  void CreatePools();
  void WireTabs();
  Pool<UIGarageItemBase>& PoolOf(TabType tab);
  /// Keeps `reuseCount` of the cells, which are those of `poolType`, and makes them up to `dataCount`.
  void ReuseUIContent(Cells& cells, size_t reuseCount, size_t dataCount, TabType poolType);
  void ScrollToIndex(const Cells& cells, Strip& strip, int index, Callback onDone);

  std::map<TabType, std::unique_ptr<ListController>> controllers_;
  ListController* current_ = nullptr;
  Cells items_;
  Cells vehicleitems_;
  TabType itemsTab_ = TabType::Itempacks;  ///< The list that `items_` were last taken for.
  bool isInit_ = false;
  int lastIndex_ = -1;
};

}  // namespace ks::garage
