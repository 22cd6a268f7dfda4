// Puts a loaded native ad into the view's widgets.
#include "ads/ads_manager.h"
#include "ads/placements/admob_native_ui.h"
#include "data/config/game_config.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"

namespace ks::ads {
namespace {

using platform::NativeAssets;
using platform::NativePart;

// The result is a view, so the text behind it must outlive the result. Text of blanks only counts
// as missing and gives the fallback.
std::string_view TrimmedOr(std::string_view text, std::string_view fallback) {
  return Trim(text).empty() ? fallback : Trim(text);
}

// The limit is in characters and leaves out the dots: with a limit of 24, a text of 30 becomes 24
// characters plus three dots, while one of exactly 24 stays whole.
std::string Shortened(std::string_view text, int maxLength) {
  return fmt::format("{}{}", FirstCharacters(text, maxLength),
                     CountCharacters(text) > maxLength ? "..." : "");
}

float RatioOf(const Texture& texture) {
  return static_cast<float>(texture.Width()) / static_cast<float>(texture.Height());
}

// A texture within both limits is used as it is. A larger one is resized in place, so the ad's own
// texture changes and the returned pointer can be ignored.
SpriteRef FittedSprite(TexturePtr texture, Vec2i max, std::string name) {
  if (texture->Width() > max.x || texture->Height() > max.y)
    AdmobNativeUI::Resize(texture, static_cast<int>(RatioOf(*texture) * static_cast<float>(max.x)), max.y);
  return Sprite::FromTexture(std::move(texture), std::move(name));
}

// Widgets are optional, so these helpers accept null and do nothing.
void SetText(Ref<Text> label, std::string_view text) {
  if (label) label->SetText(text);
}

void SetRatio(Ref<AspectRatioFitter> fitter, float ratio) {
  if (fitter) fitter->SetAspectRatio(ratio);
}

Ref<Node> NodeOf(Ref<Component> widget) { return widget ? &widget->GetNode() : nullptr; }

/// The mean of the pixels from `from` up to `to`, and at least of the first.
Rgba8 Average(const Bitmap& source, Vec2i from, Vec2i to) {
  // When a picture is enlarged, a box can come out empty: going from 2 to 4 pixels, the first runs
  // from 0 to 1 * 2 / 4 = 0. Widening it to one pixel also avoids a division by zero below.
  to = glm::max(to, from + 1);
  // Summed as int, since 8-bit channels would overflow at once. An int has room for about 8.4
  // million pixels of value 255.
  glm::ivec4 sum{0};
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      const Rgba8 pixel = source.At(x, y);
      sum += glm::ivec4(pixel.r, pixel.g, pixel.b, pixel.a);
    }
  }
  const glm::vec<4, uint8_t> mean(sum / ((to.x - from.x) * (to.y - from.y)));
  return {mean.x, mean.y, mean.z, mean.w};
}

}  // namespace

// Each new pixel is the mean of the box of old pixels that it covers. Multiplying before dividing
// makes neighbouring boxes meet without gaps when shrinking: from width 5 to 2, the first takes
// columns 0 and 1, the second columns 2 to 4.
TexturePtr AdmobNativeUI::Resize(TexturePtr texture, int newWidth, int newHeight) {
  const Bitmap& source = texture->Pixels();
  const Vec2i oldSize{source.width, source.height};
  // At least one pixel each way, because the size is a divisor below.
  const Vec2i size = glm::max(Vec2i{newWidth, newHeight}, 1);
  Bitmap resized = Bitmap::Filled(size.x, size.y, {});
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x)
      resized.At(x, y) = Average(source, Vec2i{x, y} * oldSize / size, Vec2i{x + 1, y + 1} * oldSize / size);
  }
  // Swapped in only after the loops, which still read the old pixels through source.
  texture->Edit() = std::move(resized);
  return texture;
}

Routine AdmobNativeUI::ShowAd() {
  if (!AdsManager::GameConfig().adUseNative) {
    AdsManager::LogWarning("{}ShowAd BUT adUseNative False", tag_);
    co_return DestroyAd();
  }
  SetStatus(AdEvent::ShowRequest);
  // This copy keeps hold of the ad whose assets the steps use, and lets the loop notice when
  // nativeAd_ has become another ad or null.
  const platform::NativeAdRef ad = nativeAd_;
  if (!ad) {
    SetStatus(AdEvent::Show);
    co_return SetStatus(AdEvent::ShowFailed);
  }

  AdsManager::Log("{}ShowAd Start render native ad", tag_);
  // Removed first because the same ad can be drawn again, and a second handler would count each
  // impression twice.
  ad->onPaid.RemoveAll(this);
  ad->onPaid.Add(this, Queued(&AdmobNativeUI::OnPaidEvent));
  if (containter) containter->SetActive(true);

  const NativeAssets& assets = ad->Assets();
  // The order matters: texts and pictures are filled before their widgets are registered, and
  // FillIcon runs before FillImage, which checks whether the icon is still the default. The
  // lambdas capture by reference, which holds across frames because the routine keeps its locals
  // alive.
  const std::vector<Callback> steps{
      [&] { FillIcon(assets); },
      [&] {
        SetText(adHeadLine, Shortened(ToUpper(TrimmedOr(assets.headline, "Thank for playing out game")),
                                      adHeadLineMaxLenght));
      },
      [&] {
        ShowBody(TrimmedOr(assets.body, "We apologize for any inconvenience the advertisement may cause!"));
      },
      [&] { SetText(advertiser, TrimmedOr(assets.advertiser, "Google AdMob")); },
      [&] { SetText(callToActionText, ToUpper(assets.callToAction)); },
      [&] { FillAdChoices(assets); },
      [&] { FillImage(assets); },
      [&] { Register(NativePart::Icon, NodeOf(adIcon), "Failed to register Icon"); },
      [&] { Register(NativePart::Headline, NodeOf(adHeadLine), "Failed to register Headline"); },
      [&] { Register(NativePart::Body, NodeOf(adBody), "Failed to register Body"); },
      [&] { Register(NativePart::CallToAction, callToAction, "Failed to register CallToAction"); },
      [&] { Register(NativePart::AdChoices, NodeOf(adChoice), "Failed to register AdChoice"); },
      [&] { Register(NativePart::Advertiser, NodeOf(advertiser), "Failed to register Advertiser"); },
      [&] { RegisterImage(); },
  };
  for (const Callback& step : steps) {
    step();
    co_await EndOfFrame();
    // The ad may have been destroyed or replaced during the frame. Stopping here keeps the old
    // assets out of the widgets and keeps Register from using a null nativeAd_; the status is left
    // as the other code set it.
    if (nativeAd_ != ad) co_return;
  }
  if (installGroup) FillStore(assets);
  SetStatus(AdEvent::Show);
}

