/*
 * Registers a scene that brings up the managers and the ad system, then offers a button for each
 * kind of ad. BuildGallery puts the managers and the screen in place, and GalleryStart runs the
 * asynchronous part: data, then consent, then ads. The native card is made at the end of that
 * sequence, since it starts loading by itself.
 */
#include "ads/ads_manager.h"
#include "ads/ui/ads_toast.h"
#include "ads/ump.h"
#include "content/ads/ads_content.h"
#include "content/ads/ads_parts.h"
#include "content/managers/data_hub.h"
#include "content/managers/managers.h"
#include "content/theme/theme.h"
#include "data/currency_manager.h"
#include "data/hub/data_manager.h"
#include "engine/scene/scenes.h"

namespace ks::content {
namespace {

using namespace theme;
using namespace ads;

/// The splash's start-up, in short.
class GalleryStart : public Component {
  void OnStart() override { StartRoutine(Run()); }

  Routine Run() {
    AdsToast::SetUpdate("Loading...", 0.6f, 0.3f, true);
    co_await data::DataManager::DOLoad();
    // Without this flag the native card stays unseen, so it is set before the card exists.
    AdsManager::GameConfig().adUseNative = true;
    co_await Seconds(0.5f);
    // Consent is awaited before the ads are initialised, so that no request goes out ahead of the
    // player's answer.
    co_await UMP::DOGatherConsent();
    co_await AdsManager::DOInit();
    // The card gets a canvas of its own, with order 1.
    Instantiate("Native", [](Node& root) {
      ScreenCanvas(root, 1);
      AddNativeAdCard(root, "gallery", Top(0, 60, 760, 200));
    });
    AdsToast::HideLoading();
  }
};

void BuildGallery(Node& scene) {
  BuildGameStateManager(scene.AddChild("GameStateManager"));
  BuildDataManager(scene.AddChild("DataManager"));
  BuildAdsManager(scene.AddChild("AdsManager"));
  scene.AddChild("CurrencyManager").Add<data::CurrencyManager>();

  Node& screen = scene.AddChild("UIManager");
  ScreenCanvas(screen);
  screen.Add<GalleryStart>();
  Picture(screen, "Sky", "", Fill(), kSteel);
  AddAdsBannerObj(screen);
  // The launchers stand inside the banner area, so the banner's strip does not cover them.
  Node& column = Column(AddBannerArea(screen), "Launchers", BottomLeft(60, 0, 380, 560));
  AddWatchAdButton(column, "WatchAd", "gallery", Sized(380, 96));
  SecondaryButton(column, "Break", "BREAK", Sized(380, 96)).button.onClick.Add(AdsManager::TestInterstitial);
  SecondaryButton(column, "ShowMrec", "RECTANGLE", Sized(380, 96)).button.onClick.Add([] {
    AdsManager::ShowMrec(BannerPos::RightCenter, {-16, 0});
  });
  SecondaryButton(column, "HideMrec", "HIDE IT", Sized(380, 96)).button.onClick.Add(AdsManager::HideMrec);
  // The panel looks for a canvas above its parent, which here is the one on "UIManager".
  AddAdsDebugPanel(column, Sized(380, 96));
}

}  // namespace

void RegisterAdsGallery() { Scenes::Register({.name = "ads", .stages = {BuildGallery}}); }

}  // namespace ks::content
