/*
 * Lists the configuration's fields for the save file, tying each stored name to a member. Each
 * Stored specialization names its type and library, and its Fields hands every name and member to
 * the `field` visitor it is given. The base class and the derived one are described separately, so
 * a new setting belongs in the listing of the class that declares it.
 */
#pragma once

#include "data/save/enum_layout.h"

// The configuration in the save file.
namespace ks::foundation {

// The quoted names are written out apart from the members, so renaming a member leaves the stored
// name alone. Changing a string changes the name that the visitor receives.
template <>
struct Stored<data::GameConfigBase> {
  static constexpr const char* kName = "GameConfigBase";
  static constexpr const char* kLibrary = kFrameworkLibrary;
  // Both parameters are deduced, so one listing serves different visitors, and `auto&` accepts a
  // const configuration as well as a mutable one.
  static void Fields(auto& config, auto& field) {
    // DataManager's version checks read these first three values.
    field("bundleVersion", config.bundleVersion);
    field("forceVersion", config.forceVersion);
    field("inAppUpdate", config.inAppUpdate);
    field("FTUE_Play", config.FTUE_Play);
    // The third argument is given field by field and does not follow from the underscore:
    // "_adUseNativeClickReLoad" below has the underscore but no such argument.
    field("_FTUE_Character", config.FTUE_Character, kProtected);
    field("_FTUE_CharacterSelect", config.FTUE_CharacterSelect, kProtected);
    field("_FTUE_Level", config.FTUE_Level, kProtected);
    field("_FTUE_LevelVariant", config.FTUE_LevelVariant, kProtected);
    field("_timePlayToShowAd", config.timePlayToShowAd, kProtected);
    field("_timePlayToShowAdReduce", config.timePlayToShowAdReduce, kProtected);
    field("_timeToWaitOpenAd", config.timeToWaitOpenAd, kProtected);
    field("_timePlayToShowOpenAd", config.timePlayToShowOpenAd, kProtected);
    field("_adShowFromLevel", config.adShowFromLevel_, kProtected);
    field("_adInterOnStart", config.adInterOnStart, kProtected);
    field("_adInterOnComplete", config.adInterOnComplete, kProtected);
    field("adShowInterFTUE", config.adShowInterFTUE);
    field("adUseBackup", config.adUseBackup);
    field("adUseBackupRewardInter", config.adUseBackupRewardInter);
    field("adUseBackupBannerInter", config.adUseBackupBannerInter);
    field("adUseOpenBackup", config.adUseOpenBackup);
    field("adUseNative", config.adUseNative);
    field("_adUseNativeClickReLoad", config.adUseNativeClickReLoad);
    field("_adUseNativeTimeReLoad", config.adUseNativeTimeReLoad_);
    field("adUseInPlay", config.adUseInPlay);
    field("forceInterToReward", config.forceInterToReward);
    field("_rewardLevel", config.rewardLevel_, kProtected);
    // This is the member itself, while SoftCurrencyByReward reads the value through RewardByAd().
    field("_rewardByAd", config.rewardByAd_, kProtected);
    field("_rewardLevelScale", config.rewardLevelScale_, kProtected);
    // The spelling "revice" is part of the stored names here, so it has to be kept as it stands,
    // even if the members are renamed.
    field("_reviceCountDown", config.reviceCountDown_, kProtected);
    field("_reviceCountMax", config.reviceCountMax_, kProtected);
    field("_reviceNoThankCountDown", config.reviceNoThankCountDown_, kProtected);
    field("_reviceFree", config.reviceFree, kProtected);
    field("_reviceType", config.reviceType, kProtected);
  }
};

// `Base` points to the specialization above, and Fields lists only what GameConfig adds to it. The
// two types also name different libraries.
template <>
struct Stored<data::GameConfig> {
  using Base = data::GameConfigBase;
  static constexpr const char* kName = "GameConfig";
  static constexpr const char* kLibrary = kGameLibrary;
  static void Fields(auto& config, auto& field) {
    field("_adUseNativeBannerHeight", config.adUseNativeBannerHeight_, kProtected);
    field("_adUseNativeBannerSwitch", config.adUseNativeBannerSwitch_, kProtected);
    field("_adUseBannerTimeReLoad", config.adUseBannerTimeReLoad_, kProtected);
    field("_adUseBannerSwitch", config.adUseBannerSwitch_, kProtected);
    field("_adRewardOnMissionComplete", config.adRewardOnMissionComplete, kProtected);
    field("_sugessionOnLoseStreak", config.sugessionOnLoseStreak_, kProtected);
    field("_vehiclePriceBase", config.vehiclePriceBase_, kProtected);
    field("_vehicleUnlockType", config.vehicleUnlockType, kProtected);
    field("_vehicleSpeedScale", config.vehicleSpeedScale, kProtected);
    field("_fakeMulti", config.fakeMulti, kProtected);
    field("_totalCarRace", config.totalCarRace_, kProtected);
    field("_totalCarMegaRamp", config.totalCarMegaRamp_, kProtected);
    field("_totalCarTraffic", config.totalCarTraffic_, kProtected);
    field("_gameFlowMode", config.gameFlowMode, kProtected);
    field("_gameFirstQuest", config.gameFirstQuest, kProtected);
    field("_healthPlayer", config.healthPlayer_, kProtected);
    field("_healthBot", config.healthBot_, kProtected);
    field("_questTimeOut", config.questTimeOut_, kProtected);
    field("_questMissionByTimeShowAds", config.questMissionByTimeShowAds, kProtected);
    field("_questMission", config.questMission_, kProtected);
    field("_behaviorTypeIndex", config.behaviorTypeIndex_, kProtected);
    field("_carPriceRepairScale", config.carPriceRepairScale_, kProtected);
    // The one field handed over through `Text` instead of the call operator, so a visitor for this
    // type must offer both. It and the next are also the only ones marked kPrivate.
    field.Text("_FTUE_Vehicle", config.FTUE_Vehicle, kPrivate);
    field("_FTUE_VehicleSelect", config.FTUE_VehicleSelect, kPrivate);
  }
};

}  // namespace ks::foundation
