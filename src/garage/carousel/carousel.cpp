/*
 * Runs a row of item cards and the purchase of the one that is current. AddCard links each card's
 * OnSelected to SetCurrent, which tells the listeners of a new card, marks it and lets FillButton
 * match the buttons to its item. Both purchases end in the subclass's HandOver, after which the
 * card and the buttons are filled again, as ownership changes what they show.
 */
#include "garage/carousel/carousel.h"

#include "garage/optional_widgets.h"

namespace ks::garage {

void Carousel::OnWake() {
  OnClick(buttonLock, this, [this] { ScrollToCurrrent({}); });
  OnClick(buttonBuySoft, this, [this] { BuyWithCash(); });
  OnClick(buttonBuyAds, this, [this] { BuyWithVideo(); });
}

void Carousel::AddCard(ItemData& item) {
  Node& node = Instantiate(cardTemplate, {.parent = contentTransform});
  const Ref<ItemCard> card = node.Get<ItemCard>();
  if (!card) return;
  card->OnSelected.Add(this, &Carousel::OnItemSelected);
  uiList.push_back(card);
  card->Init(item);
  node.SetActive(true);
}

void Carousel::FillData() {
  for (const Ref<ItemCard>& card : uiList) card->Fill();
}

void Carousel::SetActive(bool active) {
  GetNode().SetActive(active);
  if (active) FillData();
}

void Carousel::CleanData() {
  // The list is emptied before the nodes go, so code that runs during destruction finds no cards
  // in uiList.
  for (const Ref<ItemCard>& card : std::exchange(uiList, {})) card->GetNode().Destroy();
}

void Carousel::SetCurrent(Ref<ItemCard> card) {
  if (card != current_) {
    if (current_) current_->SetSelected(false);
    current_ = card;
    if (card) OnCurrentChanged(*card);
    if (card) OnCardMadeCurrent(*card);
  }
  if (!current_) return;
  current_->SetSelected(true);
  FillButton();
}

void Carousel::FillButton() {
  if (!current_ || !current_->data) return;
  SetShown(buttonSelect, current_->data->isOwner);
  Offer(current_->data);
}

void Carousel::ScrollToIndex(int index, Callback onDone) {
  MeasurePitch();
  Hold();
  GlideTo(index, std::move(onDone));
}

void Carousel::OnLateUpdate() {
  for (const Ref<ItemCard>& card : uiList)
    FadeAtEdges(card->GetNode(), *card->canvasGroup, *card->contentTransform);
}

void Carousel::BuyWithCash() {
  if (!current_ || !current_->data || current_->data->isOwner) return;
  if (!CanAfford(current_->data->price)) return OnShortOfCash();
  TryPay(current_->data->price);
  HandOver(*current_->data);
  current_->Fill();
  FillButton();
}

void Carousel::BuyWithVideo() {
  if (!current_ || !current_->data) return;
  // The card is captured because the player may move to another one during the video, and the
  // credit belongs to the card it was started for. HandOver waits until CreditVideo gives true.
  WatchVideo(*this, current_->data->id, [this, card = current_] {
    if (!card) return;
    if (CreditVideo(*card->data)) HandOver(*card->data);
    card->Fill();
    FillButton();
  });
}

}  // namespace ks::garage
