#pragma once

#include "garage/carousel/cards.h"
#include "garage/strip.h"

namespace ks::garage {

/// A row of cards, one for each item of a catalogue, over the buttons that buy the current one.
class Carousel : public Component, public BuyButtons, public Strip, public EdgeEffect {
 public:
  TemplateRef cardTemplate;
  Ref<Node> contentTransform;  ///< Where the cards go.
  Ref<Button> buttonSelect;    ///< Shown for an owned item.
  std::vector<Ref<ItemCard>> uiList;
  Signal<ItemCard&> OnCurrentChanged;

  virtual void FillData();
  void SetActive(bool active);
  void CleanData();
  void FillButton();

  Ref<ItemCard> Current() const { return current_; }
  void SetCurrent(Ref<ItemCard> card);
  void OnItemSelected(ItemCard& card) { SetCurrent(card); }
  virtual void ScrollToIndex(int index, Callback onDone);
  virtual void ScrollToCurrrent(Callback /*onDone*/) {}

 protected:
  void OnWake() override;
  void AddCard(ItemData& item);
  /// Gives the player an item that has been paid for, and saves.
  virtual void HandOver(ItemData& item) = 0;
  virtual void OnCardMadeCurrent(ItemCard&) {}
  virtual void OnShortOfCash() { ShowNotEnoughNotice(); }

 private:
  void OnLateUpdate() override;
  void BuyWithCash();
  void BuyWithVideo();

  Ref<ItemCard> current_;
};

template <class T, class U>
class UIItemBaseListView : public Carousel {
 public:
  /// Adds a card for each item, unless that list is the one on show. Earlier cards stay until CleanData.
  void InitData(std::vector<U>* list) {
    if (!list || (list == list_ && !uiList.empty())) return;
    list_ = list;
    for (U& item : *list) AddCard(item);
  }

 private:
  const std::vector<U>* list_ = nullptr;
};

class UIPaintListView : public UIItemBaseListView<UISelectPaint, data::PaintBase> {
 public:
  void FillData() override;
  void ScrollToCurrrent(Callback onDone) override;
  /// Previews the paint, and if it is owned puts it on the current bike for good.
  void OnPainChanged(Ref<data::PaintBase> item);

 private:
  void OnWake() override;
  void HandOver(ItemData& item) override;
};

class UIWheelListView : public UIItemBaseListView<UISelectWheel, data::WheelBase> {
  void OnWake() override;
  void HandOver(ItemData& item) override;
  void OnShortOfCash() override {}
};

class UIVehicleListView : public UIItemBaseListView<UISelectVehicle, data::VehicleBase> {
 public:
  Ref<Button> buttonPlay;  ///< Takes the place of `buttonSelect`.

  void FillData() override { FillData(true); }
  void FillData(bool scrollToCurrent);
  void ScrollToIndex(int index, Callback onDone) override;
  void ScrollToCurrrent(Callback onDone) override;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void HandOver(ItemData& item) override { HandOverBike(dynamic_cast<data::VehicleBase&>(item)); }
  void OnCardMadeCurrent(ItemCard& card) override;
};

}  // namespace ks::garage
