/*
 * Animates a progress bar with its counters, and drives it from the player's level data. Loading,
 * or a new value through SetProcess, leads to OnPlayerDataChanged, which fills the bar and hands
 * over a callback; when the bar is full and a level is due, the callback raises the level and
 * starts the next fill.
 */
#include "garage/screen/ui_player_level.h"

#include "data/hub/data_manager.h"
#include "foundation/helpers/transform_extend.h"
#include "foundation/ui/text_extension.h"
#include "garage/optional_widgets.h"

namespace ks::garage {

using data::DataManager;

// FillData writes a counter only when its number changes, so the starting values have to be
// written here. A player at level 1 would otherwise get no level label.
void UIProcess::OnWake() {
  SetLabel(curentProcessLabel, ToText(curentProcess));
  SetLabel(processCompleteLabel, ToText(processComplete));
  SetLabel(currentLevelLabel, ToText(currentLevel));
}

void UIProcess::Init(std::string_view name, std::string_view descipton) {
  SetLabel(nameLabel, name);
  SetLabel(desciptionLabel, descipton);
}

void UIProcess::FillData(float process, float complete, int level, Callback onComplete) {
  using foundation::TextExtension;
  constexpr float kBarRestingHeight = 1.2f;
  Node& bar = processTransform->GetNode();
  // Earlier tweens end first, or two would pull at the same bar.
  Tween::CancelTarget(bar, CancelMode::CompleteSilently);
  Tween::CancelTarget(processTransform, CancelMode::CompleteSilently);

  // 50 points of 200 give 0.25, which serves as both the target scale and the seconds taken. A
  // total of zero gives an empty bar instead of a division by zero.
  const float share = complete > 0.f ? Clamp01(process / complete) : 0.f;
  UiTween::AnchoredPosition(processTransform, {processTransform->AnchoredPosition().x, kBarRestingHeight},
                            share);
  foundation::TransformExtend::DOLocalScaleX(bar, share, share, std::move(onComplete), Ease::InCubic);

  // The exchange stores the new number and passes the old one on as the start of the count.
  if (process != curentProcess)
    TextExtension::DONumber(curentProcessLabel, std::exchange(curentProcess, process), process);
  if (complete != processComplete)
    TextExtension::DONumber(processCompleteLabel, std::exchange(processComplete, complete), complete);
  if (std::exchange(currentLevel, level) != level)
    TextExtension::DONumber(currentLevelLabel, static_cast<float>(level), static_cast<float>(level));
}

void UIPlayerLevel::OnWake() {
  UIProcess::OnWake();
  instance = this;
  DataManager::OnLoaded->Add(this, &UIPlayerLevel::OnDataManagerLoaded);
  // Covers data that was loaded before this woke; without any, the call does nothing.
  OnDataManagerLoaded();
}

float UIPlayerLevel::Process() {
  return DataManager::UserData() ? DataManager::UserData()->levelData.process : 0.f;
}

void UIPlayerLevel::SetProcess(float process) {
  if (!DataManager::UserData() || process == Process()) return;
  DataManager::UserData()->levelData.process = process;
  if (instance) instance->OnDataManagerLoaded();
}

void UIPlayerLevel::OnDataManagerLoaded() {
  if (DataManager::UserData()) OnPlayerDataChanged(DataManager::UserData()->levelData);
}

void UIPlayerLevel::OnPlayerDataChanged(data::LevelData& data) {
  FillData(data.process, data.ProcessComplete(), data.Level(), [self = Ref(this)] {
    const Ref<data::UserData> user = DataManager::UserData();
    // Checked again at the end of the animation, when the widget or the user data may be gone. The
    // chain of fills stops once no level-up is due.
    if (!self || !user || !user->levelData.IsLevelUp()) return;
    user->levelData.LevelUp();
    self->OnPlayerDataChanged(user->levelData);
  });
}

}  // namespace ks::garage
