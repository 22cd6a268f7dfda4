#include "ads/fallback_chain.h"

#include <algorithm>
#include <span>

#include "ads/adapters/admob_helper.h"
#include "ads/adapters/iron_helper.h"
#include "ads/adapters/max_helper.h"
#include "ads/ads_manager.h"
#include "ads/ump.h"
#include "data/config/game_config.h"
#include "foundation/framework/main_thread_dispatcher.h"

namespace ks::ads {
namespace {

using enum AdMediation;
using enum AdType;
using foundation::MainThreadDispatcher;

struct Step {
  AdMediation network;
  AdType format;
  std::string_view eventSuffix;  ///< Empty for no event. Dashboards know these names, the odd ones too.
  std::string_view message;
};

constexpr Step kIronInter[] = {
    {IRON, Inter, "", "IRON Show"},
    {MAX, Inter, "_iron_max", "IRON --> MAX Show"},
    {ADMOB, Inter, "_iron_admob_inter", "IRON --> ADMOB Show Inter"},
    {ADMOB, RewardInter, "_iron_admob_reward_inter", "IRON --> ADMOB Show Reward Inter"},
    {IRON, Reward, "_Reward", "IRON --> IRON Reward"},
};
constexpr Step kMaxInter[] = {
    {MAX, Inter, "", "MAX Show"},
    {IRON, Inter, "_max_iron", "MAX --> IRON Show"},
    {ADMOB, Inter, "_max_admob_reward", "MAX --> ADMOB Show"},
    {ADMOB, RewardInter, "_max_admob_reward_inter", "MAX --> ADMOB Show"},
    {MAX, Reward, "_Reward", "MAX --> MAX Reward"},
};
constexpr Step kAdmobInter[] = {
    {ADMOB, Inter, "", "ADMOB show"},
    {ADMOB, RewardInter, "_admob_reward_inter", "ADMOB --> ADMOB Show"},
    {ADMOB, Reward, "_Reward", "ADMOB Inter --> ADMOB Reward"},
};
constexpr Step kIronReward[] = {
    {IRON, Reward, "", ""},
    {MAX, Reward, "_iron_max", "IRON --> MAX"},
    {ADMOB, Reward, "_iron_admob_reward", "IRON --> ADMOB"},
    {ADMOB, RewardInter, "_iron_admob_reward_inter", "IRON --> ADMOB"},
};
constexpr Step kMaxReward[] = {
    {MAX, Reward, "", ""},
    {IRON, Reward, "_max_iron", "MAX --> IRON"},
    {ADMOB, Reward, "_max_admob_reward", "MAX --> ADMOB"},
    {ADMOB, RewardInter, "_max_admob_reward_inter", "MAX --> ADMOB RewardInter"},
};
constexpr Step kAdmobReward[] = {
    {ADMOB, Reward, "", "ADMOB Show"},
    {ADMOB, RewardInter, "_iron_admob_reward_inter", "ADMOB --> ADMOB RewardInter"},
};

AdsBase& AdapterOf(AdMediation network) {
  const AdsManager& manager = **AdsManager::instance;
  if (network == IRON) return *manager.iron;
  if (network == MAX) return *manager.max;
  return *manager.admob;
}

std::string OrDefault(const std::string& name) { return name.empty() ? "default" : name; }

struct Request {
  AdType type;
  AdCallback onResult;
  std::string placement;
  std::string item;
  AdMediation first = AdsManager::DefaultMediation();

  void Run() const {
    if (first == NONE) return RefuseWithoutNetwork();
    for (const Step& step : Chain()) {
      if (Applies(step)) return Serve(step);
    }
    if (type == Inter && first != ADMOB && AdapterOf(first).StatusInter() == AdEvent::LoadRequest) {
      Say(fmt::format("{} Inter --> IS LOADING", first));
    } else {
      PrepareNextRequest();
      Say(type == Inter && first == MAX ? "MAX Inter --> IS LOADING"
                                        : fmt::format("{} --> NOT AVAIABLE --> Try call show again", first));
    }
    Report(AdEvent::ShowNotAvailable);
    Answer(onResult, AdEvent::ShowNotAvailable, Reward);
  }

  std::span<const Step> Chain() const {
    using Steps = std::span<const Step>;
    if (first == IRON) return type == Inter ? Steps(kIronInter) : kIronReward;
    if (first == MAX) return type == Inter ? Steps(kMaxInter) : kMaxReward;
    return type == Inter ? Steps(kAdmobInter) : kAdmobReward;
  }

