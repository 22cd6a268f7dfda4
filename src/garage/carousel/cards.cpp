/*
 * Fills item cards with names, prices and pictures and animates their selection. Init only stores
 * the item and names the node; Fill writes the widgets, and derived cards call ItemCard::Fill
 * before adding their own.
 */
#include "garage/carousel/cards.h"

#include "data/hub/data_manager.h"
#include "garage/optional_widgets.h"

namespace ks::garage {

void ItemCard::OnWake() {
  ItemTile::OnWake();
  contentTransform->SetLocalScale(Vec3(contentScaleOnUnSelect));
  SetShown(checkmark, false);
}

void ItemCard::Init(Ref<ItemData> item) {
  if (!item) return;
  data = item;
  GetNode().SetName(item->name);
}

void ItemCard::Fill() {
  if (!data) return;
  if (FillLock()) SetShown(badge, isSuggestion);
  SetShown(priceGroup, !data->isOwner);
  if (!data->isOwner) FillPrice();
  SetLabel(nameLabel, ToUpper(data->name));
}

void ItemCard::FillPrice() {
  // An item above the player's level shows that level instead of a price: at level 3 an
  // unlockPrice of 5 reads "05", and from level 5 on the real price appears.
  if (data::DataManager::UserData()->levelData.Level() < data->unlockPrice) {
    SetPicture(priceIcon, level);
    SetLabel(priceLabel, FormatNumber(data->unlockPrice, "00"));
  } else {
    // Any currency other than Soft or Hard gets the ad picture.
    SetPicture(priceIcon, data->currencyType == CurrencyType::Soft   ? soft
                          : data->currencyType == CurrencyType::Hard ? hard
                                                                     : ad);
    SetLabel(priceLabel, ToText(data->price));
  }
}

void ItemCard::AnimateSelection(bool selected) {
  ScaleContent(selected, contentScaleOnSelect, contentScaleOnUnSelect);
  if (!checkmark) return;
  // Ends the previous fade before the mark is shown. The end of a fade-out hides the mark, which
  // would undo a new selection if it came later.
  Tween::CancelTarget(checkmark, CancelMode::Complete);
  if (selected) {
    SetShown(checkmark, true);
    checkmark->SetAlpha(0.f);
  }
  UiTween::Fade(Ref<Graphic>(checkmark), selected ? 1.f : 0.f, 0.25f)
      .OnComplete([mark = checkmark, selected] { SetShown(mark, selected); });
}

template <class T>
void UISelectLook<T>::ShowPicture(bool shown) {
  // A disabled card is given no picture, so it stops holding the sprite; enabling it asks the item
  // for the thumbnail again.
  if (this->Item()) SetPicture(this->thumbnail, shown ? this->Item()->Thumbnail() : nullptr);
}

// ShowPicture is defined in this source file, so a look for another item type needs its own line
// here to link.
template class UISelectLook<data::PaintBase>;
template class UISelectLook<data::WheelBase>;

void UISelectVehicle::Fill() {
  if (!Item()) return;
  // Comes first because it writes the item's plain name into nameLabel, which the bike's name
  // replaces below.
  ItemCard::Fill();
  data::VehicleBase& bike = *Item();
  SetPicture(thumbnail, bike.Thumbnail());
  // One star takes stars[0]. A count of 0 or beyond the list leaves the picture as it was.
  if (bike.star >= 1 && bike.star <= std::ssize(stars)) SetPicture(star, stars[bike.star - 1]);
  SetLabel(rank, bike.Rank());
  SetLabel(textType, bike.detail.brandName);
  SetLabel(nameLabel, ToUpper(bike.detail.bikeName));
}

}  // namespace ks::garage
