/*
 * Moves the game between the garage and the play scenes by answering changes of the game state
 * with routines. Main leads to IEGoToMain and Init to IEInitGame; both cover the scene load with
 * the loading toast, fade the music, wait for the splash to end and then deal with interstitials.
 * The race button does not load anything itself: it asks for the Init state, and the rest follows
 * from that change.
 */
#include "flow/game_manager.h"

#include "ads/ads_manager.h"
#include "ads/ui/ads_toast.h"
#include "data/currency_manager.h"
#include "data/hub/data_manager.h"
#include "device/audio/music_manager.h"
#include "flow/scenes/scene_helper.h"
#include "flow/splash/ads_splash.h"
#include "foundation/ui/ui_anim_manager.h"
#include "garage/offers/popup_select_ftue.h"
#include "garage/screen/popup_garage.h"
#include "garage/stages/popup_stage_level.h"

namespace ks::flow {
namespace {

using ads::AdEvent;
using ads::AdsManager;
using ads::AdsToast;
using ads::AdType;
using data::DataManager;
using foundation::GameState;
using foundation::GameStateManager;
using foundation::UIAnimManager;

constexpr float kLoadingBarTime = 10.f;
constexpr float kRidingMusicShare = 0.65f;
constexpr float kMusicFadeTime = 1.5f;
constexpr float kLeastHealthToRide = 0.3f;

void StartRide() { GameStateManager::Init(); }

// The reward is paid only when the ad that was shown turns out to be of a rewarded type; a plain
// interstitial pays nothing.
void ShowInterstitial(std::string placement, std::string item) {
  const auto payIfRewarded = [](AdEvent event, AdType type) {
    if (event == AdEvent::ShowSuccess && (type == AdType::Reward || type == AdType::RewardInter))
      data::CurrencyManager::AddSoft(AdsManager::SoftCurrencyByReward());
  };
  AdsManager::ShowInterstitial(payIfRewarded, std::move(placement), std::move(item), false);
}

// The fade is started but not awaited. The half second passes even when no splash is showing.
Routine FadeMusicAndAwaitSplash(float musicShare) {
  device::MusicManager::ScaleVolume(musicShare, kMusicFadeTime);
  co_await Seconds(0.5f);
  while (*AdsSplash::IsShowing) co_await NextFrame();
}

// Main counts as over because a failed scene load ends there. Without it the wait in IEInitGame
// would go on for a Ready that does not come.
bool IsSetUpOver() {
  const GameState state = GameStateManager::CurrentState();
  return state == GameState::Ready || state == GameState::Main;
}

int FrameRateOf(device::Quality quality) {
  switch (quality) {
    case device::Quality::Ultra: return 120;
    case device::Quality::High: return 90;
    case device::Quality::Normal: return 60;
    default: return 45;
  }
}

}  // namespace

void GameManager::OnWake() {
  instance = this;
  SlowMotion::gameManager = this;
  // The routines below run on across scene loads, so their owner must outlive the scene it woke
  // in.
  GetNode().KeepAcrossScenes();
  GameStateManager::OnGameStateChanged->Add(this, &GameManager::OnGameStateChanged);
  device::QualityManager::OnQualityChanged->Add(this, &GameManager::OnQualityChanged);
}

void GameManager::OnStart() {
  DataManager::ForceLevelVarial(DataManager::GameConfig()->FTUE_LevelVariant);
  // Stamps every level with the id of its stage, so that a level on its own leads back to it.
  for (data::Stage& stage : DataManager::StageDatas()->list) {
    for (data::StageLevel& level : stage.levels) level.stageID = stage.id;
  }
}

void GameManager::OnQualityChanged(device::Quality quality) { Time::SetFrameCap(FrameRateOf(quality)); }

// Main also makes the first stage current again, so the stage list must not be empty. Next is only
// a passing state, turned into Play at once.
void GameManager::OnGameStateChanged(GameState current, GameState, const foundation::Payload& data) {
  if (current == GameState::Main) {
    data::StageDatas& stages = *DataManager::StageDatas();
    stages.SetCurrent(stages.list.front());
    GoToMain();
  } else if (current == GameState::Init) {
    InitGame(data);
  } else if (current == GameState::Next) {
    GameStateManager::Play();
  }
}

Routine GameManager::IEGoToMain() {
  AdsToast::ShowLoading("", kLoadingBarTime, true);
  GameStateManager::Main();
  co_await Seconds(0.25f);
  // Main is also entered while the idle scene is still there, and then nothing needs loading.
  if (!Scenes::ByBuildIndex(build_index::kIdle).IsLoaded()) co_await SceneHelper::DOLoadScene(idleScene);
  co_await FadeMusicAndAwaitSplash(1.f);

  ShowInterstitial("GoToMain", "GoToMain");
  co_await Seconds(0.5f);
  if (garage::PopupSelectFTUE::IsShowed()) {
    ShowInterstitial("GoToMain", "GoToMain");
  } else {
    // The popup gets StartRide as its callback, so a ride from there takes the same path through
    // Init as the race button.
    garage::PopupSelectFTUE::CheckToShow(StartRide);
  }
  AdsToast::HideLoading();
}

// The payload is not used here; GameplayController reads it from the same state change. While the
// splash shows, no scene is taken from the rotation.
Routine GameManager::IEInitGame(foundation::Payload) {
  if (*AdsSplash::IsShowing) co_return;
  AdsToast::ShowLoading("", kLoadingBarTime, true);
  // An empty list would make the remainder below a division by zero.
  if (playScenes.empty()) throw std::logic_error("GameManager has no play scenes");
  // With three scenes, successive rides take the indices 0, 1, 2, 0, 1. The counter itself is not
  // wrapped.
  currentPlayScene = playScenes[static_cast<size_t>(playSceneIndex++) % playScenes.size()];
  if (!Scenes::ByName(currentPlayScene).IsLoaded()) {
    // The change of state is what takes the player to the garage.
    co_await SceneHelper::DOLoadScene(currentPlayScene, [](bool success) {
      if (!success) GameStateManager::Main();
    });
  }
  co_await FadeMusicAndAwaitSplash(kRidingMusicShare);

  while (!IsSetUpOver()) co_await Seconds(0.25f);
  co_await Seconds(0.5f);
  if (!DataManager::InReview() && DataManager::GameConfig()->adInterOnStart)
    ShowInterstitial(GetNode().Name(),
                     fmt::format("start_{}", ToText(DataManager::StageDatas()->CurrentLevel()->mode)));
  AdsToast::HideLoading();
}

// Loads the scene that the last IEInitGame chose, without moving the rotation on.
void GameManager::RestartGame() { SceneHelper::LoadScene(currentPlayScene); }

void GameManager::NextLevel() {
  // Only the Quick flow steps on by itself; in other flows the current level stays.
  if (DataManager::GameConfig()->gameFlowMode != data::GameFlowMode::Quick) return;
  data::StageDatas& stages = *DataManager::StageDatas();
  stages.SetCurrentLevel(*stages.GetNextLevel(*stages.CurrentLevel(), foundation::GameMode::All));
}

void GameManager::RaceClick() {
  bool isBreakAnyWheel = false;
  // The call fills in isBreakAnyWheel, so it must stand left of the operator that reads the flag.
  // A health of exactly 0.3 still leads to the repair popup, and so does a broken wheel at full
  // health.
  if (garage::PopupGarage::GetCurrentCarHPPercent(isBreakAnyWheel) <= kLeastHealthToRide || isBreakAnyWheel) {
    return garage::PopupGarage::ShowRepair(StartRide);
  }
  // Hidden only after the repair check, so the garage stays on screen behind the repair popup.
  for (const Ref<foundation::UIAnim>& popup : UIAnimManager::PopupList()) popup->Hide();
  for (const Ref<foundation::UIAnim>& screen : UIAnimManager::ScreenList()) screen->Hide();
  // In the StageList flow the ride does not start here; the stage popup is opened instead.
  if (DataManager::GameConfig()->gameFlowMode == data::GameFlowMode::StageList) {
    garage::PopupStageLevel::Show();
  } else {
    StartRide();
  }
}

}  // namespace ks::flow
