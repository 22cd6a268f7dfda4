/*
 * Walks a fixed table of networks and formats for each interstitial or rewarded request and gives
 * it to the first step with an ad ready. The default network and the kind of request choose the
 * chain; Run tries its steps with Applies and passes the winner to Serve, after which the adapter
 * holds the callback. When no step applies, PrepareNextRequest may gather consent or queue a start
 * of ADMOB for a later request, and the caller is told ShowNotAvailable. CanServe puts the same
 * question to the same steps without showing anything.
 */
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

// One attempt in a chain. The format is what gets shown, which can differ from what was asked:
// {IRON, Reward} closes kIronInter, a chain for interstitials.
struct Step {
  AdMediation network;
  AdType format;
  std::string_view eventSuffix;  ///< Empty for no event. Dashboards know these names, the odd ones too.
  std::string_view message;      ///< Empty for none.
};

/// One default network's way through a request of one kind, and what it writes in the log at each turn.
struct Chain {
  // Order is priority: the first step that applies wins. The span only points at the constexpr
  // arrays above the chains, which last for the whole program.
  std::span<const Step> steps;
  std::string_view isLoading;  ///< Its own interstitial is still on its way. Empty where nobody asks.
  std::string_view notAvailable;
  std::string_view noConsent;
  std::string_view initFormat;  ///< Starts the backup network's format of the request's kind.
  std::string_view initRewardInter;
};

// With IRON as the default and only ADMOB's rewarded interstitial ready, the first three steps
// fail and the fourth serves it. The rewarded video stands last, so it is used only when nothing
// before it is ready and interToReward is on.
constexpr Step kIronInter[] = {
    {IRON, Inter, "", "[AdsManager] ShowInterstitial IRON Show"},
    {MAX, Inter, "_iron_max", "[AdsManager] ShowInterstitial IRON --> MAX Show"},
    {ADMOB, Inter, "_iron_admob_inter", "[AdsManager] ShowInterstitial IRON --> ADMOB Show Inter"},
    {ADMOB, RewardInter, "_iron_admob_reward_inter",
     "[AdsManager] ShowInterstitial IRON --> ADMOB Show Reward Inter"},
    {IRON, Reward, "_Reward", "[AdsManager] ShowInterstitial IRON --> IRON Reward"},
};
constexpr Step kMaxInter[] = {
    {MAX, Inter, "", "[AdsManager] ShowInterstitial MAX Show"},
    {IRON, Inter, "_max_iron", "[AdsManager] ShowInterstitial MAX --> IRON Show"},
    {ADMOB, Inter, "_max_admob_reward", "[AdsManager] ShowInterstitial MAX --> ADMOB Show"},
    {ADMOB, RewardInter, "_max_admob_reward_inter", "[AdsManager] ShowInterstitial MAX --> ADMOB Show"},
    {MAX, Reward, "_Reward", "[AdsManager] ShowInterstitial MAX --> MAX Reward"},
};
constexpr Step kAdmobInter[] = {
    {ADMOB, Inter, "", "[AdsManager] ShowInterstitial ADMOB show"},
    {ADMOB, RewardInter, "_admob_reward_inter", "[AdsManager] ShowInterstitial ADMOB --> ADMOB Show"},
    {ADMOB, Reward, "_Reward", "[AdsManager] ShowInterstitial ADMOB Inter --> ADMOB Reward"},
};
constexpr Step kIronReward[] = {
    {IRON, Reward, "", ""},
    {MAX, Reward, "_iron_max", "[AdsManager] ShowVideoReward IRON --> MAX"},
    {ADMOB, Reward, "_iron_admob_reward", "[AdsManager] ShowVideoReward IRON --> ADMOB"},
    {ADMOB, RewardInter, "_iron_admob_reward_inter", "[AdsManager] ShowVideoReward IRON --> ADMOB"},
};
constexpr Step kMaxReward[] = {
    {MAX, Reward, "", ""},
    {IRON, Reward, "_max_iron", "[AdsManager] ShowVideoReward MAX --> IRON"},
    {ADMOB, Reward, "_max_admob_reward", "[AdsManager] ShowVideoReward MAX --> ADMOB"},
    {ADMOB, RewardInter, "_max_admob_reward_inter", "[AdsManager] ShowVideoReward MAX --> ADMOB RewardInter"},
};
constexpr Step kAdmobReward[] = {
    {ADMOB, Reward, "", "[AdsManager] ShowVideoReward ADMOB Show"},
    {ADMOB, RewardInter, "_iron_admob_reward_inter",
     "[AdsManager] ShowVideoReward ADMOB --> ADMOB RewardInter"},
};