void AdmobNativeUI::ShowBody(std::string_view text) { SetText(adBody, Shortened(text, adBodyMaxLenght)); }

// Without an icon the default sprite goes in, which is the sign FillImage looks for. The ratio of
// 1 makes the icon square until then.
void AdmobNativeUI::FillIcon(const NativeAssets& assets) {
  if (!adIcon) return;
  adIcon->sprite =
      assets.icon ? FittedSprite(assets.icon, iconMaxSize, "iconTexture_" + AdUnitId()) : adIconSprite;
  if (assets.icon) adIcon->preserveAspect = true;
  SetRatio(adIconAspectRatioFitter, 1.f);
}

void AdmobNativeUI::FillAdChoices(const NativeAssets& assets) {
  if (!adChoice) return;
  // DestroyAd switches this widget off, so an ad with a logo has to switch it on again.
  adChoice->GetNode().SetActive(assets.adChoicesLogo != nullptr);
  if (!assets.adChoicesLogo) return AdsManager::Log("{}AdChoice icon is null", tag_);
  adChoice->sprite = Sprite::FromTexture(assets.adChoicesLogo, "adChoiceTexture_" + AdUnitId());
  adChoice->preserveAspect = true;
}

void AdmobNativeUI::FillImage(const NativeAssets& assets) {
  if (!adImage) return;
  // An empty list leaves the picture as it was; a null first entry puts the default sprite in.
  if (assets.images.empty()) return AdsManager::LogWarning("{}AdImageTextures is null", tag_);
  const TexturePtr texture = assets.images.front();
  if (!texture) {
    if (adImageSprite) SetRatio(adIconAspectRatioFitter, adImageSprite->size.x / adImageSprite->size.y);
    adImage->sprite = adImageSprite;
    return;
  }

  // The ratio and the name are taken before FittedSprite, which may change the texture's size.
  // With a limit of 200x200, a 300x600 picture shrinks to 100x200 but is still named 300x600.
  const float ratio = RatioOf(*texture);
  const std::string name =
      fmt::format("adImageTexture_{}x{}_{}", texture->Width(), texture->Height(), AdUnitId());
  AdsManager::Log("{}{} {}x{} ratio {} count {}", tag_, name, texture->Width(), texture->Height(), ratio,
                  assets.images.size());
  adImage->sprite = FittedSprite(texture, adImageMaxSize, name);
  SetRatio(adImageAspectRatioFitter, ratio);
  // The icon is still the default, so the ad brought none. The main picture takes its place, with
  // its own ratio instead of the square one.
  if (adIcon && adIcon->sprite == adIconSprite) {
    SetRatio(adIconAspectRatioFitter, ratio);
    adIcon->sprite = adImage->sprite;
  }
}

void AdmobNativeUI::FillStore(const NativeAssets& assets) {
  if (!assets.store.empty()) {
    installGroup->SetActive(true);
    SetText(store, assets.store);
    Register(NativePart::Store, NodeOf(store), "Failed to register store");
  }
  const float rating = assets.starRating > 0.f ? assets.starRating : Random().Range(4.f, 4.5f);
  // Five stars fill the bar, so each counts for a fifth: 4.5 gives 0.9.
  if (starRatingFill) starRatingFill->fillAmount = rating * 0.2f;
  SetText(price, assets.price.empty() ? "FREE" : assets.price);
  Register(NativePart::Price, NodeOf(price), "Failed to register price");
}

void AdmobNativeUI::RegisterImage() {
  // The area is sized before it may be registered: without adImage, the collider itself stands for
  // the picture.
  UpdateAreaClick(AdsManager::GameConfig().AdUseNativeBannerHeight());
  if (adImage) return Register(NativePart::Image, NodeOf(adImage), "Failed to register adImage");
  Register(NativePart::Image, NodeOf(adImageCollider), "Failed to register adImageCollider");
}

// A missing widget is skipped silently. With a widget, nativeAd_ must not be null, which the check
// after each step in ShowAd ensures.
void AdmobNativeUI::Register(NativePart part, Ref<Node> widget, std::string_view complaint) {
  if (widget && !nativeAd_->Register(part, *widget)) AdsManager::LogWarning("{}{}", tag_, complaint);
}

void AdmobNativeUI::UpdateAreaClick(int adUseNativeBannerHeight) {
  // A height of zero or less leaves the collider as it was laid out. Axis 1 is the vertical one.
  if (adUseNativeBannerHeight > 0 && adImageCollider)
    adImageCollider->SetSizeAlong(1, static_cast<float>(adUseNativeBannerHeight));
}

}  // namespace ks::ads
