#include "ads/ui/ads_toast.h"
#include "content/ads/ads_content.h"
#include "content/ads/ads_parts.h"
#include "content/baked_texture.h"
#include "content/screens/notice_spot.h"
#include "content/screens/shared_screens.h"
#include "content/theme/theme.h"
#include "engine/render/screen_cover.h"
#include "foundation/state/game_state_manager.h"
#include "foundation/ui/safe_area.h"

namespace ks::content {
namespace {

using namespace theme;

constexpr float kAboveBanner = 92.f;
constexpr float kStripWidth = 720.f;  // Of the notice alone; on the loading picture the bar is wider.
constexpr float kStripHeight = 68.f;
// Left of the banner in the garage, where the toast does not go: the two show at once when a video is the way
// out of too little cash. Narrow enough for a cut-out on the left of a 4:3 screen; a longer text shrinks.
constexpr Vec2 kStripSizeInGarage{540.f, 72.f};
// Of the loading pictures' height, from their foot: below it lies dark ground.
constexpr float kGroundLine = 0.2f;
// Of what a wide screen cuts off the picture, the share taken at its foot.
constexpr float kGroundLost = 0.25f;

/// Puts the bar on the loading picture's dark ground while the picture shows, and otherwise, for a short
/// notice over a ride or a result, at the top middle under the riding screen's top row, where it covers no
/// control, the banner or the medium rectangle. In the garage it goes down to the floor beside the banner,
/// which the place alone cannot reach: that draws back from the banner. Alone it lies under the popups.
class StripPlacement final : public Component {
 public:
  Ref<Node> strip;
  Ref<Node> picture;
  Ref<Node> onPicture;
  Ref<Node> alone;
  Ref<Node> onGarageFloor;

 private:
  void OnLateUpdate() override {
    const Ref<Node>& place = picture->IsActiveSelf() ? onPicture
                             : foundation::GameStateManager::CurrentState() == foundation::GameState::Main
                                 ? onGarageFloor
                                 : alone;
    if (strip->Parent() != place) strip->SetParent(place, Keep::LocalPose);
  }
};

void AddLoadingPicture(ads::AdsToast& toast) {
  for (const std::string name : {"loading_sunset", "loading_night"}) {
    toast.loadingSpriteInReoucesFolder.push_back("Loading/" + name);
    // Whole-screen pictures, which show near their own size: smaller copies of them would hold memory alone,
    // and a cache would go on holding the one shown before once the next one shows.
    Resources::RegisterUncached<Sprite>("Loading/" + name, [name] {
      return Sprite::FromTexture(Texture::Create(BakedPixels("ads/" + name), {.mipmaps = false}), name);
    });
  }
  Node& holder = Box(*toast.content, "LoadingScreen");
  toast.loadingObject = holder;
  Image& picture = Picture(holder, "LoadingPicture", "", Sized(1920, 1080));
  picture.sprite = Resources::Load<Sprite>(toast.loadingSpriteInReoucesFolder.front());
  picture.raycastTarget = true;
  picture.GetNode().Add<ScreenCover>();
  toast.loadingImage = picture;
  toast.aspectRatioFitter = picture.GetNode().Add<AspectRatioFitter>();
  toast.aspectRatioFitter->mode = AspectRatioFitter::Mode::EnvelopeParent;
  toast.aspectRatioFitter->SetAspectRatio(16.f / 9.f);
  // On a wide screen the picture grows taller than the screen. It loses mostly sky, and of the ground only
  // what the bar and its caption can spare: they still stand on the dark ground under the art.
  picture.GetRect().SetPivot({0.5f, kGroundLost});
  UiRect& art = Box(picture.GetNode(), "LoadingArt").GetOrAdd<UiRect>();
  art.SetAnchors({0.f, kGroundLine}, {1.f, 1.f});
  art.SetOffsets({}, {});

  AddLogo(holder, Centre(-380, 320, 1060, 250));
}

}  // namespace

void BuildAdsToast(Node& root) {
  ScreenCanvas(root, kLoadingScreenOrder);
  auto& toast = root.Add<ads::AdsToast>();
  toast.messages = {"Drifts, wheelies and air time all pay cash", "Mission markers show on the minimap",
                    "Upgrade your bike in the garage", "Save your nitro for the straights"};
  toast.content = Box(root, "AdsToastContent");
  AddLoadingPicture(toast);

  Node& onPicture = Box(*toast.content, "BarOnPicture", Bottom(0, kAboveBanner, 1180, 92));
  Node& clear = Box(*toast.content, "NoticeArea");
  clear.Add<Canvas>().sortingOrder = kAdsNoticeOrder;
  clear.Add<foundation::SafeArea>();
  const At spot = Top(0, 222, kStripWidth, kStripHeight);
  Node& alone = Box(AddBannerArea(clear), "NoticeSpot", spot);
  // Clear of the result's title and medal over the end of a run.
  MoveAfterRun(alone, spot, TopLeft(40, 40, kStripWidth, kStripHeight));
  Node& onGarageFloor = Box(clear, "GarageNoticeSpot",
                            OnGarageFloor(FloorSide::Left, kStripSizeInGarage.x, kStripSizeInGarage.y));
  // Solid, since it lies over other text: over a screen's top bar or tabs the words beneath would show.
  Node& strip = Plate(alone, "AdsToastStrip", Fill(), kInk).GetNode();
  auto& placement = root.Add<StripPlacement>();
  placement.strip = strip;
  placement.picture = toast.loadingObject;
  placement.onPicture = onPicture;
  placement.alone = alone;
  placement.onGarageFloor = onGarageFloor;

  toast.message = Label(strip, "AdsToastText", "", Fill(36, 36, 4, 24), {.size = 30});
  Node& rail = Plate(strip, "Rail", BottomBand(10, 10, 36), kSteel).GetNode();
  toast.loadingSlider = rail.Add<Slider>();
  toast.loadingSlider->fill = Picture(rail, "Fill", "", Fill(), kAccent).GetRect();
  auto& group = strip.Add<CanvasGroup>();
  group.blocksRaycasts = false;
}

}  // namespace ks::content
