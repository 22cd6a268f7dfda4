/*
 * Defines the splash scene in two build steps: the services, then the launch screen that works
 * with them. The second step finds the update and ads nodes by name, so the services must be built
 * first.
 */
#include "ads/ads_manager.h"
#include "ads/placements/admob_interstitial.h"
#include "ads/placements/admob_mrec.h"
#include "content/ads/ads_content.h"
#include "content/managers/data_hub.h"
#include "content/managers/managers.h"
#include "content/scenes/scenes.h"
#include "content/screens/shared_screens.h"
#include "content/title/title.h"
#include "flow/splash/ads_splash.h"
#include "services/store/in_app_update.h"

namespace ks::content {
namespace {

void BuildServices(Node& scene) {
  BuildGameStateManager(scene.AddChild("GameStateManager"));
  BuildMainThreadDispatcher(scene.AddChild("MainThreadDispatcher"));
  BuildDataManager(scene.AddChild("DataManager"));
  BuildFirebaseManager(scene.AddChild("FirebaseManager"));
  BuildAttribution(scene.AddChild("Attribution"));
  BuildAdsManager(scene.AddChild("AdsManager"));
  BuildInAppUpdate(scene.AddChild("InAppUpdate"));
}

void BuildLaunch(Node& scene) {
  Node& root = scene.AddChild("AdsSplash");
  auto& splash = root.Add<flow::AdsSplash>();
  // The name must match the node added in BuildServices; a failed lookup would be dereferenced
  // here.
  splash.inAppUpdate = scene.FindChild("InAppUpdate")->Get<services::InAppUpdate>();
  root.Add<ads::AdmobInterstitial>();
  auto& mrec = root.Add<ads::AdmobMrec>();
  mrec.adPosition = ads::BannerPos::LeftCenter;
  mrec.adPositionOffset = {30, -40};
  // Comes after the splash is created, as the age gate is given it.
  AddAgeGate(root, splash);
  // The link the other way: the ads manager, built earlier without a splash, learns of it here.
  scene.FindChild("AdsManager")->Get<ads::AdsManager>()->adsSplash = splash;

  BuildTitleArt(scene.AddChild("TitleArt"));
}

}  // namespace

SceneDefinition SplashScene() {
  return {flow::build_index::kSplash, kSplashScene, {BuildServices, BuildLaunch}};
}

}  // namespace ks::content
