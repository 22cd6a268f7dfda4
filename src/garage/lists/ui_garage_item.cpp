/*
 * Fills list cells with an item's picture, lock and badge, shows their selection by scale and an
 * optional extra node, and passes a tap on to whoever set OnSelected.
 */
#include "garage/lists/ui_garage_item.h"

#include "garage/optional_widgets.h"

namespace ks::garage {

void UIGarageItemBase::OnWake() {
  // The base sets contentTransform, which the next line uses.
  ItemTile::OnWake();
  contentTransform->SetLocalScale(Vec3(IsSelected() ? contentScaleOnSelected : contentScaleOnUnSelected));
  SetShown(contentOnSelected, IsSelected());
}

void UIGarageItemBase::Init(Ref<ItemData> item) {
  if (item && data) GetNode().SetName(data->name);
}

void UIGarageItemBase::Fill() {
  if (!data) return;
  // FillLock has to stand on the left: with isSuggestion false it would otherwise be skipped, and
  // the lock would go stale.
  SetShown(badge, FillLock() && isSuggestion);
  FillPicture();
  onFilled();
}

void UIGarageItemBase::Clean() { SetPicture(thumbnail, nullptr); }

void UIGarageItemBase::AnimateSelection(bool selected) {
  SetShown(contentOnSelected, selected);
  ScaleContent(selected, contentScaleOnSelected, contentScaleOnUnSelected);
}

void UIGarageItemBase::ReportSelection() {
  // The delegate is copied because its handler may lead to UpdateData, which assigns OnSelected
  // while the call is still running.
  if (const OnSelectedDelegate report = OnSelected) report(*this);
}

void UIGarageVehicleItem::FillPicture() {
  data::VehicleBase& bike = *data.As<data::VehicleBase>();
  SetPicture(thumbnail, bike.Thumbnail());
  SetLabel(rank, bike.Rank());
  const std::optional<Rgba> color = Rgba::Parse("#" + bike.rankColor);
  if (color && rankImage && background) rankImage->color = background->color = *color;
}

void UIGarageCharacterItem::FillPicture() {
  SetPicture(thumbnail, data.As<data::CharacterData>()->Thumbnail());
}

void UIGaragePaintItem::FillPicture() { SetPicture(thumbnail, data.As<data::ItemBase>()->Thumbnail()); }

}  // namespace ks::garage
