/*
 * Builds the ad pieces that other screens place: the room for the banner, the native card, the
 * button that pays for a video, and the developers' panel. The functions create nodes, add the ad
 * components and hand those components the labels, pictures and buttons they drive; loading and
 * showing is left to the components. Where a piece starts hidden, its component sits on a node
 * that stays active.
 */
#include "ads/placements/admob_mrec_inter.h"
#include "ads/placements/admob_native_ui.h"
#include "ads/ui/ads_manager_ui.h"
#include "ads/ui/banner_area.h"
#include "ads/ui/button_watch_ad_to_get_currency.h"
#include "ads/ump.h"
#include "content/ads/ads_content.h"
#include "content/ads/native_ad_reveal.h"
#include "content/theme/theme.h"

namespace ks::content {
namespace {

using namespace theme;
using namespace ads;

// Over the notice bar at 250 and under the loading screen at 2000, which therefore still covers
// the panel.
constexpr int kDebugPanelOrder = 1500;

AdmobMrecInter& AddMrecInter(Node& parent) {
  Node& root = Box(parent, "AdmobMrecInter");
  auto& ad = root.Add<AdmobMrecInter>();
  ad.adPosition = BannerPos::Center;
  // The negative margin carries the dimmer 400 units past its parent on every side, so no edge of
  // the screen shows. As a raycast target it also keeps taps from the buttons beneath.
  Image& dimmer = Picture(root, "Overlay", "", Fill(-400), kInk.WithAlpha(0.96f));
  dimmer.raycastTarget = true;
  // The status text and the close button are children of this group, so they fade and hide
  // together with the dimmer.
  ad.content = dimmer.GetNode().Add<CanvasGroup>();
  ad.timeEnableCloseStatus = Label(dimmer.GetNode(), "MrecInterStatus", "", Centre(0, -240, 600, 60));
  ad.closeButton = IconButton(dimmer.GetNode(), "MrecInterClose", "close", Centre(300, 230, 96, 96));
  return ad;
}

/// Where the advert's picture, headline, body and button will be, in the quiet colour of an empty well.
Node& AddNativeAdSkeleton(Node& card) {
  // The picture and action blocks repeat the rectangles of "Image" and "NativeAction" in
  // AddNativeAdCard. Change them in both places, or the card will jump when the advert replaces
  // the skeleton.
  constexpr Rgba kBlock = Rgba::Hex(0x9db2f0).WithAlpha(0.16f);
  Node& skeleton = Box(card, "Skeleton");
  Picture(skeleton, "ImageBlock", "skeleton", Left(12, 0, 170, 170));
  Plate(skeleton, "HeadlineBlock", TopLeft(192, 22, 300, 30), kBlock);
  Plate(skeleton, "BodyBlock", TopLeft(192, 78, 330, 20), kBlock);
  Plate(skeleton, "BodyBlock2", TopLeft(192, 110, 240, 20), kBlock);
  Plate(skeleton, "AdvertiserBlock", BottomLeft(192, 18, 150, 16), kBlock);
  Plate(skeleton, "ActionBlock", Right(14, -4, 196, kMinTouchSize), kBlock);
  return skeleton;
}

}  // namespace

void AddAdsBannerObj(Node& uiManager) {
  Node& shape = Box(uiManager, "AdsBannerObj", Bottom(0, 0, 1080, 77));
  // The shape is sized by its component, which only wants to find a fitter there.
  shape.Add<AspectRatioFitter>().SetEnabled(false);
  // 1080 / 14 is about 77, the height given to the box above.
  shape.Add<AdsBannerObj>().defaultAspectRatio = 14.f;
}

Node& AddBannerArea(Node& parent, std::string name) {
  Node& area = Box(parent, std::move(name));
  area.Add<AdsBannerArea>();
  return area;
}

Node& AddNativeAdCard(Node& parent, std::string placement, const At& at) {
  Node& root = Box(parent, "NativeAd", at);
  auto& ad = root.Add<AdmobNativeUI>();
  ad.placementName = std::move(placement);
  // Both platforms get the same pair of local ids.
  ad.adUnitIdAndroidList = ad.adUnitIdIPhoneList = {"local/native-1", "local/native-2"};
  ad.autoLoadOnStart = ad.isAutoReload = true;

  Node& card = UprightPanel(root, "NativeAdCard", Fill());
  ad.containter = card;
  // The advert and its skeleton are siblings, so fading the advert's group leaves the skeleton as
  // it is.
  Node& face = Box(card, "Advert");
  Node& skeleton = AddNativeAdSkeleton(card);
  ad.adImage = Picture(face, "Image", "", Left(12, 0, 170, 170));
  ad.adIcon = Picture(face, "Icon", "", TopLeft(192, 12, 48, 48));
  // One placeholder serves both pictures and both sprite fields, so neither image is blank before
  // an advert arrives.
  ad.adImage->sprite = ad.adIcon->sprite = ad.adIconSprite = ad.adImageSprite = SpriteNamed("skeleton");
  // The icon ends at 192 + 48 = 240, so the headline begins at 248.
  ad.adHeadLine =
      Title(face, "NativeHeadline", "", TopLeft(248, 12, 380, 48), {.size = 36, .align = kAlignLeft});
  // The right margin of 216 clears the action button, which takes 14 + 196 = 210 from that edge.
  ad.adBody = Label(face, "NativeBody", "", Fill(192, 216, 62, 42), {.size = 26, .align = kAlignLeft});
  ad.advertiser = Label(face, "Advertiser", "", BottomLeft(192, 8, 210, 34),
                        {.size = 26, .color = kMuted, .align = kAlignLeft});
  Tag(face, "AdMark", "Ad", TopRight(56, 12, 64, 36), kSteel);
  ad.adChoice = Picture(face, "AdChoices", "", TopRight(14, 14, 32, 32));
  const ButtonParts action =
      ColoredButton(face, "NativeAction", "", Right(14, -4, 196, kMinTouchSize), kVideo);
  ad.callToAction = action.button.GetNode();
  ad.callToActionText = action.label;

  Node& install = Box(face, "Install", BottomRight(14, 8, 330, 34));
  ad.installGroup = install;
  ad.starRatingFill = Bar(install, "Rating", Left(0, 0, 120, 16), kGold);
  ad.store = Label(install, "Store", "", Right(100, 0, 100, 34), {.size = 26, .color = kMuted});
  ad.price = Label(install, "Price", "", Right(0, 0, 100, 34), {.size = 26, .color = kReward});

  auto& reveal = card.Add<NativeAdReveal>();
  reveal.ad = ad;
  reveal.advert = face.Add<CanvasGroup>();
  reveal.skeleton = skeleton;
  // The rating, store and price start hidden as a group, apart from the rest of the advert.
  install.SetActive(false);
  // Just the card is hidden. The ad component is on the root, which stays active and so can load
  // while nothing shows.
  card.SetActive(false);
  return root;
}

Node& AddWatchAdButton(Node& parent, std::string name, std::string placement, const At& at) {
  const ButtonParts parts = VideoButton(parent, std::move(name), "+500", at);
  // The component goes on the button's own node, which is also the node returned to the caller.
  auto& watch = parts.button.GetNode().Add<ButtonWatchAdToGetCurrency>();
  watch.placement = std::move(placement);
  watch.rewardLabel = parts.label;
  return watch.GetNode();
}

void AddAdsDebugPanel(Node& parent, const At& buttonAt) {
  using namespace test_names;
  Button& opener = SecondaryButton(parent, "AdsDebug", "ADS", buttonAt).button;
  // It fills the canvas, whatever rectangle the button stands in.
  Node& screen = Box(parent.GetInParents<Canvas>()->GetNode(), "AdsDebugScreen");
  screen.Add<Canvas>().sortingOrder = kDebugPanelOrder;
  const PopupParts panel = Popup(screen, "AdsDebugPanel", "ADS", {1320, 780}, kSteel);
  // It hangs from the screen and not from the panel's root, so closing the panel does not hide it.
  // Being added after the panel, it is drawn over it.
  const Ref<AdmobMrecInter> mrecInter = AddMrecInter(screen);
  panel.root.SetActive(false);
  // The capture refers to the node itself and not to the local `panel`, which is gone by the time
  // of a click.
  opener.onClick.Add(panel.root, [&root = panel.root] { root.SetActive(true); });
  IconButton(panel.frame, "AdsDebugClose", "close", TopRight(16, 16, 88, 88))
      .onClick.Add(panel.root, [&root = panel.root] { root.SetActive(false); });

  // One string serves as a switch's node name, its text and its event name, so changing a constant
  // changes all three.
  Node& switches = Column(panel.body, "Switches", Left(0, 0, 640, 600), 10.f);
  for (const std::string_view name :
       {kForceBackup, kUseTest, kUseBackup, kUseBackupBannerInter, kUseBackupRewardInter, kIsRemoveAds})
    Switch(switches, std::string(name), name, Sized(620, kMinTouchSize))
        .GetNode()
        .Add<AdsManagerUI>()
        .eventName = name;

  Node& buttons = Column(panel.body, "Buttons", Right(0, 0, 520, 600), 10.f);
  // Returns the button, so that a caller can add either a component or a click handler.
  const auto button = [&buttons](std::string_view name, std::string_view text) -> Button& {
    return SecondaryButton(buttons, std::string(name), text, Sized(500, kMinTouchSize)).button;
  };
  // The first pair is spelled out so that the type of the list can be deduced; the others convert
  // to it.
  for (const auto& [name, text] : {std::pair{kInterstitial, "INTERSTITIAL"},
                                   {kVideoReward, "REWARDED VIDEO"},
                                   {kMrecDefault, "RECTANGLE"}})
    button(name, text).GetNode().Add<AdsManagerUI>().eventName = name;
  // Each press hands over the unit ids from the settings before asking to show, with the same two
  // strings in both calls.
  button("TestMrecInter", "RECTANGLE BREAK").onClick.Add(mrecInter, [mrecInter] {
    mrecInter->InitAd(AdsSettings::Instance().AdmobUnits().mrecInterIds, "debug", "default");
    mrecInter->CheckToShow({}, "debug", "default");
  });
  button("ResetConsent", "RESET CONSENT").onClick.Add(UMP::ResetConsentInformation);
  Button& privacy = button("PrivacyOptions", "PRIVACY OPTIONS");
  privacy.onClick.Add(privacy, [&privacy] { UMP::ShowPrivacyOptionsForm(privacy); });
}

}  // namespace ks::content
