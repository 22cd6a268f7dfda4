#include "ads/ui/ads_toast.h"
#include "content/ads/ads_content.h"
#include "content/ads/ads_parts.h"
#include "content/screens/shared_screens.h"
#include "content/theme/theme.h"

namespace ks::content {
namespace {

using namespace theme;

constexpr float kAboveBanner = 92.f;

void AddLoadingPicture(ads::AdsToast& toast) {
  for (const std::string name : {"loading_sunset", "loading_night"}) {
    toast.loadingSpriteInReoucesFolder.push_back("Loading/" + name);
    Resources::Register<Sprite>("Loading/" + name, [name] { return AdPicture(name); });
  }
  Node& holder = Box(*toast.content, "LoadingScreen");
  toast.loadingObject = holder;
  Image& picture = Picture(holder, "LoadingPicture", "", Sized(1920, 1080));
  picture.sprite = Resources::Load<Sprite>(toast.loadingSpriteInReoucesFolder.front());
  picture.raycastTarget = true;
  toast.loadingImage = picture;
  toast.aspectRatioFitter = picture.GetNode().Add<AspectRatioFitter>();
  toast.aspectRatioFitter->mode = AspectRatioFitter::Mode::EnvelopeParent;
  toast.aspectRatioFitter->SetAspectRatio(16.f / 9.f);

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

  Node& strip =
      Plate(*toast.content, "AdsToastStrip", Bottom(0, kAboveBanner, 1180, 92), kInk.WithAlpha(0.88f))
          .GetNode();
  toast.message = Label(strip, "AdsToastText", "", Fill(36, 36, 6, 30), {.size = 30});
  Node& rail = Plate(strip, "Rail", BottomBand(14, 12, 36), kSteel).GetNode();
  toast.loadingSlider = rail.Add<Slider>();
  toast.loadingSlider->fill = Picture(rail, "Fill", "", Fill(), kAccent).GetRect();
  auto& group = strip.Add<CanvasGroup>();
  group.blocksRaycasts = false;
}

}  // namespace ks::content