constexpr Chain kIronInterChain{
    kIronInter,
    "[AdsManager] ShowInterstitial IRON Inter --> IS LOADING",
    "[AdsManager] ShowInterstitial IRON --> NOT AVAIABLE --> Try call show again",
    "[AdsManager] ShowInterstitial IRON --> ADMOB --> CanRequestAds: FALSE --> RESET",
    "[AdsManager] ShowInterstitial IRON --> NOT AVAIABLE --> ADMOB Init Inter",
    "[AdsManager] ShowInterstitial IRON --> NOT AVAIABLE --> ADMOB Init InterReward",
};
// Its closing line was always the loading one; the logs people search keep it so.
constexpr Chain kMaxInterChain{
    kMaxInter,
    "[AdsManager] ShowInterstitial MAX Inter --> IS LOADING",
    "[AdsManager] ShowInterstitial MAX Inter --> IS LOADING",
    "[AdsManager] ShowInterstitial MAX --> ADMOB --> CanRequestAds: FALSE --> RESET",
    "[AdsManager] ShowInterstitial MAX --> NOT AVAIABLE --> ADMOB Init Inter",
    "[AdsManager] ShowInterstitial MAX --> NOT AVAIABLE --> ADMOB Init Reward Inter",
};
constexpr Chain kAdmobInterChain{
    kAdmobInter,
    "",
    "[AdsManager] ShowInterstitial ADMOB --> NOT AVAIABLE --> Try call show again",
    "[AdsManager] ShowInterstitial ADMOB --> CanRequestAds: FALSE --> RESET",
    "[AdsManager] ShowInterstitial ADMOB --> NOT AVAIABLE --> ADMOB Init Inter",
    "[AdsManager] ShowInterstitial ADMOB --> NOT AVAIABLE --> ADMOB Init Reward Inter",
};
constexpr Chain kIronRewardChain{
    kIronReward,
    "",
    "[AdsManager] ShowVideoReward IRON --> NOT AVAIABLE --> Try call show again",
    "[AdsManager] ShowVideoReward IRON --> ADMOB --> CanRequestAds: FALSE --> RESET",
    "[AdsManager] ShowVideoReward IRON --> NOT AVAIABLE --> ADMOB Init Reward",
    "[AdsManager] ShowVideoReward IRON --> NOT AVAIABLE --> ADMOB Init Reward Inter",
};
constexpr Chain kMaxRewardChain{
    kMaxReward,
    "",
    "[AdsManager] ShowVideoReward MAX --> NOT AVAIABLE --> Try call show again",
    "[AdsManager] ShowVideoReward MAX --> ADMOB --> CanRequestAds: FALSE --> RESET",
    "[AdsManager] ShowVideoReward MAX --> NOT AVAIABLE --> ADMOB Init Reward",
    "[AdsManager] ShowVideoReward MAX --> NOT AVAIABLE --> ADMOB Init Reward Inter",
};
constexpr Chain kAdmobRewardChain{
    kAdmobReward,
    "",
    "[AdsManager] ShowVideoReward ADMOB --> NOT AVAIABLE --> Try call show again",
    "[AdsManager] ShowVideoReward ADMOB --> CanRequestAds: FALSE --> RESET",
    "[AdsManager] ShowVideoReward ADMOB --> NOT AVAIABLE --> ADMOB Init Reward",
    "[AdsManager] ShowVideoReward ADMOB --> NOT AVAIABLE --> ADMOB Init Reward Inter",
};

