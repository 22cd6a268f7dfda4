/*
 * Makes one cell for each stage level, shows those that match the chosen tab, and slides the row
 * to the current level. The static Show and Hide reach the popup through `instance`, which OnWake
 * sets; while it is null they do nothing. Cells are made as the popup starts to open and filled
 * again once it is open. The filter is kept in the preferences and not in a field, so the tabs and
 * FillData meet only through SetGameMode and GameMode.
 */
#include "garage/stages/popup_stage_level.h"

#include "data/hub/data_manager.h"
#include "engine/storage/preferences.h"
#include "foundation/helpers/transform_extend.h"
#include "foundation/state/game_state_manager.h"
#include "garage/optional_widgets.h"

namespace ks::garage {
namespace {

using data::DataManager;
using Mode = foundation::GameMode;

constexpr std::string_view kFilterKey = "gameMode";

}  // namespace

PopupStageLevel::Tabs PopupStageLevel::ListTabs() const {
  return {{{timeToggle, Mode::Time},
           {trialToggle, Mode::Trial},
           {destroyToggle, Mode::Destroy},
           {jumpToggle, Mode::JumpDistance},
           {pvpToggle, Mode::Racing},
           {allToggle, Mode::All}}};
}

void PopupStageLevel::OnWake() {
  using foundation::GameState;
  instance = this;
  if (!anim) anim = GetNode().Get<foundation::UIAnim>();
  for (const auto& [tab, mode] : ListTabs()) {
    if (!tab) continue;
    // A tab that goes off is ignored, so a switch from one tab to another saves and refills once,
    // for the tab that came on.
    tab->onValueChanged.Add(this, [this, filter = mode](bool isOn) {
      if (!isOn) return;
      SetGameMode(filter);
      FillData();
    });
  }
  MeasurePitch();
  foundation::GameStateManager::OnGameStateChanged->Add(
      this, [this](GameState current, GameState, const foundation::Payload&) {
        if (current == GameState::Init) anim->Hide();
      });
}

void PopupStageLevel::OnEnable() {
  const Tabs tabs = ListTabs();
  const auto match = std::ranges::find(tabs, GameMode(), &Tabs::value_type::second);
  if (match != tabs.end() && match->first) match->first->SetOn(true);
}

void PopupStageLevel::Show(Callback onShowStart, Callback onShowCompelte) {
  if (!instance) return;
  // The caller's callback runs before the popup's own step. The closure keeps its own reference to
  // the popup, so it does not read `instance` again when it runs.
  const auto thenRun = [](Callback first, void (PopupStageLevel::*step)()) {
    return [first = std::move(first), popup = *instance, step] {
      if (first) first();
      ((*popup).*step)();
    };
  };
  instance->anim->Show(thenRun(std::move(onShowStart), &PopupStageLevel::InitData),
                       thenRun(std::move(onShowCompelte), &PopupStageLevel::FillData));
}

void PopupStageLevel::Hide(Callback onHide) {
  if (instance) instance->anim->Hide(std::move(onHide));
}

Mode PopupStageLevel::GameMode() {
  SetShown(toggleGroup, showTab);
  return showTab ? static_cast<Mode>(Preferences::GetInt(kFilterKey, static_cast<int>(Mode::Racing)))
                 : Mode::All;
}

void PopupStageLevel::SetGameMode(Mode mode) {
  Preferences::SetInt(kFilterKey, static_cast<int>(mode));
  Preferences::Save();
}

void PopupStageLevel::InitData() {
  // The cells outlive a Hide, so opening the popup again adds no second set.
  if (!uiList.empty()) return;
  for (data::Stage& stage : DataManager::StageDatas()->list) {
    for (data::StageLevel& level : stage.levels) {
      uiList.push_back(Instantiate(uiSelectLevel, {.parent = initTransform}).Get<UISelectStageLevel>());
      uiList.back()->InitData(level);
    }
  }
}

void PopupStageLevel::FillData() {
  const Mode filter = GameMode();
  for (const Ref<UISelectStageLevel>& cell : uiList) {
    const bool listed = filter == Mode::All || cell->Mode() == filter;
    cell->SetActive(listed);
    if (listed) cell->FillData(true);
  }

  const Ref<data::StageLevel> level =
      DataManager::StageDatas() ? DataManager::StageDatas()->CurrentLevel() : nullptr;
  if (!level) return;
  // The row is put far to one side and sweeps in: with a pitch of 200 and index 4 it starts at x =
  // 4000 and glides to -800 in 0.8 seconds. Hold comes first, or a glide still running would go on
  // moving the content.
  Hold();
  foundation::TransformExtend::SetLocalX(*contentView,
                                         gridItemWidth * static_cast<float>(level->index) * 5.f);
  GlideTo(level->index, {}, 0.125f);
}

void PopupStageLevel::OnLateUpdate() {
  for (const Ref<UISelectStageLevel>& cell : uiList)
    FadeAtEdges(cell->GetNode(), *cell->canvasGroup, *cell->contentTransform);
}

}  // namespace ks::garage
