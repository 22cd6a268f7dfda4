/*
 * Follows the game state: entering the end of a run plays the intro, then usually the prize panel,
 * then the result, and leaving it hides them. Each step is handed a callback that opens the next,
 * so the order lives in `ShowComplete`, `ShowGameOver` and `ShowResult`. The mission's outcome
 * arrives as the payload of the state change and is kept in `result_` for those later callbacks.
 */
#include "hud/end_game/ui_end_game.h"

#include "ads/ads_manager.h"
#include "data/hub/data_manager.h"
#include "device/audio/sound_manager.h"
#include "hud/ad_requests.h"
#include "hud/end_game/ui_result.h"
#include "hud/end_game/ui_revice.h"
#include "hud/end_game/ui_reward.h"
#include "hud/set_shown.h"

namespace ks::hud {
namespace {

using ads::AdEvent;
using ads::AdsManager;
using data::DataManager;
using foundation::GameState;
using foundation::GameStateManager;

constexpr int kLostRank = 99;
constexpr float kInterstitialDelay = 1.5f;

bool IsEndOfRun(GameState state) { return state == GameState::Complete || state == GameState::GameOver; }

}  // namespace

void UIEndGame::OnWake() {
  instance = this;
  if (!anim) anim = GetNode().Get<foundation::UIAnim>();
  SetShown(uiRevice, true);
  SetShown(uiResult, true);
  SetShown(uiReward, true);
  GameStateManager::OnGameStateChanged->Add(this, &UIEndGame::OnGameStateChanged);
}

void UIEndGame::OnDisable() {
  anim->SetStatus(foundation::UIAnimStatus::IsHide);
  // Ends the fireworks, whose loop has no end of its own.
  StopAllRoutines();
}

void UIEndGame::Hide() {
  if (instance) instance->anim->Hide();
}

void UIEndGame::OnGameStateChanged(GameState current, GameState last, const foundation::Payload& data) {
  if (!IsEndOfRun(current)) {
    // Only a step out of the end of a run has something to hide.
    if (!IsEndOfRun(last)) return;
    HideMRec();
    return anim->Hide();
  }
  // Keeps the panels of the previous run out of sight while the intro plays.
  SetShown(uiResult, false);
  SetShown(uiReward, false);
  // The payload must hold exactly this type; anything else sends the game to Main.
  const auto* result = std::any_cast<world::TimeLimitedMission::MissionResult>(&data);
  if (!result) {
    Log::Error("[UIEndGame] Error MIssion Result data GO MAIN");
    return GameStateManager::Main();
  }
  result_ = *result;
  if (result_.missionTitle.empty()) result_.missionTitle = fmt::format("{} {}", result_.type, result_.id);
  anim->Show({}, [this, current] {
    // The state may have moved on during the intro, and then neither panel nor ad may follow it.
    if (GameStateManager::CurrentState() != current) return;
    ShowMRec();
    current == GameState::Complete ? ShowComplete() : ShowGameOver();
  });
}

void UIEndGame::ShowGameOver() {
  uiReward->Show([this] { ShowResult(kLostRank, false); }, 0);
}

void UIEndGame::ShowComplete() {
  StartRoutine(PlayFireworks());
  const auto showResult = [this] { ShowResult(result_.rank, DataManager::GameConfig()->adInterOnComplete); };
  // A total of one play goes straight to the result, without the prize panel.
  if (DataManager::UserData()->TotalPlay() == 1) return showResult();
  uiReward->Show(showResult, 1);
}

void UIEndGame::ShowResult(int rank, bool forceInterstitial) {
  uiResult->Show(
      result_.missionTitle, rank, result_.playerHP, result_.reward, result_.bonus, [this, forceInterstitial] {
        ShowMRec();
        if (DataManager::GameConfig()->AdShowFromLevel() != 0) return;
        ShowInterstitial(std::string(ToText(result_.type)), kInterstitialDelay, forceInterstitial, [] {
          // An ad that answers late must not bring the rectangle back over the ride.
          if (IsEndOfRun(GameStateManager::CurrentState())) ShowMRec();
        });
      });
}

void UIEndGame::ShowInterstitial(std::string itemId, float delayCall, bool force, Callback onDone) {
  const auto onEvent = [pay = PayIfRewarded(GetNode()), onDone](AdEvent event, ads::AdType type) {
    pay(event, type);
    using enum AdEvent;
    // One ad can report both its showing and its closing, and `onDone` is answered for each.
    if (event == ShowSuccess || event == ShowNoInternet || event == ShowNotAvailable || event == Close)
      ads::Answer(onDone);
  };
  // Real time is used, so the delay does not depend on the speed of game time.
  Tween::After(delayCall, Clock::Real, [this, onEvent, itemId, force] {
    AdsManager::ShowInterstitial(onEvent, GetNode().Name(), itemId, force);
  }).Owner(this);
}

void UIEndGame::ShowMRec() {
  using ads::BannerPos;
  const ads::AdsSettings& settings = AdsManager::SettingsAds();
  if (settings.useMRec == ads::AdMediation::NONE) return;
  const auto show = [](int y) { AdsManager::ShowMrec(BannerPos::LeftCenter, {48, y}); };
  // Without a banner the offset is 0; a banner at the top gives -24 and one at the bottom 24.
  if (settings.useBanner == ads::AdMediation::NONE) return show(0);
  if (settings.bannerPosition == BannerPos::TopCenter) show(-24);
  if (settings.bannerPosition == BannerPos::BottomCenter) show(24);
}

void UIEndGame::HideMRec() { AdsManager::HideMrec(); }

Routine UIEndGame::PlayFireworks() {
  while (true) {
    // Pauses fall on quarters of a second: a draw of 4 waits 1 second. The same number also scales
    // the position of the sound.
    const float pause = static_cast<float>(Random().Range(1, 8)) * 0.25f;
    co_await Seconds(pause);
    if (soundFirework) device::SoundManager::PlayClip(soundFirework, true, GetNode().Position() * pause);
  }
}

}  // namespace ks::hud
