#pragma once

#include <string>

#include "data/items/shared_types.h"
#include "engine/core/object.h"
#include "foundation/files/stored.h"

namespace ks::data {

/// The settings that have nothing to do with motorbikes: versions, ads, rewards, revives.
///
/// Any of them can arrive from the remote configuration. So a value that must make sense is read through
/// a getter, which replaces an unusable one by a fallback. That is not always the default.
class GameConfigBase : public Object {
 public:
  int bundleVersion = 999999999;       ///< A build newer than this one is in store review.
  std::string forceVersion = "0.0.0";  ///< Older versions must update.
  bool inAppUpdate = true;

  bool FTUE_Play = true;
  std::string FTUE_Character = "masarati";
  bool FTUE_CharacterSelect = false;
  std::string FTUE_Level;
  std::string FTUE_LevelVariant;  ///< "A" or "B" picks another stage catalogue.

  float timePlayToShowAd = 15.f;        ///< Seconds of play between interstitials.
  float timePlayToShowAdReduce = 15.f;  ///< Seconds added to that for each ad watched.
  float timeToWaitOpenAd = 8.6f;
  float timePlayToShowOpenAd = 8.6f;
  bool adInterOnStart = true;
  bool adInterOnComplete = true;
  int adShowInterFTUE = 1;  ///< How many launches show an interstitial.
  bool adUseBackup = false;
  bool adUseBackupRewardInter = false;
  bool adUseBackupBannerInter = false;
  bool adUseOpenBackup = false;
  bool adUseNative = false;
  bool adUseNativeClickReLoad = true;
  bool adUseInPlay = false;
  bool forceInterToReward = false;

  int reviceFree = 1;
  CurrencyType reviceType = CurrencyType::Level;  ///< Level means no revives.

  /// Completed runs before the first interstitial.
  int AdShowFromLevel() { return NotNegativeOr(adShowFromLevel_, 0); }
  void SetAdShowFromLevel(int value) { adShowFromLevel_ = value; }
  /// Seconds between reloads of a native ad.
  float AdUseNativeTimeReLoad() { return AboveOr(adUseNativeTimeReLoad_, 0.f, 15.f); }
  void SetAdUseNativeTimeReLoad(float value) { adUseNativeTimeReLoad_ = value; }
  /// Cash for a won mission.
  int RewardLevel() { return AboveOr(rewardLevel_, 0, 10); }
  void SetRewardLevel(int value) { SetIfPositive(rewardLevel_, value); }
  /// Cash for the first rewarded video.
  int RewardByAd() { return AboveOr(rewardByAd_, 0, 100); }
  void SetRewardByAd(int value) { SetIfPositive(rewardByAd_, value); }
  /// How rewards grow with each ad watched and each run played.
  float RewardLevelScale() { return AboveOr(rewardLevelScale_, 0.f, 0.05f); }
  void SetRewardLevelScale(float value) { SetIfPositive(rewardLevelScale_, value); }
  /// Seconds that a revive is on offer.
  int ReviceCountDown() { return NotNegativeOr(reviceCountDown_, 5); }
  void SetReviceCountDown(int value) { reviceCountDown_ = value; }
  int ReviceCountMax() { return NotNegativeOr(reviceCountMax_, 0); }
  void SetReviceCountMax(int value) { reviceCountMax_ = value; }
  /// Seconds before a revive can be declined.
  int ReviceNoThankCountDown() { return NotNegativeOr(reviceNoThankCountDown_, 2); }
  void SetReviceNoThankCountDown(int value) { reviceNoThankCountDown_ = value; }

 protected:
  /// Not-a-number is not above anything.
  template <class T>
  static T AboveOr(T& stored, T limit, T fallback) {
    return stored > limit ? stored : stored = fallback;
  }
  static int NotNegativeOr(int& stored, int fallback) { return AboveOr(stored, -1, fallback); }

 private:
  friend struct foundation::Stored<GameConfigBase>;

  template <class T>
  static void SetIfPositive(T& stored, T value) {
    if (value > 0) stored = value;
  }

  int adShowFromLevel_ = 0;
  float adUseNativeTimeReLoad_ = 15.f;
  int rewardLevel_ = 50;
  int rewardByAd_ = 500;
  float rewardLevelScale_ = 0.05f;
  int reviceCountDown_ = 5;
  int reviceCountMax_ = 3;
  int reviceNoThankCountDown_ = 2;
};

}  // namespace ks::data
