/*
 * Shows one catalogue at a time as a row of pooled cells, with toggles for the tabs. Init has to
 * run first, as it creates the pools that ActiveList draws on. ActiveList picks the tab's
 * controller, resizes the row when needed, deals out the records and scrolls to the equipped item.
 * Taps come back through OnItemSelected to SetCurrentItem, which moves the selection and emits
 * currentItemChanged. The toggles do not open a list themselves but set the garage's state. Bikes
 * have a row and strip of their own, while the other tabs share one.
 */
#include "garage/lists/ui_list_view_controller.h"

#include "garage/garage_state_manager.h"
#include "garage/optional_widgets.h"

namespace ks::garage {
namespace {

constexpr int kPoolCapacity = 4;
constexpr int kPoolMaxSize = 10'000;

/// The bike's tabs, in the order of their toggles.
constexpr std::pair<TabType, GarageState> kBikeTabs[] = {
    {TabType::BodyColor, GarageState::CustomBodyColor},
    {TabType::BodyDecal, GarageState::CustomBodyDecal},
    {TabType::LazangColor, GarageState::CustomLazangColor},
    {TabType::TireTexture, GarageState::CustomTireTexture},
    {TabType::UnderglowColor, GarageState::CustomUnderglowColor},
    {TabType::SmokeColor, GarageState::CustomSmokeColor}};

bool IsBikeTab(int index) { return index >= 0 && index < std::ssize(kBikeTabs); }

// Tabs of the same kind draw on one pool, so a switch from BodyColor to SmokeColor, say, can keep
// its cells.
TabType PoolKindOf(TabType tab) {
  switch (tab) {
    case TabType::CharacterFriend: return TabType::Character;
    case TabType::LazangColor:
    case TabType::SmokeColor:
    case TabType::UnderglowColor: return TabType::BodyColor;
    case TabType::TireTexture: return TabType::BodyDecal;
    default: return tab;
  }
}

void ShowTabs(const std::vector<Ref<Toggle>>& toggles, const std::function<bool(int)>& isShown) {
  for (int i = 0; i < std::ssize(toggles); ++i) SetShown(toggles[i], isShown(i));
}

bool Never(int) { return false; }

}  // namespace

void UIListViewController::Init() {
  // A second call would rebuild the pools and add the toggle listeners twice.
  if (std::exchange(isInit_, true)) return;
  CreatePools();
  WireTabs();
}

void UIListViewController::CreatePools() {
  for (ListViewItemData& kind : cellKinds) {
    const Placement placement{
        .parent = (kind.tabType == TabType::Vehicle ? vehicleStrip : sharedStrip).contentView,
        .active = false};
    // Cells are created inactive under the strip they belong to. ItemTile::SetActive also
    // unselects, so a cell does not carry a selection through the pool.
    kind.pool.emplace(Pool<UIGarageItemBase>::Hooks{
                          .create = [source = kind.cellTemplate, placement]() -> UIGarageItemBase& {
                            return *Instantiate(source, placement).Get<UIGarageItemBase>();
                          },
                          .take = [](UIGarageItemBase& cell) { cell.SetActive(true); },
                          .give = [](UIGarageItemBase& cell) { cell.SetActive(false); },
                          .discard = [](UIGarageItemBase& cell) { cell.GetNode().Destroy(); }},
                      kPoolCapacity, kPoolMaxSize);
  }
}

void UIListViewController::WireTabs() {
  const auto wire = [this](const std::vector<Ref<Toggle>>& toggles, void (*open)(int)) {
    for (int i = 0; i < std::ssize(toggles); ++i) {
      toggles[i]->onValueChanged.Add(this, [toggle = toggles[i], open, i](bool isOn) {
        SetShown(toggle->checkmark, isOn);
        if (isOn) open(i);
      });
    }
  };
  wire(bikeToggles, SwitchBikeData);
  // Switched off before the listeners are attached, so this reset does not run the handler above.
  for (const Ref<Toggle>& toggle : characterToggles) toggle->SetOn(false);
  wire(characterToggles, SwitchCharacterData);
}

Pool<UIGarageItemBase>& UIListViewController::PoolOf(TabType tab) {
  const auto kind = std::ranges::find(cellKinds, PoolKindOf(tab), &ListViewItemData::tabType);
  KS_ASSERT(kind != cellKinds.end());
  std::optional<Pool<UIGarageItemBase>>& pool = kind->pool;
  KS_ASSERT(pool.has_value());
  return *pool;
}

void UIListViewController::ActiveList(TabType tab, Ref<ItemData> currentItem) {
  std::unique_ptr<ListController>& controller = controllers_[tab];
  const bool isNew = !controller;
  if (isNew) controller = ListController::For(tab);
  controller->Open(currentItem);
  const ListController* previous = std::exchange(current_, controller.get());
  const bool isBikes = tab == TabType::Vehicle;

  // The bike row is built once and then kept. The shared row is rebuilt whenever another tab was
  // shown before, bikes included, but not on a Refresh.
  if (isBikes ? isNew : previous != current_) {
    const std::vector<Ref<ItemData>> records = Shelf::Of(tab).Items();
    current_->ClearData();
    for (const Ref<ItemData>& record : records) current_->AddData(*record);
    const bool reuse = previous && PoolKindOf(previous->tabType) == PoolKindOf(tab);
    // itemsTab_ records whose cells fill the shared row, because the previous tab may have been
    // the bikes. From 10 paints to 6 smoke colours, 6 cells stay and 4 are released; from 10
    // paints to decals, all 10 go back to the paint pool and the decal pool supplies the new row.
    ReuseUIContent(isBikes ? vehicleitems_ : items_, reuse ? records.size() : 0, records.size(),
                   isBikes ? tab : std::exchange(itemsTab_, tab));
  }
  // A pack may have left its own bike in the showroom; with no selection, the equipped one is announced anew.
  current_->ForgetCurrentItem();
  // Filling unselects the cells and gives them the items whose indexes ScrollToCurrrent searches,
  // so it has to come first.
  current_->UpdateData(isBikes ? vehicleitems_ : items_,
                       [this](UIGarageItemBase& cell) { OnItemSelected(cell); });
  ScrollToCurrrent();
  if (!CurrentItem()) currentItemChanged(nullptr, tab);
}

void UIListViewController::Refresh() {
  if (current_) ActiveList(current_->tabType);
}

void UIListViewController::ReuseUIContent(Cells& cells, size_t reuseCount, size_t dataCount,
                                          TabType poolType) {
  for (; cells.size() > reuseCount; cells.pop_back()) PoolOf(poolType).Release(*cells.back());
  while (cells.size() < dataCount) cells.emplace_back(PoolOf(current_->tabType).Get());
}

void UIListViewController::ScrollToCurrrent(Callback onDone) {
  const int index = current_ ? current_->GetCurrentIndex() : -1;
  if (index >= 0) {
    const bool isBikes = current_->tabType == TabType::Vehicle;
    ScrollToIndex(isBikes ? vehicleitems_ : items_, isBikes ? vehicleStrip : sharedStrip, index,
                  std::move(onDone));
  } else if (onDone) {
    // With nothing equipped there is no glide, but the caller still gets its callback.
    onDone();
  }
}

void UIListViewController::ScrollToIndex(const Cells& cells, Strip& strip, int index, Callback onDone) {
  strip.MeasurePitch();
  strip.Hold();
  const auto match = std::ranges::find(cells, index, [](const auto& cell) { return cell->data->index; });
  SetCurrentItem(match == cells.end() ? nullptr : *match);
  if (CurrentItem()) CurrentItem()->SetAnimation(true);
  strip.GlideTo(index, std::move(onDone));
}

void UIListViewController::OnItemSelected(UIGarageItemBase& cell) {
  // The row of the list before can still be tapped while it leaves the screen.
  if (!Shelf::Of(current_->tabType).Holds(*cell.data)) return cell.SetSelected(false);
  SetCurrentItem(cell);
}

void UIListViewController::SetCurrentItem(Ref<UIGarageItemBase> cell) {
  if (!current_) return;
  // The old cell is unselected while the controller still knows it. If the controller ignores the
  // new one, as the bike list does with null, CurrentItem gives the old cell again and it is
  // marked once more.
  if (CurrentItem()) CurrentItem()->SetSelected(false);
  current_->SetCurrentItem(cell);
  if (const Ref<UIGarageItemBase> selected = CurrentItem()) {
    selected->SetSelected(true);
    currentItemChanged(selected->data, current_->tabType);
  }
}

void UIListViewController::SetOwner(ItemData& item, TabType tab) {
  // The item is granted before the hand-over, since a pack's contents are given only if the pack
  // is owned. The lookup below throws for a tab that was never opened.
  item.Grant();
  controllers_.at(tab)->HandOver(item);
  CompletePurchase();
  RefillCurrentItem();
}

void UIListViewController::RefillCurrentItem() {
  const Ref<UIGarageItemBase> cell = CurrentItem();
  if (!cell) return;
  // Filling a cell unselects it, and the list would go on with a selection that shows nowhere.
  cell->Fill();
  cell->SetSelected(true);
}

void UIListViewController::SetCustomVehicle(const TabShowable& tabShowable) {
  ShowTabs(bikeToggles, [&](int index) { return CheckCustomVehicle(index, tabShowable); });
  bikeToggles.at(0)->SetOn(true);
  ShowTabs(characterToggles, Never);
}

void UIListViewController::SetCustomBiker(const TabShowable& tabShowable) {
  ShowTabs(bikeToggles, Never);
  ShowTabs(characterToggles, [&](int index) { return CheckCustomBiker(index, tabShowable); });
  characterToggles.at(0)->SetOn(true);
}

void UIListViewController::SetCustomItemPacks(const TabShowable&) {
  ShowTabs(bikeToggles, Never);
  ShowTabs(characterToggles, Never);
}

bool UIListViewController::CheckCustomVehicle(int index, const TabShowable& tabShowable) {
  // Toggles beyond the table are shown regardless; for the rest the map needs an entry, as the
  // lookup throws on a missing key.
  return !IsBikeTab(index) || tabShowable.at(kBikeTabs[index].first);
}

bool UIListViewController::CheckCustomBiker(int index, const TabShowable& tabShowable) {
  // The first tab is shown whatever the bike, the friend's depends on the map, and toggles past
  // the second stay hidden.
  return index == 0 || (index == 1 && tabShowable.at(TabType::CharacterFriend));
}

void UIListViewController::SwitchBikeData(int index) {
  if (IsBikeTab(index)) GarageStateManager::SetState(kBikeTabs[index].second);
}

void UIListViewController::SwitchCharacterData(int index) {
  GarageStateManager::SetState(index == 1 ? GarageState::CustomFriendCharacter
                                          : GarageState::CustomCharacter);
}

void UIListViewController::SetTabIndex(int index) {
  for (int i = 0; i < std::ssize(bikeToggles); ++i) bikeToggles[i]->SetOn(i == index);
  // While lastIndex_ is -1 the tab's state is entered directly; once an index is stored, that is
  // left to the toggles' listeners.
  if (lastIndex_ == -1) SwitchBikeData(lastIndex_ = index);
}

void UIListViewController::Dispose() {
  for (const Cells* cells : {&vehicleitems_, &items_}) {
    // Cleaning a cell only drops its picture; the cells stay in their rows.
    for (const Ref<UIGarageItemBase>& cell : *cells) {
      if (cell) cell->Clean();
    }
  }
}

}  // namespace ks::garage
