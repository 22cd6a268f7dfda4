/*
 * Shows one level and handles the taps on it. FillData settles the lock, then draws the picture,
 * rank, record and mode, and fires `onFilled` last; without a record it does nothing. A tap on an
 * open level makes it current before the game state moves on, and a tap on a locked one only shows
 * a notice. A watched video sets a trial time and then takes the same path as a tap.
 */
#include "garage/stages/ui_select_stage_level.h"

#include "data/hub/data_manager.h"
#include "foundation/state/game_state_manager.h"
#include "garage/optional_widgets.h"
#include "garage/shop.h"
#include "garage/stages/popup_stage_level.h"
#include "widgets/ui_toast.h"

namespace ks::garage {
namespace {

using data::DataManager;
using data::StageLevel;
using widgets::UIToast;

constexpr double kTrialSeconds = 24 * 3600;

std::string BestRecordText(const StageLevel& level) {
  if (level.bestRecord <= 0.f) return "LET'S CREATE NEW RECORD!";
  if (level.mode == GameMode::Time || level.mode == GameMode::Trial) {
    // Rounding to whole milliseconds before the split lets a carry reach the minutes: 83.456 gives
    // 01:23:456, and 59.9996 gives 01:00:000.
    const int milliseconds = RoundToInt(level.bestRecord * 1000.f);
    return fmt::format("BEST TIME: {:02}:{:02}:{:03}", milliseconds / 60'000 % 60, milliseconds / 1000 % 60,
                       milliseconds % 1000);
  }
  return (level.mode == GameMode::Destroy ? "BEST SCORE: " : "POSITION: ") + ToText(level.bestRecord);
}

}  // namespace

void UISelectStageLevel::OnWake() {
  if (!button) button = GetNode().Get<Button>();
  OnClick(button, this, [this] { OnSelected(); });
  OnClick(buttonAdsTrial, this, [this] { AdsTrialClick(); });
}

void UISelectStageLevel::InitData(Ref<StageLevel> level) {
  data = level;
  FillData(true);
}

void UISelectStageLevel::FillData(bool showGameModeInfo) {
  if (!data) return;
  GetNode().SetName(data->name);
  FillLock();
  if (SpriteRef picture = data->Thumbnail()) SetPicture(thumbnail, std::move(picture));
  // The rank is held to 0..3 and must also have an icon. With three icons, rank 3 leaves the
  // picture as it was.
  if (const int rank = Clamp(data->currentRank, 0, 3); rank < std::ssize(iconRanks))
    SetPicture(iconRank, iconRanks[rank]);
  SetLabel(bestScore, BestRecordText(*data));
  SetLabel(levelName, "TRACK " + FormatNumber(data->index + 1, "000"));
  FillMode(showGameModeInfo);
  if (data->totalPlay > 0)
    SetLabel(winRate, fmt::format("WIN/PLAY: {:02}/{:02}", data->totalComplete, data->totalPlay));
  onFilled();
}

void UISelectStageLevel::FillLock() {
  const Ref<StageLevel> previous = DataManager::StageDatas()->GetPrevLevel(*data, GameMode::All);
  // Each fill writes this afresh, from the previous level of any mode. It must come before the two
  // calls below, which read it through IsCanPlay.
  data->isUnlocked = !previous || data->index == 0 || previous->currentRank != 0;
  SetShown(lockObject, !IsCanPlay());
  SetShown(buttonAdsTrial, IsCanTrial());
}

void UISelectStageLevel::FillMode(bool shown) {
  SpriteRef icon;
  std::string_view name;
  // Hiding is done by treating the level as All, which has no case, so icon and name stay empty
  // and both widgets go. Racing ends the same way.
  switch (shown ? data->mode : GameMode::All) {
    case GameMode::Free: icon = iconFree, name = "FREE"; break;
    case GameMode::Time: icon = iconTime, name = "TIME"; break;
    case GameMode::Destroy: icon = iconDestroy, name = "BOOMB"; break;
    case GameMode::Trial: icon = iconTrial ? iconTrial : iconJump, name = "STUNT"; break;
    default: break;
  }
  SetPicture(iconMode, icon);
  SetShown(iconMode, icon != nullptr);
  SetLabel(modeName, name);
  SetShown(modeName, !name.empty());
}

bool UISelectStageLevel::IsCanTrial() const {
  if (IsCanPlay() || data->index == 0) return false;
  // Unlike the lock, this asks for the previous level of the same mode, which need only be
  // unlocked or on trial itself, whatever its rank.
  const Ref<StageLevel> previous = DataManager::StageDatas()->GetPrevLevel(*data, data->mode);
  return previous && (previous->isUnlocked || previous->IsTrial());
}

void UISelectStageLevel::OnSelected() {
  if (!IsCanPlay()) return UIToast::ShowNotice("Complete previous level to play");
  DataManager::StageDatas()->SetCurrentLevel(*data);
  PopupStageLevel::Hide();
  foundation::GameStateManager::Init();
}

void UISelectStageLevel::AdsTrialClick() {
  WatchVideo(*this, data->id, [this] {
    UIToast::ShowNotice("Trial end in 24h...");
    // The end time is set before OnSelected, whose IsCanPlay check asks IsTrial.
    data->SetTimeTrial(Time::Now().AddSeconds(kTrialSeconds));
    OnSelected();
  });
}

}  // namespace ks::garage
