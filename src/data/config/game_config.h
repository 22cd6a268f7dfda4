#pragma once

#include <string>

#include "data/config/game_config_base.h"
#include "engine/core/enum.h"

namespace ks::data {

/// Whether the garage's race button rides out at once or opens the track list.
KS_ENUM(GameFlowMode, Quick, StageList);

/// Every tunable number and switch. It is saved with the game, so assets/data/game.json decides only a
/// first launch; after that only the remote configuration changes it.
class GameConfig : public GameConfigBase {
 public:
  int adRewardOnMissionComplete = 3;
  int vehicleUnlockType = 1;
  float vehicleSpeedScale = 1.f;
  bool fakeMulti = false;  ///< Presents opponents as online players.
  GameFlowMode gameFlowMode = GameFlowMode::Quick;
  GameMode gameFirstQuest = GameMode::All;
  bool questMissionByTimeShowAds = true;  ///< Suggests missions at the pace of the interstitials.
  std::string FTUE_Vehicle;               ///< The bike of the very first ride.
  bool FTUE_VehicleSelect = false;        ///< Offers a choice of bikes on the first visit to the garage.

  int AdUseNativeBannerHeight() { return NotNegativeOr(adUseNativeBannerHeight_, 54); }
  void SetAdUseNativeBannerHeight(int value) { adUseNativeBannerHeight_ = value; }
  /// Paid impressions before the next native unit is taken.
  int AdUseNativeBannerSwitch() { return NotNegativeOr(adUseNativeBannerSwitch_, 2); }
  void SetAdUseNativeBannerSwitch(int value) { adUseNativeBannerSwitch_ = value; }
  /// Seconds.
  int AdUseBannerTimeReLoad() { return NotNegativeOr(adUseBannerTimeReLoad_, 30); }
  void SetAdUseBannerTimeReLoad(int value) { adUseBannerTimeReLoad_ = value; }
  /// Paid impressions before the next banner unit is taken.
  int AdUseBannerSwitch() { return AboveOr(adUseBannerSwitch_, 0, 2); }
  void SetAdUseBannerSwitch(int value) { adUseBannerSwitch_ = value; }
  int SugessionOnLoseStreak() { return AboveOr(sugessionOnLoseStreak_, 0, 2); }
  void SetSugessionOnLoseStreak(int value) { sugessionOnLoseStreak_ = value; }
  int VehiclePriceBase() { return AboveOr(vehiclePriceBase_, 0, 500); }
  void SetVehiclePriceBase(int value) { vehiclePriceBase_ = value; }
  /// Computer riders for each quality tier.
  int TotalCarRace() { return AboveOr(totalCarRace_, 0, 2); }
  void SetTotalCarRace(int value) { totalCarRace_ = value; }
  int TotalCarMegaRamp() { return AboveOr(totalCarMegaRamp_, 0, 1); }
  void SetTotalCarMegaRamp(int value) { totalCarMegaRamp_ = value; }
  /// Cars for each quality tier.
  int TotalCarTraffic() { return AboveOr(totalCarTraffic_, 0, 12); }
  void SetTotalCarTraffic(int value) { totalCarTraffic_ = value; }
  int HealthPlayer() { return AboveOr(healthPlayer_, 0, 100); }
  void SetHealthPlayer(int value) { healthPlayer_ = value; }
  int HealthBot() { return AboveOr(healthBot_, 1, 50); }
  void SetHealthBot(int value) { healthBot_ = value; }
  float QuestTimeOut() { return AboveOr(questTimeOut_, 30.f, 90.f); }
  void SetQuestTimeOut(float value) { questTimeOut_ = value; }
  /// Seconds between suggested missions, unless they follow the ads.
  float QuestMission() { return AboveOr(questMission_, 30.f, 90.f); }
  void SetQuestMission(float value) { questMission_ = value; }
  int BehaviorTypeIndex() { return AboveOr(behaviorTypeIndex_, 0, 2); }
  void SetBehaviorTypeIndex(int value) { behaviorTypeIndex_ = value; }
  /// The share of a bike's price that a full repair costs.
  float CarPriceRepairScale() { return AboveOr(carPriceRepairScale_, 0.f, 0.125f); }
  void SetCarPriceRepairScale(float value) { carPriceRepairScale_ = value; }

 private:
  friend struct foundation::Stored<GameConfig>;

  int adUseNativeBannerHeight_ = 54;
  int adUseNativeBannerSwitch_ = 3;
  int adUseBannerTimeReLoad_ = 30;
  int adUseBannerSwitch_ = 3;
  int sugessionOnLoseStreak_ = 0;
  int vehiclePriceBase_ = 500;
  int totalCarRace_ = 2;
  int totalCarMegaRamp_ = 1;
  int totalCarTraffic_ = 12;
  int healthPlayer_ = 100;
  int healthBot_ = 50;
  float questTimeOut_ = 90.f;
  float questMission_ = 90.f;
  int behaviorTypeIndex_ = 0;
  float carPriceRepairScale_ = 0.f;
};

}  // namespace ks::data
