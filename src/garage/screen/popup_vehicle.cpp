/*
 * Fills a bike panel whenever the catalogue reports a change, and shows or hides a second popup
 * through static calls that do nothing until its instance has woken.
 */
#include "garage/screen/popup_vehicle.h"

#include "data/hub/data_manager.h"
#include "foundation/state/game_state_manager.h"
#include "garage/optional_widgets.h"
#include "garage/stages/popup_stage_level.h"

namespace ks::garage {

void PopupVehicle::OnWake() {
  instance = this;
  if (!anim) anim = GetNode().Get<foundation::UIAnim>();
  data::ItemDatas<data::VehicleBase>::OnChanged->Add(this, &PopupVehicle::UpdateInfo);
  OnClick(playButton, this, [this] {
    // The next screen opens only after the panel has hidden: the stage list in that flow mode,
    // otherwise the game itself.
    anim->Hide([] {
      if (data::DataManager::GameConfig()->gameFlowMode == data::GameFlowMode::StageList)
        return PopupStageLevel::Show();
      foundation::GameStateManager::Init();
    });
  });
}

void PopupVehicle::UpdateInfo(Ref<data::VehicleBase> bike) {
  if (!bike) return;
  FillHeader(*bike, bike->star);
  // Bounded by both counts, so a bike with more levels than there are markers does not run past
  // the vector.
  for (int i = 0; i < std::min(static_cast<int>(std::ssize(upgradeSteps)), bike->TotalMaxUpgradeLevel()); ++i)
    SetShown(upgradeSteps[i], true);
  // Counted from one: 3 upgrades out of 15 read "STAGE 04/16".
  SetLabel(currentDescriptionLabel,
           fmt::format("STAGE {:02}/{:02}", bike->TotalUpgradeLevel() + 1, bike->TotalMaxUpgradeLevel() + 1));
}

void PopupVehicleCustomization::OnWake() {
  instance = this;
  anim_ = GetNode().Get<foundation::UIAnim>();
}

void PopupVehicleCustomization::ShowClick() {
  if (instance) instance->anim_->Show();
}

void PopupVehicleCustomization::HideClick() {
  if (instance) instance->anim_->Hide();
}

}  // namespace ks::garage
