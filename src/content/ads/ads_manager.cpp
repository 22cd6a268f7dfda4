/*
 * Registers the ad system's resources and assembles the manager's node tree. The settings, the
 * template and the look are registered as functions that build them. BuildAdsManager serves both
 * the template and the gallery scene, so a change to the tree reaches both.
 */
#include "ads/ads_manager.h"

#include "ads/adapters/admob_app_open.h"
#include "ads/adapters/admob_helper.h"
#include "ads/adapters/iron_helper.h"
#include "ads/adapters/max_helper.h"
#include "ads/placements/admob_mrec.h"
#include "ads/ui/ads_toast.h"
#include "ads/ump.h"
#include "content/ads/ads_content.h"
#include "content/ads/ads_parts.h"
#include "content/baked_texture.h"
#include "engine/ui/sprite.h"

namespace ks::content {
namespace {

using namespace ads;

std::shared_ptr<AdsSettings> MakeSettings() {
  auto settings = std::make_shared<AdsSettings>();
  // AdMob is the sole network listed and also supplies the banner, although BuildAdsManager
  // attaches adapters for the others too.
  settings->adsNetWork = {AdMediation::ADMOB};
  settings->useBanner = AdMediation::ADMOB;
  settings->fixBannerSmallSize = true;
  settings->urlPrivacyPolicyANDROID = settings->urlPrivacyPolicyIOS = "https://kickstand.example/privacy";
  // Makes a pair of ids from one name: "inter" gives "local/inter-1" and "local/inter-2".
  const auto two = [](const std::string& name) {
    return UnitIds{"local/" + name + "-1", "local/" + name + "-2"};
  };
  // One set of ids is assigned to both platforms.
  settings->ADMOB_Android = settings->ADMOB_iOS = {.appId = "local",
                                                   .bannerIds = two("banner"),
                                                   .interIds = two("inter"),
                                                   .rewardIds = two("reward"),
                                                   .mrecIds = two("mrec"),
                                                   .appOpenIds = two("app-open"),
                                                   .interOpenIds = two("inter-open"),
                                                   .mrecOpenIds = two("mrec-open"),
                                                   .rewardInterIds = two("reward-inter"),
                                                   .mrecInterIds = two("mrec-inter")};
  return settings;
}

}  // namespace

// The name is relative to the ads folder: "soda" becomes "ads/soda".
SpriteRef AdPicture(std::string_view name) {
  return Sprite::FromTexture(BakedTexture("ads/" + std::string(name)));
}

void RegisterAds() {
  Resources::Register<AdsSettings>(AdsSettings::kResource, MakeSettings);
  Resources::Register<Template>(AdsManager::kTemplate,
                                [] { return MakeTemplate("AdsManager", BuildAdsManager); });
  Resources::Register<platform::AdLook>(platform::AdLook::kResource, MakeAdLook);
  RegisterAdsGallery();
}

void BuildAdsManager(Node& root) {
  auto& manager = root.Add<AdsManager>();
  manager.iron = root.AddChild("IronHelper").Add<IronHelper>();
  manager.max = root.AddChild("MaxHelper").Add<MaxHelper>();
  Node& admob = root.AddChild("AdmobHelper");
  manager.admob = admob.Add<AdmobHelper>();
  // The rectangle and the app-open ad belong to the AdMob adapter, so they are its children and
  // are stored in its fields, not in the manager's.
  manager.admob->mRec = admob.AddChild("Mrec").Add<AdmobMrec>();
  manager.admob->appOpen = admob.AddChild("AppOpen").Add<AdmobAppOpen>();
  // The manager keeps no reference to this component; callers reach it through static functions of
  // UMP.
  root.AddChild("UMP").Add<UMP>();

  Node& toast = root.AddChild("AdsToast");
  // This has to come before the next line, which looks up the AdsToast component on the finished
  // node.
  BuildAdsToast(toast);
  manager.adsToast = toast.Get<AdsToast>();
}

}  // namespace ks::content
