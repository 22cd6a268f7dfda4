/*
 * Draws the invented adverts that the local ad platform shows, along with its consent form. A
 * serial number picks one of the adverts in a table, and the same entry then supplies the picture,
 * texts and colours for a full-screen ad, a banner, a rectangle or a native ad. The drawing
 * functions return the buttons without click handlers, so whoever asked for the drawing must
 * connect them. Creatives holds no state; what changes during a full-screen ad lives in the
 * function returned with it.
 */
#include "content/ads/ads_parts.h"
#include "content/baked_texture.h"
#include "content/theme/theme.h"

namespace ks::content {
namespace {

using namespace theme;
using platform::AdFormat;

// `picture` names a texture in the ads folder, and `light` and `deep` are the two ends of the
// backdrop's shading.
struct Advert {
  const char* picture = "";
  const char* brand = "";
  const char* slogan = "";
  const char* action = "";
  Rgba light;
  Rgba deep;
};

constexpr Advert kAdverts[] = {
    {"soda", "FIZZWICK", "Blood orange soda. Loud bubbles, no sugar.", "TASTE IT", Rgba::Hex(0xff9a3c),
     Rgba::Hex(0xb3174f)},
    {"rocket", "MOON MAIL", "Deliver parcels to 200 tiny planets.", "PLAY FREE", Rgba::Hex(0x5a48d8),
     Rgba::Hex(0x12103c)},
    {"noodles", "SLURP STOP", "Hot noodles at your door in ten minutes.", "ORDER NOW", Rgba::Hex(0x19b89a),
     Rgba::Hex(0x08424f)},
};

// Serials go round the table: with three adverts, serial 4 gives index 1, "MOON MAIL". The cast to
// an unsigned type keeps the index in range even for a negative serial.
const Advert& AdvertOf(int serial) { return kAdverts[static_cast<size_t>(serial) % std::size(kAdverts)]; }

void AddBackdrop(Node& parent, const Advert& advert) {
  Image& back = Picture(parent, "Back", "", Fill());
  back.shadeFrom = advert.light;
  back.shadeTo = advert.deep;
  // Stops taps on the advert from reaching what lies behind it.
  back.raycastTarget = true;
}

Node& AddProduct(Node& parent, const Advert& advert, const At& at) {
  Image& product = Picture(parent, "Product", "", at);
  product.sprite = AdPicture(advert.picture);
  return product.GetNode();
}

void AddAction(Node& parent, const Advert& advert, const At& at, float textSize) {
  Node& plate = Picture(parent, "Action", "plate", at, kGold).GetNode();
  Label(plate, "Text", advert.action, Fill(4), {.size = textSize, .color = kInk}).weight = 0.02f;
}

void AddAdMark(Node& parent, const At& at) {
  Label(Picture(parent, "AdMark", "plate", at).GetNode(), "Text", "Ad", Fill(),
        {.size = kMinTextSize, .color = kInk});
}

// Makes a new texture on each call, so the icon and the main image of a native ad can be resized
// separately although both come from one picture.
TexturePtr CopyOf(const std::string& picture) {
  // A native ad resizes its copy in place, whether or not it has been drawn.
  return Texture::Create(BakedPixels("ads/" + picture), {.keepPixels = true});
}

class Creatives final : public platform::AdLook {
  FullScreenParts DrawFullScreen(Node& canvas, AdFormat format, int serial) override {
    const Advert& advert = AdvertOf(serial);
    AddBackdrop(canvas, advert);
    Node& rays =
        Picture(canvas, "Rays", "rays", Centre(-440, 0, 1500, 1500), kWhite.WithAlpha(0.22f)).GetNode();
    Node& product = AddProduct(canvas, advert, Centre(-440, 0, 800, 800));
    Title(canvas, "Brand", advert.brand, Centre(440, 180, 860, 170), {.size = 136, .align = kAlignLeft});
    Label(canvas, "Slogan", advert.slogan, Centre(400, 10, 780, 150), {.size = 54, .align = kAlignLeft});
    AddAction(canvas, advert, Centre(240, -180, 460, 124), 54);
    AddAdMark(canvas, TopLeft(100, 48, 72, 48));

    Text& countdown =
        Label(canvas, "AdCountdown", "", TopRight(220, 28, 520, kMinTouchSize), {.align = kAlignRight});
    // The cross is a child of the disc, and the button is on the disc, so the whole 96 x 96 area
    // is the target.
    Node& close =
        Picture(canvas, "AdClose", "disc", TopRight(100, 24, 96, 96), kInk.WithAlpha(0.6f)).GetNode();
    Icon(close, "Icon", "close", Sized(56, 56));
    close.Add<Button>();
    Image& progress = Picture(canvas, "Progress", "", BottomBand(0, 12), kGold);
    progress.fill = Image::Fill::FromLeft;

    // Both rewarded formats promise a reward in the countdown; the others just say when the ad
    // closes.
    const bool pays = format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
    // The nodes are captured by reference, so this function must not be called once the canvas is
    // destroyed. `pays` and `shown` are copied, because the locals end with DrawFullScreen, and
    // `mutable` lets `shown` last from one call to the next.
    return {close, [&, pays, shown = -1](float elapsed, float duration) mutable {
              rays.SetLocalEuler({0.f, 0.f, elapsed * -10.f});
              // The product swings between -4 and 4, one full swing taking pi, or about 3.1,
              // seconds.
              product.SetLocalEuler({0.f, 0.f, 4.f * std::sin(elapsed * 2.f)});
              // Needs a duration above zero. At 3 of 12 seconds the bar is a quarter full.
              progress.fillAmount = elapsed / duration;
              // Rounding up keeps a started second on display: with 1.8 seconds left it reads 2,
              // and 0 appears when the time is up.
              const auto left = static_cast<int>(std::ceil(duration - elapsed));
              // The exchange stores the new number and compares the old one, so the text is
              // rebuilt when the second changes and not on every frame. Starting from -1 makes the
              // first call write it.
              if (std::exchange(shown, left) != left)
                countdown.SetText(fmt::format("{} in {} s", pays ? "Reward" : "Closes", left));
            }};
  }

