#include "services/analytics/firebase_remote.h"

#include "data/hub/data_manager.h"
#include "services/analytics/firebase_manager.h"

namespace ks::services {
namespace {

using Config = data::GameConfig;

constexpr float kTimeOut = 2.5f;
constexpr int kCacheHours = 12;

/// Calls `visit(key, value)` for each remote key, and stores what it gives back.
template <class Visit>
void MapRemoteKeys(Config& config, Visit visit) {
  const auto field = [&](const char* key, auto& value) { value = visit(key, value); };
  const auto property = [&](const char* key, auto get, auto set) {
    (config.*set)(visit(key, (config.*get)()));
  };

  field("bundleVersion", config.bundleVersion);
  field("forceVersion", config.forceVersion);
  field("inAppUpdate", config.inAppUpdate);
  field("FTUE_Play", config.FTUE_Play);
  field("FTUE_Level", config.FTUE_Level);
  field("FTUE_LevelVariant", config.FTUE_LevelVariant);
  field("FTUE_Character", config.FTUE_Character);
  field("FTUE_CharacterSelect", config.FTUE_CharacterSelect);

  field("timePlayToShowAd", config.timePlayToShowAd);
  field("timePlayToShowAdReduce", config.timePlayToShowAdReduce);
  field("timePlayToShowOpenAd", config.timePlayToShowOpenAd);
  field("timeToWaitOpenAd", config.timeToWaitOpenAd);
  field("adShowInterFTUE", config.adShowInterFTUE);
  property("adShowFromLevel", &Config::AdShowFromLevel, &Config::SetAdShowFromLevel);
  field("adInterOnStart", config.adInterOnStart);
  field("adInterOnComplete", config.adInterOnComplete);
  field("adUseBackup", config.adUseBackup);
  field("adUseBackupRewardInter", config.adUseBackupRewardInter);
  field("adUseBackupBannerInter", config.adUseBackupBannerInter);
  field("adUseOpenBackup", config.adUseOpenBackup);
  field("adUseNative", config.adUseNative);
  property("adUseNativeBannerHeight", &Config::AdUseNativeBannerHeight, &Config::SetAdUseNativeBannerHeight);
  field("adUseNativeClickReLoad", config.adUseNativeClickReLoad);
  property("adUseNativeTimeReLoad", &Config::AdUseNativeTimeReLoad, &Config::SetAdUseNativeTimeReLoad);
  property("adUseNativeBannerSwitch", &Config::AdUseNativeBannerSwitch, &Config::SetAdUseNativeBannerSwitch);
  property("adUseBannerTimeReLoad", &Config::AdUseBannerTimeReLoad, &Config::SetAdUseBannerTimeReLoad);
  property("adUseBannerSwitch", &Config::AdUseBannerSwitch, &Config::SetAdUseBannerSwitch);
  field("adUseInPlay", config.adUseInPlay);
  field("forceInterToReward", config.forceInterToReward);

  property("rewardLevel", &Config::RewardLevel, &Config::SetRewardLevel);
  property("rewardByAd", &Config::RewardByAd, &Config::SetRewardByAd);
  property("rewardLevelScale", &Config::RewardLevelScale, &Config::SetRewardLevelScale);
  property("behaviorTypeIndex", &Config::BehaviorTypeIndex, &Config::SetBehaviorTypeIndex);
  property("carPriceRepairScale", &Config::CarPriceRepairScale, &Config::SetCarPriceRepairScale);
  property("questMission", &Config::QuestMission, &Config::SetQuestMission);
  field("questMissionByTimeShowAds", config.questMissionByTimeShowAds);
  property("questTimeOut", &Config::QuestTimeOut, &Config::SetQuestTimeOut);
  property("totalCarTraffic", &Config::TotalCarTraffic, &Config::SetTotalCarTraffic);
  property("totalCarRace", &Config::TotalCarRace, &Config::SetTotalCarRace);
}

struct ReadRemote {
  int operator()(const char* key, int now) const { return FirebaseManager::RemoteGetValueInt(key, now); }
  bool operator()(const char* key, bool now) const {
    return FirebaseManager::RemoteGetValueBoolean(key, now);
  }
  float operator()(const char* key, float now) const {
    return FirebaseManager::RemoteGetValueFloat(key, now);
  }
  std::string operator()(const char* key, const std::string& now) const {
    return FirebaseManager::RemoteGetValueString(key, now);
  }
};

void OnFetched(FirebaseStatus outcome) {
  if (outcome != FirebaseStatus::Success) return;
  Guarded("FirebaseRemote", [] {
    MapRemoteKeys(*data::DataManager::GameConfig(), ReadRemote());
    data::DataManager::Save();
  });
  FirebaseManager::LogStatus();
}

platform::RemoteDefaults CurrentValues() {
  platform::RemoteDefaults values;
  MapRemoteKeys(*data::DataManager::GameConfig(), [&values](const char* key, auto value) {
    values[key] = value;
    return value;
  });
  return values;
}

}  // namespace

Routine FirebaseRemote::Init() { co_await FirebaseManager::DoCheckStatus(CurrentValues(), kTimeOut); }

Routine FirebaseRemote::Get() {
  return FirebaseManager::DoFetchRemoteData(&OnFetched, kCacheHours, kTimeOut);
}

}  // namespace ks::services