  bool IsPlaceholdersOwnAd(const Step& step) const {
    return first != ADMOB && step.network == first && step.format == type;
  }

  bool Applies(const Step& step) const {
    if (IsPlaceholdersOwnAd(step) && AdsManager::TestForceBackup) return false;
    if (type == Inter && step.format == Reward && !AdsManager::interToReward) return false;
    return AdsManager::SettingsAds().Lists(step.network) && IsReady(step.network, step.format);
  }

  void Serve(const Step& step) const {
    if (!step.message.empty())
      Say(step.message, IsPlaceholdersOwnAd(step) ? LogLevel::Info : LogLevel::Warning);
    if (!step.eventSuffix.empty()) {
      AdsManager::LogEvent(type, fmt::format("ad_{}{}", type, step.eventSuffix),
                           AdsManager::ParamsBase(type, placement, item, step.network, "none"));
    }
    if (step.format == RewardInter) {
      AdsManager::ADMOB()->ShowRewardedInterstitial(onResult, placement, item);
    } else if (step.format == Reward) {
      AdapterOf(step.network).ShowVideoRewarded(onResult, placement, item);
    } else {
      AdapterOf(step.network).ShowInterstitial(onResult, placement, item);
    }
  }

  void PrepareNextRequest() const {
    if (!UMP::CanRequestAds()) {
      Say(fmt::format("{}{} --> CanRequestAds: FALSE --> RESET", first, first == ADMOB ? "" : " --> ADMOB"));
      MainThreadDispatcher::Enqueue(UMP::DOGatherConsent(true));
      return;
    }
    if (!AdsManager::SettingsAds().Lists(ADMOB)) return;

    const AdmobHelper& admob = *AdsManager::ADMOB();
    const data::GameConfig& config = AdsManager::GameConfig();
    if ((first == ADMOB || config.adUseBackup) &&
        !(type == Inter ? admob.IsInitInter() : admob.IsInitReward())) {
      Say(fmt::format("{} --> NOT AVAIABLE --> ADMOB Init {}", first, type));
      StartBackup(type);
    } else if (config.adUseBackupRewardInter && !admob.IsInitRewardInter()) {
      Say(fmt::format("{} --> NOT AVAIABLE --> ADMOB Init {}", first,
                      first == IRON && type == Inter ? "InterReward" : "Reward Inter"));
      StartBackup(RewardInter);
    }
  }

  void RefuseWithoutNetwork() const {
    Say(fmt::format("{}--> NOT AVAIABLE ------------------------------", type == Inter ? "Show " : ""),
        LogLevel::Error);
    if (type == Reward) Report(AdEvent::ShowNotAvailable);
    Answer(onResult, AdEvent::ShowNotAvailable, type);
    if (type == Inter) Report(AdEvent::ShowNotAvailable);
  }

  void Report(AdEvent event) const { AdsManager::SetStatus(first, type, event, placement, item); }

  void Say(std::string_view message, LogLevel level = LogLevel::Warning) const {
    Log::Write(level, fmt::format("[AdsManager] {} {}",
                                  type == Inter ? "ShowInterstitial" : "ShowVideoReward", message));
  }
};

}  // namespace

bool IsReady(AdMediation network, AdType type) {
  if (type == RewardInter) return network == ADMOB && AdsManager::ADMOB()->RewardInterIsReady();
  return type == Inter ? AdapterOf(network).InterIsReady() : AdapterOf(network).RewardIsReady();
}

void RunFallbackChain(AdType type, const AdCallback& onResult, const std::string& placementName,
                      const std::string& itemName) {
  AdsManager::SetStatus(AdsManager::DefaultMediation(), type, AdEvent::ShowRequest, placementName, itemName);
  Request{type, onResult, OrDefault(placementName), OrDefault(itemName)}.Run();
}

bool CanServe(AdType type) {
  const Request request{type, {}, {}, {}};
  if (request.first == NONE) return false;
  return std::ranges::any_of(request.Chain(), [&](const Step& step) { return request.Applies(step); });
}

void StartBackup(AdType format) {
  const Ref<AdmobHelper> admob = AdsManager::ADMOB();
  MainThreadDispatcher::Enqueue(admob->DOInit([admob, format](bool isInit) {
    if (!isInit) return;
    if (format == Inter) admob->InterInit();
    if (format == Reward) admob->RewardInit();
    if (format == RewardInter) admob->RewardInterInit();
  }));
}

}  // namespace ks::ads