  void DrawBanner(Node& box, AdFormat format, int serial) override {
    const Advert& advert = AdvertOf(serial);
    AddBackdrop(box, advert);
    // Every format but the plain banner gets the taller layout of the other branch.
    if (format == AdFormat::Banner) {
      AddProduct(box, advert, Left(52, 0, 72, 72));
      // The margins clear the neighbours: the product ends at 52 + 72 = 124, and the button takes
      // 8 + 164 = 172 on the right.
      Title(box, "Brand", advert.brand, Fill(126, 172, 0, 0), {.size = 28, .align = kAlignLeft});
      AddAction(box, advert, Right(8, 0, 164, 52), kMinTextSize);
    } else {
      AddProduct(box, advert, Top(0, 4, 230, 230));
      Title(box, "Brand", advert.brand, BottomBand(84, 60, 12), {.size = 52});
      AddAction(box, advert, Bottom(0, 18, 260, 60), 30);
    }
    // Added last, so that it lies over the backdrop and the product.
    AddAdMark(box, TopLeft(4, 4, 44, 32));
  }

  // The two answers have the same size, and with centres 500 apart and widths of 460 a gap of 40
  // stays between them. The text's bottom margin of 130 leaves room for their height of 104.
  ConsentParts DrawConsentForm(Node& canvas) override {
    const PopupParts form = Popup(canvas, "Consent", "YOUR PRIVACY", {1120, 600}, kSteel);
    Icon(form.body, "Shield", "verified_user", TopLeft(10, 60, 170, 170), kNitro);
    Label(form.body, "ConsentText",
          "Kickstand is free because it shows ads. May our advertising partners use data from this device to "
          "choose ads for you and to measure them?\n\nYou can play the whole game either way.",
          Fill(220, 10, 10, 130), {.size = 34, .align = kAlignLeft});
    return {
        .accept = AccentButton(form.body, "ConsentAccept", "CONSENT", Bottom(250, 0, 460, 104)).button,
        .decline =
            SecondaryButton(form.body, "ConsentDecline", "DO NOT CONSENT", Bottom(-250, 0, 460, 104)).button};
  }

  platform::NativeAssets MakeNative(int serial) override {
    const Advert& advert = AdvertOf(serial);
    return {.headline = advert.brand,
            .body = advert.slogan,
            .advertiser = "Harbour Media",
            .callToAction = advert.action,
            .store = "Store",
            .price = "",
            .starRating = 4.5f,
            .icon = CopyOf(advert.picture),
            .adChoicesLogo = CopyOf("choices"),
            .images = {CopyOf(advert.picture)}};
  }
};

}  // namespace

// Callers see just the AdLook interface, as the class is private to this code.
std::shared_ptr<platform::AdLook> MakeAdLook() { return std::make_shared<Creatives>(); }

}  // namespace ks::content
