#include "content/screens/shared_screens.h"
#include "content/theme/theme.h"
#include "content/title/title.h"
#include "flow/splash/ads_splash.h"
#include "foundation/ui/safe_area.h"

namespace ks::content {
namespace {

using namespace theme;

constexpr int kGateOrder = 50;
constexpr float kLogoTop = 12.f;
constexpr float kLogoScale = 0.76f;

/// The gate's caption is the ad notice's bar, which lies across the top middle from 222 down to 290. The
/// logo keeps well above it, at three quarters of its size, scaled about its top left corner.
void AddSmallLogo(Node& screen) {
  Node& logo = AddLogo(screen, {.anchorMin = {0.f, 1.f},
                                .anchorMax = {0.f, 1.f},
                                .pivot = {0.f, 1.f},
                                .position = {50.f, -kLogoTop},
                                .size = {1060.f, 250.f}});
  logo.SetLocalScale(Vec3(kLogoScale, kLogoScale, 1.f));
}

void AddYearPicker(Node& card, flow::AdsSplash& splash) {
  Node& well = Picture(card, "YearWell", "well", Top(0, 164, 232, 128)).GetNode();
  splash.yearSelectContent = Number(well, "YearSelected", "", Fill(), {.size = 76, .color = kGold});

  const auto addStep = [&card](std::string name, float x, std::string_view arrow,
                               Ref<Text>& label) -> Button& {
    const ButtonParts parts = SecondaryButton(card, std::move(name), "", Top(x, 164, 160, 128));
    Icon(parts.face, "Arrow", arrow, Top(0, 4, 72, 72));
    label = Number(parts.face, "Year", "", BottomBand(14, 44), {.size = 36});
    return parts.button;
  };
  splash.yearPrevButton = addStep("YearPrev", -214, "chevron_left", splash.yearPrevButtonContent);
  splash.yearNextButton = addStep("YearNext", 214, "chevron_right", splash.yearNextButtonContent);
}

/// Under the card, which is then complete without it when there is no policy to link to.
void AddConsentLine(Node& card, flow::AdsSplash& splash) {
  Node& notice = Box(Panel(card, "ConsentNotice", Bottom(-36, -116, 660, 100)), "Line", Fill(44, 44, 6, 6));
  splash.consentNotice = notice.Parent();
  splash.igreeToogle = Switch(notice, "Agree", "", Left(0, 0, 124, kMinTouchSize));
  Label(notice, "AgreeText", "I agree to the", Left(144, 0, 200, kMinTouchSize),
        {.size = 30, .align = kAlignLeft});
  Node& link = Label(notice, "PrivacyPolicy", "Privacy Policy", Left(338, 0, 220, kMinTouchSize),
                     {.size = 30, .color = kNitro, .align = kAlignLeft})
                   .GetNode();
  Picture(link, "Underline", "", Left(0, -20, 188, 3), kNitro);
  splash.privacyPolicyButton = link.Add<Button>();
}

}  // namespace

void AddAgeGate(Node& root, flow::AdsSplash& splash) {
  ScreenCanvas(root, kGateOrder);
  Node& screen = Box(root, "AgeGate");
  screen.Add<foundation::SafeArea>();
  splash.actionScreen = screen;
  AddSmallLogo(screen);

  // Low enough to clear the caption's end on a 16:9 screen, the shortest for its width.
  Node& card = Card(screen, "AgeCard", "WELCOME, RIDER", Right(60, -20, 680, 480));
  Label(card, "Question", "Pick your year of birth", TopBand(96, 52, 40), {.size = 34, .color = kMuted});
  AddYearPicker(card, splash);
  AddConsentLine(card, splash);
  Label(card, "Hint", "Use the arrows to choose", Bottom(-14, 40, 480, 112), {.size = 30, .color = kMuted});
  splash.yearConfirmButton =
      AccentButton(card, "YearConfirm", "LET'S RIDE", Bottom(-14, 40, 480, 112)).button;
}

}  // namespace ks::content
