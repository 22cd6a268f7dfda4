/*
 * Takes the launch from a muted loading toast to the active play scene as a chain of awaited
 * routines. Data and remote settings come first, then the update offer, consent and the ad
 * network, because the choice of ads reads what those steps gathered. If the banner ad is ready,
 * the age gate takes over, and its ending leads into the last stage; otherwise that stage follows
 * directly. There the scenes load, a ready interstitial is shown, the sound fades in, and the
 * showing flag is cleared before the node is destroyed.
 */
#include "flow/splash/ads_splash.h"

#include "ads/adapters/admob_helper.h"
#include "ads/ads_manager.h"
#include "ads/placements/admob_interstitial.h"
#include "ads/placements/admob_mrec.h"
#include "ads/ui/ads_toast.h"
#include "ads/ump.h"
#include "data/hub/data_manager.h"
#include "engine/audio/audio_listener.h"
#include "engine/storage/preferences.h"
#include "services/analytics/attribution.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/firebase_remote.h"
#include "services/store/in_app_update.h"

namespace ks::flow {
namespace {

using ads::AdEvent;
using ads::AdsManager;
using ads::AdsToast;
using ads::AdType;
using data::DataManager;
using services::FirebaseManager;

constexpr std::string_view kInterstitialCountKey = "isShowInterstitial";
constexpr std::string_view kBannerCountKey = "isShowBanner";
constexpr const char* kPlacement = "ftue_open";
constexpr float kVolumeStep = 0.05f;  ///< A frame.
constexpr int kPausesAfterActivation = 10;

void ShowStep(std::string_view message, float progress, float duration = 0.5f) {
  AdsToast::SetUpdate(message, progress, duration, true);
}

// Saved at once, so the count does not depend on a later save in the same launch.
void CountOneMore(std::string_view key) {
  Preferences::SetInt(key, Preferences::GetInt(key) + 1);
  Preferences::Save();
}

void RemindToWait() { Log::Warning("Other logic must wait while AdsSplash::IsShowing is true"); }

}  // namespace

int AdsSplash::ShowInterstitial() {
  // Without a game config the limit is one launch.
  return DataManager::GameConfig() ? DataManager::GameConfig()->adShowInterFTUE : 1;
}

bool AdsSplash::IsShowInterstitial() {
  // With a limit of 2, stored counts of 0 and 1 still allow an ad, and a count of 2 ends it.
  return Preferences::GetInt(kInterstitialCountKey) < ShowInterstitial();
}

void AdsSplash::SetIsShowInterstitial(bool) { CountOneMore(kInterstitialCountKey); }

// Only a confirmed year raises this count, so a gate that closes by itself is due again at the
// next launch.
bool AdsSplash::IsShowBanner() { return Preferences::GetInt(kBannerCountKey) == 0; }

void AdsSplash::SetIsShowBanner(bool) { CountOneMore(kBannerCountKey); }

void AdsSplash::OnStart() {
  IsShowing = true;
  if (!interAd) interAd = GetNode().Get<ads::AdmobInterstitial>();
  if (!mrecAd) mrecAd = GetNode().Get<ads::AdmobMrec>();
  actionScreen->SetActive(false);
  // The sound stays off until the fade at the end of IECheckToShowInterOpen.
  AudioListener::SetVolume(0.f);
  // The gate's buttons are wired before the routine starts, since that routine may open the gate.
  SetUpAgeGate();
  StartRoutine(DOLoad());
}

void AdsSplash::OnDestroy() {
  IsShowing = false;
  AdsToast::HideLoading();
  AdsManager::SetStatus(ads::AdMediation::ADMOB, AdType::InterOpen, AdEvent::None);
}

Routine AdsSplash::DOLoad() {
  co_await StartServices();
  co_await OfferUpdate();
  co_await StartAdNetwork();

  // Asked only now, because the user data arrives in StartServices and the consent in
  // StartAdNetwork. One failed condition skips both ads and the gate.
  const bool adsAllowed = ads::UMP::CanRequestAds() && !DataManager::InReview() &&
                          !DataManager::UserData()->IsVIP() && !DataManager::UserData()->IsRemovedAds();
  if (adsAllowed) {
    co_await Pause();
    if (IsShowBanner()) co_await IELoadMrecOpen();
    co_await Pause();
    if (IsShowInterstitial()) co_await IELoadInterOpen();
    if (mrecAd && mrecAd->IsCanShowAd()) {
      co_await OpenAgeGate();
      // Returns here because the gate itself goes on to IECheckToShowInterOpen, by its countdown
      // or by the confirm button. Falling through would run the last stage twice.
      co_return;
    }
  }
  co_await Pause();
  co_await IECheckToShowInterOpen();
}

Routine AdsSplash::StartServices() {
  AdsManager::Log("Data manager initialize....");
  AdsToast::ShowLoading("Data manager initialize...", 60.f, false);
  co_await Pause();
  // The later steps read the game config and user data, so this must finish before them.
  co_await DataManager::DOLoad();

  AdsManager::Log("Checking ATT...");
  ShowStep("Checking ATT...", 0.1f);
  co_await Pause();
  co_await services::ATTHelper::DOCheckATT();

  AdsManager::Log("Firebase Manager initialize...");
  ShowStep("Firebase Manager initialize......", 0.15f);
  co_await Pause();
  co_await services::FirebaseRemote::Init();

  AdsManager::Log("Firebase manager getting remote config...");
  ShowStep("Firebase manager getting remote config...", 0.2f);
  co_await Pause();
  co_await services::FirebaseRemote::Get();
}

Routine AdsSplash::OfferUpdate() {
  const bool isForceUpdate = DataManager::IsForceUpdate();
  // A forced update is offered even when the config has in-app updates switched off.
  if (!isForceUpdate && !DataManager::GameConfig()->inAppUpdate) co_return;
  AdsManager::Log("Checking new version...");
  ShowStep("Checking new version...", 0.25f);
  co_await Pause();

  bool isAvailable = false;
  // The answer is written into a local of this routine, which stays suspended, and so keeps it
  // alive, while the check is awaited.
  co_await inAppUpdate->CheckForUpdate([&isAvailable](bool answer) { isAvailable = answer; });
  if (isAvailable) co_await inAppUpdate->DOShow({}, isForceUpdate);
}

Routine AdsSplash::StartAdNetwork() {
  FirebaseManager::LogATTrackingStatus();
  AdsManager::Log("Checking UMP...");
  ShowStep("\"We\" asks for your consent to improve the best experience!", 0.3f);
  co_await Pause();
  co_await ads::UMP::DOGatherConsent(false);

  ShowStep("Ads manager init...", 0.35f);
  FirebaseManager::LogEvent("ad_manganger_init");
  co_await Pause();
  co_await AdsManager::ADMOB()->DOInit({});
}

Routine AdsSplash::IELoadMrecOpen() {
  AdsManager::IsShowMrecRequest = false;
  mrecAd->InitAd(AdsManager::SettingsAds().AdmobUnits().mrecOpenIds, kPlacement, kPlacement);
  ShowStep("Checking... resource data...", 0.4f);
  co_await Pause();
  // The callback does nothing; DOLoad asks the ad itself afterwards whether it can be shown.
  co_await mrecAd->IELoadAds([](platform::BannerViewRef, AdEvent) {});
  co_await Pause();
}

Routine AdsSplash::IELoadInterOpen() {
  AdsManager::IsShowMrecRequest = false;
  interAd->InitAd(AdsManager::SettingsAds().AdmobUnits().interOpenIds, kPlacement, kPlacement);
  ShowStep("Checking... open world data...", 0.5f);
  co_await Pause();
  co_await interAd->IELoadAds([](AdEvent, AdType) {}, true);
  co_await Pause();
}

// The shared end of the launch, reached from DOLoad directly or from either way out of the age
// gate. The ad comes after the scenes are in place, so the game is ready behind it.
Routine AdsSplash::IECheckToShowInterOpen() {
  ShowStep("Game manager init...", 0.7f);
  co_await AdsManager::DOInit(false);
  co_await IELoadGameScene();
  co_await IEActiveScene();
  if (interAd->IsCanShowAd()) co_await ShowStartInterstitial();
  AdsToast::HideLoading();

  while (AudioListener::Volume() < 1.f) {
    // Steps of 0.05 bring the volume from 0 to 1 in about twenty frames, so the length of the fade
    // follows the frame rate.
    AudioListener::SetVolume(AudioListener::Volume() + kVolumeStep);
    co_await NextFrame();
  }
  // Cleared only after the scenes are active and the sound is back, as other logic holds off until
  // then.
  IsShowing = false;
  AdsManager::InitBanner();
  GetNode().Destroy(1.f);
}

Routine AdsSplash::ShowStartInterstitial() {
  co_await Pause();
  // The ad may still report after this routine has ended.
  const auto status = std::make_shared<AdEvent>(AdEvent::None);
  const ads::AdCallback onStatus = [status](AdEvent event, AdType) {
    *status = event;
    // Only an ad that was really shown uses up one of the allowed launches; a failure or timeout
    // leaves the count as it was.
    if (event == AdEvent::ShowSuccess) SetIsShowInterstitial(false);
  };
  co_await interAd->ShowAd(onStatus, kPlacement, "ftue_try_show", 0.f, false);
  AdsManager::LogWarning("Interstitial timeOut --> try show: {}", ToText(*status));
}

Routine AdsSplash::IELoadGameScene() {
  // The main scene goes first: its default mode replaces what is loaded, and would take an already
  // added play scene with it. This component survives because its node is kept across scenes.
  if (!Scenes::ByBuildIndex(loadSceneMainIndex).IsLoaded()) {
    ShowStep("Loading main scene...", 0.8f, 1.f);
    co_await LoadScene(loadSceneMainIndex, loadSceneMainMode, "load_scene_main");
  }
  // A play index of 0 or 1, or one equal to the main index, means that there is no separate play
  // scene to load.
  if (loadSceneGameIndex > build_index::kMain && loadSceneGameIndex != loadSceneMainIndex &&
      !Scenes::ByBuildIndex(loadSceneGameIndex).IsLoaded()) {
    ShowStep("Loading game scene...", 0.85f, 1.f);
    co_await LoadScene(loadSceneGameIndex, loadSceneGameMode, "load_scene_game");
  }
  co_await Pause();
}

Routine AdsSplash::LoadScene(int index, LoadSceneMode mode, std::string_view event) {
  RemindToWait();
  co_await Pause();
  FirebaseManager::LogEvent(event);
  // A null operation ends the polling below at once instead of being dereferenced.
  const SceneOperationRef load = Scenes::Load(index, mode);
  while (load && !load->isDone) co_await Pause();
}

Routine AdsSplash::IEActiveScene() {
  FirebaseManager::LogEvent("active_scene_game");
  // The same rule as in loading: an index above 1 makes the play scene the active one, otherwise
  // it is the main scene.
  const int target = loadSceneGameIndex > build_index::kMain ? loadSceneGameIndex : loadSceneMainIndex;
  while (!Scenes::ByBuildIndex(target).IsLoaded()) co_await Pause();
  RemindToWait();
  Scenes::SetActive(Scenes::ByBuildIndex(target));
  // Ten pauses of 0.125 s give the new scene 1.25 s before an ad or the fade.
  for (int pause = 0; pause < kPausesAfterActivation; ++pause) co_await Pause();
}

}  // namespace ks::flow
