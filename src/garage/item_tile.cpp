/*
 * Gives a tile its lock, its selection and its reaction to a tap. A tap runs OnSelect, which may
 * turn away a locked item, and otherwise marks the tile and then reports to the subclass.
 * SetSelected drives the look through SetAnimation, and only when the state really changes.
 */
#include "garage/item_tile.h"

#include "device/audio/sound_manager.h"
#include "foundation/helpers/transform_extend.h"
#include "garage/optional_widgets.h"
#include "widgets/ui_toast.h"

namespace ks::garage {

void ItemTile::OnWake() {
  Node& node = GetNode();
  if (!button) button = node.GetInChildren<Button>();
  ReplaceClick(button, this, [this] { OnSelect(); });
  contentTransform = node.ChildCount() > 0 && node.Child(0).Get<UiRect>() ? node.Child(0) : node;
}

bool ItemTile::FillLock() {
  SetSelected(false);
  if (data->isOwner) data->isUnlocked = true;
  if (thumbnail) thumbnail->color = data->isUnlocked ? kWhite : lockColor;
  SetShown(lockMark, !data->isUnlocked);
  // An ad item counts as within reach, a soft-currency one only if its price can be paid, and an
  // owned item or one of another currency does not.
  return !data->isOwner && (data->currencyType == CurrencyType::Ad ||
                            (data->currencyType == CurrencyType::Soft && CanAfford(data->price)));
}

void ItemTile::SetSelected(bool selected) {
  if (std::exchange(isSelected_, selected) == selected) return;
  if (data) data->isSelected = selected;
  SetAnimation(selected);
}

void ItemTile::SetAnimation(bool selected) {
  if (animator) return animator->SetBool("IsSelected", selected);
  if (selected) {
    isSuggestion = false;
    SetShown(badge, false);
  }
  AnimateSelection(selected);
}

void ItemTile::ScaleContent(bool selected, float selectedScale, float unselectedScale) {
  if (!contentTransform) return;
  // The running tween is completed first, so two scalings do not compete for the same node.
  Tween::CancelTarget(contentTransform, CancelMode::Complete);
  foundation::TransformExtend::DOLocalScale(*contentTransform, selected ? selectedScale : unselectedScale,
                                            selected ? 0.25f : 0.125f, {}, Ease::InCubic);
}

void ItemTile::SetActive(bool active) {
  SetSelected(false);
  GetNode().SetActive(active);
}

void ItemTile::OnSelect() {
  if (!data) return;
  if (onlyUnlockedCanSelect && !data->isUnlocked && !data->isOwner) {
    return widgets::UIToast::ShowNotice("Upgrade MAX or WIN in race to unlock!");
  }
  if (data->count < 0) {
    data->count = 0;
    // Fill comes before the selection because a Fill that calls FillLock unselects the tile.
    Fill();
  }
  SetSelected(true);
  if (!soundFxOnSelect.empty()) device::SoundManager::Play(soundFxOnSelect);
  ReportSelection();
}

}  // namespace ks::garage
