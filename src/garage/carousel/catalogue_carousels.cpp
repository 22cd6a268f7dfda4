// What the carousels of paints, wheels and bikes each do in their own way.
#include "data/hub/data_manager.h"
#include "foundation/state/game_state_manager.h"
#include "garage/carousel/carousel.h"
#include "garage/optional_widgets.h"

namespace ks::garage {

using data::DataManager;
using data::ItemDatas;
using data::PaintBase;
using data::VehicleBase;

void UIPaintListView::OnWake() {
  Carousel::OnWake();
  OnCurrentChanged.Add(this, [this](ItemCard& card) { OnPainChanged(card.data.As<PaintBase>()); });
  // The base FillData is named so that the cards are refreshed in place. The override would also
  // scroll to the paint in the bike's slot and take the selection away from one that is only being
  // previewed.
  ItemDatas<PaintBase>::OnChanged->Add(this, [this](Ref<PaintBase>) { Carousel::FillData(); });
}

void UIPaintListView::FillData() {
  Carousel::FillData();
  ScrollToCurrrent({});
}

void UIPaintListView::ScrollToCurrrent(Callback onDone) {
  const data::SpecialItem* slot = CurrentBike().Paint();
  const Ref<PaintBase> paint = DataManager::BodyColorDatas()->GetByname(slot ? slot->templateName : "");
  if (!paint) return;
  ScrollToIndex(paint->index, [self = Ref(this), index = paint->index, onDone] {
    // By the time this runs the carousel may be gone or the list shorter, and the index is used as
    // a position in uiList.
    if (!self || index >= std::ssize(self->uiList)) return;
    self->SetCurrent(self->uiList[index]);
    self->uiList[index]->SetAnimation(true);
    if (onDone) onDone();
  });
}

void UIPaintListView::OnPainChanged(Ref<PaintBase> item) {
  if (!item) return;
  if (item->isOwner) {
    if (data::SpecialItem* slot = CurrentBike().Paint()) slot->templateName = item->name;
    DataManager::Save();
  }
  DataManager::BodyColorDatas()->SetChanged(item);
}

void UIPaintListView::HandOver(ItemData& item) {
  // Granting comes first because OnPainChanged writes the slot and saves only for an owned paint.
  item.Grant();
  OnPainChanged(dynamic_cast<PaintBase&>(item));
}

void UIWheelListView::OnWake() {
  Carousel::OnWake();
  ItemDatas<data::WheelBase>::OnChanged->Add(this, [this](Ref<data::WheelBase>) { FillData(); });
}

void UIWheelListView::HandOver(ItemData& item) {
  item.Grant();
  DataManager::Save();
}

void UIVehicleListView::OnWake() {
  Carousel::OnWake();
  buttonSelect = buttonPlay;
  // Init waits for the scroll to the current bike; with no current bike the callback is not
  // called.
  OnClick(buttonPlay, this, [this] { ScrollToCurrrent([] { foundation::GameStateManager::Init(); }); });
}

void UIVehicleListView::OnEnable() {
  // Listening lasts only while the list is enabled, and OnDisable drops it, so enabling again does
  // not add a second listener. Passing false keeps a refresh from scrolling away from a bike under
  // preview.
  ItemDatas<VehicleBase>::OnChanged->Add(this, [this](Ref<VehicleBase>) { FillData(false); });
}

void UIVehicleListView::OnDisable() { ItemDatas<VehicleBase>::OnChanged->RemoveAll(this); }

void UIVehicleListView::FillData(bool scrollToCurrent) {
  Carousel::FillData();
  if (scrollToCurrent) ScrollToCurrrent({});
}

void UIVehicleListView::ScrollToCurrrent(Callback onDone) {
  const Ref<data::VehicleDatas> bikes = DataManager::VehicleDatas();
  if (bikes && bikes->Current()) ScrollToIndex(bikes->Current()->index, std::move(onDone));
}

void UIVehicleListView::ScrollToIndex(int index, Callback onDone) {
  Carousel::ScrollToIndex(index, [self = Ref(this), index, onDone] {
    if (!self) return;
    // Cards are matched by their item's index, not by position as in the paint list. onDone runs
    // even when no card matches.
    const auto match =
        std::ranges::find(self->uiList, index, [](const auto& card) { return card->data->index; });
    if (match != self->uiList.end()) {
      self->SetCurrent(*match);
      (*match)->SetAnimation(true);
    }
    if (onDone) onDone();
  });
}

void UIVehicleListView::OnCardMadeCurrent(ItemCard& card) {
  const Ref<VehicleBase> bike = card.data.As<VehicleBase>();
  // An owned bike becomes the current one and is saved before the change is announced; any other
  // is only announced, as a preview.
  if (bike->isOwner) {
    DataManager::VehicleDatas()->SetCurrent(bike);
    DataManager::Save();
  }
  DataManager::VehicleDatas()->SetChanged(bike);
}

}  // namespace ks::garage