// Needs a live manager. Whatever is neither IRON nor MAX gets ADMOB's adapter, so Run and CanServe
// turn NONE away before they get this far.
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
  // Read once when the request is built, so its chain, its adapter and the reports it makes agree
  // on the default network.
  AdMediation first = AdsManager::DefaultMediation();

  void Run() const {
    if (first == NONE) return RefuseWithoutNetwork();
    const Chain& chain = ChainOfDefault();
    for (const Step& step : chain.steps) {
      // The adapter now holds the callback, so nothing below may report or answer as well.
      if (Applies(step)) return Serve(step);
    }
    // Asked only after every step has failed, so a loading interstitial does not hold back a
    // fallback that is ready. While it loads, no backup is started and no consent gathered. An
    // empty isLoading, as in the ADMOB and rewarded chains, skips the question.
    if (!chain.isLoading.empty() && AdapterOf(first).StatusInter() == AdEvent::LoadRequest) {
      Log::Write(LogLevel::Warning, chain.isLoading);
    } else {
      PrepareNextRequest(chain);
      Log::Write(LogLevel::Warning, chain.notAvailable);
    }
    Report(AdEvent::ShowNotAvailable);
    Answer(onResult, AdEvent::ShowNotAvailable, Reward);
  }

  const Chain& ChainOfDefault() const {
    if (first == IRON) return type == Inter ? kIronInterChain : kIronRewardChain;
    if (first == MAX) return type == Inter ? kMaxInterChain : kMaxRewardChain;
    return type == Inter ? kAdmobInterChain : kAdmobRewardChain;
  }

  // True for the step that shows exactly what was asked, on the default network itself. ADMOB is
  // left out, so its own ad is logged as a warning and TestForceBackup does not skip it.
  bool IsPlaceholdersOwnAd(const Step& step) const {
    return first != ADMOB && step.network == first && step.format == type;
  }

  bool Applies(const Step& step) const {
    // With IRON as the default, an interstitial request skips {IRON, Inter} but may still reach
    // {IRON, Reward}, because only the requested format counts as the network's own.
    if (IsPlaceholdersOwnAd(step) && AdsManager::TestForceBackup) return false;
    // The switch covers the full rewarded video only; a rewarded interstitial may stand in without
    // it.
    if (type == Inter && step.format == Reward && !AdsManager::interToReward) return false;
    // Lists goes first, so the adapter of a network that is not configured is not asked here.
    return AdsManager::SettingsAds().Lists(step.network) && IsReady(step.network, step.format);
  }

  void Serve(const Step& step) const {
    if (!step.message.empty())
      Log::Write(IsPlaceholdersOwnAd(step) ? LogLevel::Info : LogLevel::Warning, step.message);
    if (!step.eventSuffix.empty()) {
      // The name starts with the type that was asked for, not the format shown, while the
      // parameters carry the network that serves.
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

  void PrepareNextRequest(const Chain& chain) const {
    // Consent comes before everything else: without it no backup is started in this round, and a
    // later failed request goes through these checks again.
    if (!UMP::CanRequestAds()) {
      Log::Write(LogLevel::Warning, chain.noConsent);
      MainThreadDispatcher::Enqueue(UMP::DOGatherConsent(true));
      return;
    }
    if (!AdsManager::SettingsAds().Lists(ADMOB)) return;

    const AdmobHelper& admob = *AdsManager::ADMOB();
    const data::GameConfig& config = AdsManager::GameConfig();
    // At most one format is started per failed request. Say IRON is the default and both backup
    // switches are on: a failed interstitial starts ADMOB's Inter, and a later one, once
    // IsInitInter is true, starts RewardInter. With ADMOB as the default, adUseBackup is not
    // consulted, but adUseBackupRewardInter still is.
    if ((first == ADMOB || config.adUseBackup) &&
        !(type == Inter ? admob.IsInitInter() : admob.IsInitReward())) {
      Log::Write(LogLevel::Warning, chain.initFormat);
      StartBackup(type);
    } else if (config.adUseBackupRewardInter && !admob.IsInitRewardInter()) {
      Log::Write(LogLevel::Warning, chain.initRewardInter);
      StartBackup(RewardInter);
    }
  }

  // With no chain to walk there is nothing to prepare either, so neither consent nor a backup is
  // looked into.
  void RefuseWithoutNetwork() const {
    if (type == Inter) {
      Log::Error("[AdsManager] ShowInterstitial Show --> NOT AVAIABLE ------------------------------");
      Answer(onResult, AdEvent::ShowNotAvailable, Inter);
      Report(AdEvent::ShowNotAvailable);
    } else {
      Log::Error("[AdsManager] ShowVideoReward --> NOT AVAIABLE ------------------------------");
      Report(AdEvent::ShowNotAvailable);
      Answer(onResult, AdEvent::ShowNotAvailable, Reward);
    }
  }

  void Report(AdEvent event) const { AdsManager::SetStatus(first, type, event, placement, item); }
};

}  // namespace

bool IsReady(AdMediation network, AdType type) {
  // Has to be caught here, or RewardInter would be taken for Reward below. For a network other
  // than ADMOB the answer is simply false.
  if (type == RewardInter) return network == ADMOB && AdsManager::ADMOB()->RewardInterIsReady();
  return type == Inter ? AdapterOf(network).InterIsReady() : AdapterOf(network).RewardIsReady();
}

void RunFallbackChain(AdType type, const AdCallback& onResult, const std::string& placementName,
                      const std::string& itemName) {
  AdsManager::SetStatus(AdsManager::DefaultMediation(), type, AdEvent::ShowRequest, placementName, itemName);
  Request{type, onResult, OrDefault(placementName), OrDefault(itemName)}.Run();
}

bool CanServe(AdType type) {
  // Applies reads only the type and the default network, so the callback and the names can stay
  // empty. It sees interToReward and TestForceBackup as they are at this moment.
  const Request request{type, {}, {}, {}};
  if (request.first == NONE) return false;
  return std::ranges::any_of(request.ChainOfDefault().steps,
                             [&](const Step& step) { return request.Applies(step); });
}

void StartBackup(AdType format) {
  const Ref<AdmobHelper> admob = AdsManager::ADMOB();
  // The first load waits for the start to report success; after a failed start nothing is loaded.
  // The requested format is the only one loaded.
  MainThreadDispatcher::Enqueue(admob->DOInit([admob, format](bool isInit) {
    if (!isInit) return;
    if (format == Inter) admob->InterInit();
    if (format == Reward) admob->RewardInit();
    if (format == RewardInter) admob->RewardInterInit();
  }));
}

}  // namespace ks::ads
