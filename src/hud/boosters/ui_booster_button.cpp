/*
 * Runs a booster button from touch to request, and keeps its count and fill in step with the
 * player's vehicle stats. The button spends nothing itself: ActiveBuff raises a trigger, and new
 * amounts come back through the stats signals or the shared OnAmountUpdate. OnEnable subscribes
 * and OnDisable undoes it.
 */
#include "hud/boosters/ui_booster_button.h"

#include "bike/character/vehicle_stats_component.h"
#include "data/hub/data_manager.h"
#include "device/vibration_manager.h"
#include "engine/ui/image.h"
#include "foundation/state/game_state_manager.h"
#include "hud/ad_requests.h"

namespace ks::hud {
namespace {

constexpr float kBurntOut = 0.01f;

}  // namespace

void UIBoosterButton::OnEnable() {
  if (!data::DataManager::UserData()) return;
  OnValueUpdate(0.f);
  isBoosterActive_ = isEnter_ = false;
  stats_ = *bike::PlayerVehicleStats::vehicleStats;
  SetAmount(stats_ ? stats_->BoostAmount() : 0);
  if (stats_) {
    stats_->boostAmountChanged.Add(this, [this](int value) {
      SetAmount(value);
      (*OnAmountUpdate)(BoosterType::Nitro, value);
    });
    stats_->OnBoostValueChanged.Add(this, [this](float p) {
      OnValueUpdate(p);
      // The boost counts as used up just above zero, and the normal icon returns then.
      if (p < kBurntOut) SetIcon(normalSprite);
    });
  }
  OnAmountUpdate->Add(this, [this](BoosterType updated, int value) {
    // The button also hears its own announcements; the comparison skips those that change nothing.
    if (updated == type && value != amount_) SetAmount(value);
  });
  AnnounceCount();
  SetIcon(normalSprite);
}

void UIBoosterButton::OnDisable() {
  OnAmountUpdate->RemoveAll(this);
  if (!stats_) return;
  stats_->boostAmountChanged.RemoveAll(this);
  stats_->OnBoostValueChanged.RemoveAll(this);
}

void UIBoosterButton::Touch() {
  // In Click mode this only arms the button, and OnPointerUp fires it.
  isEnter_ = true;
  if (activeBy != ActiveBy::AnyContact || isBoosterActive_) return;
  ActiveBuff();
  isEnter_ = false;
}

void UIBoosterButton::OnPointerUp(const PointerData&) {
  if (activeBy == ActiveBy::Click && isEnter_) ActiveBuff();
  isEnter_ = false;
}

void UIBoosterButton::ActiveBuff() {
  if (foundation::GameStateManager::CurrentState() != foundation::GameState::Play || isBoosterActive_) return;
  if (Time::Elapsed() - lastTimeActive_ <= activeSpaceTime) return;
  // Stamped before the amount is checked, so asking for a video is held to the same spacing as
  // using a charge.
  lastTimeActive_ = Time::Elapsed();
  if (amount_ <= 0) return GetByAds();
  device::VibrationManager::Vibrate(1);
  SetIcon(activeSprite);
  ads::Answer(BoosterActiveTrigger);
  AnnounceCount();
}

void UIBoosterButton::GetByAds() {
  const std::string name(ToText(type));
  // The charges are not added here; whoever answers RequestByAdsSuccess is handed the number.
  WatchVideo(this, name, name + GameModeSuffix(), [this] { ads::Answer(RequestByAdsSuccess, getByAds); });
}

void UIBoosterButton::AnnounceCount() {
  if (type != BoosterType::None && stats_) (*OnAmountUpdate)(type, stats_->BoostAmount());
}

void UIBoosterButton::OnValueUpdate(float progress) { processImage->fillAmount = progress; }

void UIBoosterButton::OnStateUpdate(float v) {
  // Only exactly 1 marks the booster active, which blocks ActiveBuff until another value arrives;
  // 0 also empties the fill.
  isBoosterActive_ = v == 1.f;
  if (v == 0.f) OnValueUpdate(0.f);
}

void UIBoosterButton::AddItem(int value) {
  if (type == BoosterType::Nitro) data::DataManager::UserData()->nitro += value;
  AnnounceCount();
}

}  // namespace ks::hud
