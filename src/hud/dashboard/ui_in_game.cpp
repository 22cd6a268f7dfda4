/*
 * Connects the run's signals to three widgets and fills in the level's texts. `UIInGame::OnWake`
 * makes the subscriptions, after which progress, rank and speed reach the widgets without passing
 * through it. Rank and speed are remembered, so that a repeated value costs no new text. The
 * level's texts are read again at each enabling.
 */
#include "hud/dashboard/ui_in_game.h"

#include "data/hub/data_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_tween.h"
#include "foundation/state/game_state_manager.h"
#include "hud/run_seam.h"
#include "hud/set_shown.h"

namespace ks::hud {

using data::DataManager;
using foundation::GameState;

// Stores the value as well, unlike the animated form, so `Process` reports only what was set here.
void UILevelProcess::SetProcess(float value) { slider->SetValue(process_ = value); }

void UILevelProcess::SetProcess(float value, float timeAnimation) {
  // Completes the earlier tween first, so that two of them do not pull the slider at once.
  Tween::CancelTarget(slider, CancelMode::Complete);
  UiTween::Value(slider, value, timeAnimation);
}

void UISpeedInfo::SetSpeed(float value) {
  // A new `speedMax` alone redraws nothing; the fill follows at the next change of speed.
  if (std::exchange(speed_, value) == value) return;
  speedImage->fillAmount = speedMax > 0.f ? value / speedMax : 0.f;
  speedValue->SetText(FormatNumber(value, "#0"));
}

void UIRankInfo::SetRank(int value) {
  if (std::exchange(rank_, value) != value) rankValue->SetText(RankToString(value, false));
}

std::string UIRankInfo::RankToString(int value, bool toUpper) {
  if (value >= 999) return "!?";
  const std::string text = ToText(value) + (value == 1 ? "st" : value == 2 ? "nd" : value == 3 ? "rd" : "th");
  return toUpper ? ToUpper(text) : text;
}

void UIInGame::OnWake() {
  if (hideUiToggle) hideUiToggle->onValueChanged.Add(this, &UIInGame::ShowHideUI);
  // Each widget owns its subscription, which so ends with it.
  if (const Ref<UILevelProcess> process = levelProcess) {
    RunSeam::OnProcessChanged->Add(process, [process](float value) { process->SetProcess(value); });
    foundation::GameStateManager::OnGameStateChanged->Add(process,
                                                          [process](GameState current, auto, const auto&) {
                                                            // A fresh run starts from an empty bar, whatever the
                                                            // last one reached.
                                                            if (current == GameState::Init)
                                                              process->SetProcess(0.f);
                                                          });
  }
  if (rankInfo) RunSeam::OnRankChanged->Add(rankInfo.Get(), &UIRankInfo::SetRank);
  if (const Ref<UISpeedInfo> speed = speedInfo) {
    RunSeam::OnSpeedChanged->Add(speed.Get(), &UISpeedInfo::SetSpeed);
    RunSeam::OnSpeedMaxChanged->Add(speed, [speed](float value) { speed->speedMax = value; });
  }
}

void UIInGame::OnEnable() {
  const Ref<data::UserData> user = DataManager::UserData();
  const Ref<data::StageDatas> stages = DataManager::StageDatas();
  // Both sets of data are needed; with either missing the texts keep what they had.
  const Ref<data::StageLevel> level = user && stages ? stages->CurrentLevel() : nullptr;
  if (!level) return;
  const bool isListed = DataManager::GameConfig()->gameFlowMode == data::GameFlowMode::StageList;
  // Outside the stage list the number comes from the wins: 4 wins give level 5.
  if (levelName)
    levelName->SetText(isListed ? level->description : "LEVEL " + FormatNumber(user->totalWin + 1, "#000"));
  if (levelDescription) levelDescription->SetText(level->description);
}

void UIInGame::ShowHideUI(bool isHide) {
  // The toggle means hide, hence the inversion.
  for (const Ref<Node>& node : hideGOs) SetShown(node, !isHide);
}

}  // namespace ks::hud
