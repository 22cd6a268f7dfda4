// The manager's life, the banner and the medium rectangle, and the ad on coming back to the game.
#include "ads/ads_manager.h"

#include "ads/adapters/admob_helper.h"
#include "ads/adapters/iron_helper.h"
#include "ads/adapters/max_helper.h"
#include "ads/placements/adverty.h"
#include "ads/ui/ads_toast.h"
#include "ads/ui/banner_area.h"
#include "data/hub/data_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_rect.h"
#include "foundation/framework/main_thread_dispatcher.h"
#include "foundation/ui/ui_anim_manager.h"
#include "platform/services.h"
#include "services/debug/debug_mode.h"

namespace ks::ads {
namespace {

constexpr float kLayoutWait = 0.125f;  // Seconds given to the interface to settle.

// Stands in while DataManager has no live data. GameConfig and UserData return references, so a
// value written through them at that time lands here and not in the player's data.
struct Fallbacks {
  Fallbacks() {
    config.timePlayToShowAd = 15.f;
    config.timePlayToShowAdReduce = 0.f;
    config.timeToWaitOpenAd = 5.f;
    config.timePlayToShowOpenAd = 15.f;
  }
  data::GameConfig config;
  data::UserData user;
};

Global<Fallbacks> fallbacks;
Global<std::shared_ptr<AdsSettings>> heldSettings;

/// False when the manager had to be made first.
bool HadInstance() {
  // CheckInstance throws when it cannot make a manager, so false means that one has just been
  // made.
  if (AdsManager::instance) return true;
  AdsManager::CheckInstance();
  return false;
}

// The operation is virtual, so the call reaches the adapter's own override. The instance is used
// without a test: callers must go through HadInstance first.
void RouteToBanner(void (IAdsBase::*operation)()) {
  const AdsManager& manager = **AdsManager::instance;
  switch (AdsManager::SettingsAds().useBanner) {
    case AdMediation::IRON: return (*manager.iron.*operation)();
    case AdMediation::MAX: return (*manager.max.*operation)();
    case AdMediation::ADMOB: return (*manager.admob.*operation)();
    case AdMediation::NONE: return;
  }
}

// The first network in the list is the default. With IRON before ADMOB, ADMOB still starts, but
// its interstitial and rewarded ads are not set up here.
void OnAdmobStarted(bool isInit) {
  const bool isDefault = AdsManager::DefaultMediation() == AdMediation::ADMOB;
  AdsManager::Log("AdmobHelper Init {}{}", ToUpper(ToText(isInit)),
                  isDefault ? " --> AUTO LOAD" : " --> DON'T LOAD");
  if (!isDefault || !isInit) return;  // Without consent it has not started, and nothing may be requested.
  AdsManager::ADMOB()->InterInit();
  AdsManager::ADMOB()->RewardInit();
}

}  // namespace

// The resource is loaded on first use and then kept. A failed load is not remembered: the next
// call tries again, as it does after SetSettingsAds has been given null.
AdsSettings& AdsManager::SettingsAds() {
  if (!heldSettings) heldSettings = Resources::Load<AdsSettings>(AdsSettings::kResource);
  if (!heldSettings) {
    throw std::runtime_error(
        fmt::format("[AdsManager]AdsSettings NULL --> create the resource \"{}\"", AdsSettings::kResource));
  }
  return **heldSettings;
}

void AdsManager::SetSettingsAds(std::shared_ptr<AdsSettings> settings) { heldSettings = std::move(settings); }

AdMediation AdsManager::DefaultMediation() {
  return AdsNetwork().empty() ? AdMediation::NONE : AdsNetwork().front();
}

// Null while there is no manager; unlike CheckInstance, this does not make one.
Ref<AdmobHelper> AdsManager::ADMOB() { return instance ? instance->admob : nullptr; }

data::GameConfig& AdsManager::GameConfig() {
  const auto live = data::DataManager::GameConfig();
  return live ? *live : fallbacks->config;
}

data::UserData& AdsManager::UserData() {
  const auto live = data::DataManager::UserData();
  return live ? *live : fallbacks->user;
}

// The first manager to wake keeps the place. A later one destroys its own node and leaves
// `instance` untouched.
void AdsManager::OnWake() {
  try {
    if (instance) {
      Log::Warning("[AdsManager] Destroy{}", instance->GetNode().Name());
      // Its toast and its consent component must not wake: they would take the place of the living ones.
      GetNode().SetActive(false);
      GetNode().Destroy();
      return;
    }
    instance = *this;
    GetNode().KeepAcrossScenes();
    LastTimeShowAd();  // The pacing counts from here.
  } catch (const std::exception& exception) {
    Log::Error("[AdsManager] Exception: {}", exception.what());
  }
}

void AdsManager::OnStart() {
  RefreshInternetStatus();
  // The inner function keeps `cause` as a view, so it must be given text that outlives the
  // subscription, such as the literals below.
  const auto updateBannerArea = [this](std::string_view cause) {
    return [this, cause](bool) {
      Log("{}", cause);
      StartRoutine(UpdateBannerArea());
    };
  };
  data::UserDataBase::OnVIPChanged->Add(this, updateBannerArea("UserData_OnVIPChanged"));
  data::UserDataBase::OnRemovedAdsChanged->Add(this, updateBannerArea("OnRemovedAdsChanged"));
  services::DebugMode::OnChanged->Add(this, [this](bool isOn) { isDebug = isOn; });
  platform::Get().MobileAds().onAppStateChanged.Add(this, [this](platform::AppState state) {
    if (state == platform::AppState::Foreground) CheckAppOpen();
  });
  isDebug = services::DebugMode::IsOn();
}

// On return `instance` is set; otherwise this has thrown. Code after the call can use it without a
// test.
void AdsManager::CheckInstance() {
  if (instance) return;
  if (const TemplateRef source = Resources::Load<Template>(kTemplate))
    instance = Instantiate(source).Get<AdsManager>();
  if (!instance) throw std::runtime_error(std::string(kMissingMessage));
}

// Does nothing without a manager, since the routine needs one to run on.
void AdsManager::Init(bool initBanner) {
  if (instance) instance->StartRoutine(DOInit(initBanner));
}

// Networks start one after another in the list's order, and the wait for ADMOB holds back all that
// follows. IsInit turns true last; until then CheckAppOpen shows nothing.
Routine AdsManager::DOInit(bool initBanner) {
  CheckInstance();
  if (IsInit) co_return;

  // A copy of its own, so that a change to the list during a wait cannot upset the loop.
  const std::vector<AdMediation> networks = AdsNetwork();
  for (const AdMediation network : networks) {
    Log("[AdsManager] Init {}", network);
    if (network == AdMediation::IRON) {
      instance->iron->Init(instance->isDebug);
    } else if (network == AdMediation::MAX) {
      instance->max->Init(instance->isDebug);
    } else if (network == AdMediation::ADMOB) {
      co_await instance->admob->DOInit(OnAdmobStarted);
    } else {
      LogError("[AdsManager] Init {} NOT SUPPORT", network);
    }
  }
  co_await AdvertyHelper::DOInit();
  co_await UpdateBannerArea();
  if (initBanner) InitBanner();
  IsInit = true;
}

void AdsManager::InitBanner() {
  if (!HadInstance()) return;
  IsShowBannerRequest = true;
  RouteToBanner(&IAdsBase::BannerInit);
}

void AdsManager::ShowBanner() {
  if (IsNotShowAds() || !HadInstance()) return;
  IsShowBannerRequest = true;
  RouteToBanner(&IAdsBase::BannerShow);
}

// Unlike ShowBanner, this also runs when ads are switched off. The flag records what the game last
// asked for, and IEShowAdOpen reads it to restore the banner.
void AdsManager::HideBanner() {
  if (!HadInstance()) return;
  IsShowBannerRequest = false;
  RouteToBanner(&IAdsBase::BannerHide);
}

void AdsManager::DestroyBanner() {
  if (HadInstance()) RouteToBanner(&IAdsBase::BannerDestroy);
}

// The position and offset are kept so that IEShowAdOpen can repeat the call after its ad. Each
// setting other than MAX goes to ADMOB, even NONE.
void AdsManager::ShowMrec(BannerPos position, Vec2i offsetPosition) {
  if (IsNotShowAds() || !HadInstance()) return;
  IsShowMrecRequest = true;
  lastMrecPos_ = position;
  lastOffsetPosition_ = offsetPosition;
  if (SettingsAds().useMRec == AdMediation::MAX) {
    instance->max->MrecShow();
  } else {
    instance->admob->MrecShow(position, offsetPosition, "default", "default");
  }
}

void AdsManager::HideMrec() {
  if (!HadInstance()) return;
  IsShowMrecRequest = false;
  if (SettingsAds().useMRec == AdMediation::MAX) {
    instance->max->MrecHide();
  } else {
    instance->admob->MrecHide();
  }
}

// Tries the registered root, then the manager component in the scene, then a node by name. The
// result is null when none of them leads to a rectangle.
Ref<UiRect> AdsManager::FindInterfaceRoot() {
  if (const auto root = foundation::UIAnimManager::RootRectTransform()) return root;
  const auto animManager = Scenes::Find<foundation::UIAnimManager>();
  const Ref<Node> node = animManager ? animManager->GetNode() : Scenes::FindNode("UIManager");
  return node ? node->Get<UiRect>() : nullptr;
}

Routine AdsManager::UpdateBannerArea() {
  if (!instance || SettingsAds().useBanner == AdMediation::NONE) co_return;
  co_await Seconds(kLayoutWait);

  // Inactive shapes are included because this loop may have switched them off earlier; otherwise
  // they could not be found and switched on again.
  for (const auto& shape : Scenes::FindAll<AdsBannerObj>(Search::IncludeInactive))
    shape->SetActive(!IsNotShowAds());

  if (!instance->parentTransform) instance->parentTransform = FindInterfaceRoot();
  const Ref<UiRect> parent = instance->parentTransform;
  // The height is the divisor below, so the loop waits until the layout gives one that is not
  // zero. Without a parent it does not run at all.
  for (float height = 0.f; parent && height == 0.f;) {
    height = parent->Height();
    co_await Seconds(kLayoutWait);
  }
  if (parent) {
    // The setting becomes a share of the interface's height: 160 on a height of 1600 gives 0.1.
    const float share = static_cast<float>(SettingsAds().customSafeBannerArea) / parent->Height();
    const BannerPos position = IsNotShowAds() ? BannerPos::None : SettingsAds().bannerPosition;
    for (const auto& area : *AdsBannerAreaList) area->SetArea(share, position);
  }
  if (IsNotShowAds()) DestroyBanner();
}

// The routine is handed to the dispatcher and not run inside the app-state event that leads here.
void AdsManager::CheckAppOpen() {
  if (IsInit && !IsNotShowAds()) foundation::MainThreadDispatcher::Enqueue(IEShowAdOpen());
}

Routine AdsManager::IEShowAdOpen() {
  co_await EndOfFrame();
  if (!ADMOB()) co_return;
  if (!ADMOB()->IsInit()) {
    LogError("[AdsManager] ADMOB is NOT init!!!");
    co_return;
  }

  const float wait = GameConfig().timeToWaitOpenAd;
  const bool isTime = IsTimeToShowAdOpen();
  if (isTime) Log("[AdsManager] ShowAdOpen timeToWaitOpenAd: {}", ToText(wait));
  // A waiting time of zero or less switches this ad off, whatever the pacing says.
  if (!isTime || !IsTimeToShowAdOpen() || wait <= 0.f) {
    AdsToast::HideLoading();
    co_return;
  }

  // Both flags are copied first because HideMrec and HideBanner set them to false. Read
  // afterwards, they would say that there is nothing to restore.
  const bool hadBanner = *IsShowBannerRequest;
  const bool hadMrec = *IsShowMrecRequest;
  HideMrec();
  co_await EndOfFrame();
  HideBanner();
  co_await EndOfFrame();

  AdsToast::ShowLoading(AdsToast::messageDefault, wait, false);
  // The loading screen and the ad get the same waiting time. No callback is passed: the routine
  // simply goes on when the show has ended.
  co_await ADMOB()->DOShowAppOpen(nullptr, "app_open", "default", wait);
  co_await EndOfFrame();

  // ShowBanner and ShowMrec test IsNotShowAds again, so nothing comes back if ads were switched
  // off in the meantime.
  if (hadBanner) ShowBanner();
  if (hadMrec) ShowMrec(*lastMrecPos_, *lastOffsetPosition_);
  Log("[AdsManager] ShowAdOpen --> ShowBanner: {} ShowMrec: {}", ToText(hadBanner), ToText(hadMrec));
  AdsToast::HideLoading();
}

}  // namespace ks::ads
