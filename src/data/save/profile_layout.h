/*
 * Maps the player's profile to its named fields in the save file. UserData builds on UserDataBase,
 * which builds on PlayerDataBase, and each layout lists only the fields of its own layer.
 * LevelData stands outside that chain and describes a level curve with its progress.
 */
#pragma once

#include "data/profile/user_data.h"
#include "foundation/files/stored_codec.h"

// The profile in the save file.
namespace ks::foundation {

template <>
struct Stored<data::LevelData> {
  static constexpr const char* kName = "LevelData";
  static constexpr const char* kLibrary = kFrameworkLibrary;
  static void Fields(auto& level, auto& field) {
    field("_process", level.process, kProtected);
    // No access argument is passed although the key starts with an underscore, and `_adBanner`
    // below is the same. The underscore is therefore no guide to the third argument; it is set
    // field by field.
    field("_level", level.level_);
    field("levelMax", level.levelMax);
    field("processBase", level.processBase);
    field("processStep", level.processStep);
    field("processScale", level.processScale);
  }
};

template <>
struct Stored<data::PlayerDataBase> {
  static constexpr const char* kName = "PlayerDataBase";
  static constexpr const char* kLibrary = kFrameworkLibrary;
  static void Fields(auto& player, auto& field) {
    field("id", player.id);
    // A new GameData starts this as "YOU".
    field("name", player.name);
    field("countryCode", player.countryCode);
  }
};

template <>
struct Stored<data::UserDataBase> {
  using Base = data::PlayerDataBase;
  static constexpr const char* kName = "UserDataBase";
  static constexpr const char* kLibrary = kGameLibrary;
  static void Fields(auto& user, auto& field) {
    field("_isNew", user.isNew_, kPrivate);
    field("_isRemovedAds", user.isRemovedAds_, kProtected);
    field("_isVip", user.isVip_, kProtected);
    // Each purse is one member in C++, but its balance, earned and spent amounts are stored as
    // three flat keys. The access argument is not uniform across the six: only the soft balance is
    // protected.
    field("_totalSoftCurrency", user.soft_.balance, kProtected);
    field("_totalSoftEarn", user.soft_.earned, kPrivate);
    field("_totalSoftSpend", user.soft_.spent, kPrivate);
    field("_totalHardCurrency", user.hard_.balance, kPrivate);
    field("_totalHardEarn", user.hard_.earned, kPrivate);
    field("_totalHardSpend", user.hard_.spent, kPrivate);
    field("_versionInstall", user.versionInstall_, kPrivate);
    field("_versionCurrent", user.versionCurrent_, kPrivate);
    field("_session", user.session_, kPrivate);
    field("_totalPlay", user.totalPlay_, kPrivate);
    field("_totalTimePlay", user.totalTimePlay_, kPrivate);
    field("_adInterstitial", user.adInterstitial_, kPrivate);
    field("_adRewarded", user.adRewarded_, kPrivate);
    field("_adBanner", user.adBanner_);
    // Text is chosen field by field. These five strings go through it, while `name` in
    // PlayerDataBase, also a string, uses the plain call.
    field.Text("_abTesting", user.abTesting_, kPrivate);
    field.Text("_user_id", user.user_id, kPrivate);
    field.Text("_advertising_id", user.advertising_id, kPrivate);
    field.Text("_appsflyer_id", user.appsflyer_id, kPrivate);
    field.Text("_ironSource_id", user.ironSource_id, kPrivate);
  }
};

template <>
struct Stored<data::UserData> {
  using Base = data::UserDataBase;
  static constexpr const char* kName = "UserData";
  static constexpr const char* kLibrary = kGameLibrary;
  static void Fields(auto& user, auto& field) {
    field("totalWin", user.totalWin);
    field("totalComplete", user.totalComplete);
    field("_isFirstTime", user.isFirstTime, kProtected);
    field("_levelPoint", user.levelPoint_, kProtected);
    field("_winPoint", user.winPoint_, kProtected);
    field("_losePoint", user.losePoint_, kProtected);
    field("_winStreak", user.winStreak_, kProtected);
    field("_loseStreak", user.loseStreak_, kProtected);
    field("levelData", user.levelData);
    field("nitro", user.nitro);
  }
};

}  // namespace ks::foundation
