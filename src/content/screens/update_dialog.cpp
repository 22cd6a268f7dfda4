/*
 * Builds the store's update dialog and hands its working parts to the component that runs it: the
 * popup to show, the status line to write to and the two buttons. The badge, heading and promise
 * are only decoration and are not passed on.
 */
#include "content/ads/ads_content.h"
#include "content/screens/shared_screens.h"
#include "content/theme/theme.h"
#include "services/store/in_app_update.h"

namespace ks::content {
namespace {

using namespace theme;

// One above the loading screen, so that the dialog is not hidden under it.
constexpr int kUpdateOrder = kLoadingScreenOrder + 1;

void AddBadge(Node& body) {
  Node& badge = Box(body, "Badge", TopLeft(10, 16, 220, 220));
  // The negative inset lets the rays reach 44 units past the badge on each side: 220 + 88 = 308
  // across.
  Picture(badge, "Rays", "rays", Fill(-44), kNitro.WithAlpha(0.35f));
  Picture(badge, "Glass", "ride_button", Fill());
  Picture(badge, "Ring", "ride_ring", Fill(), kNitro);
  Icon(badge, "Arrow", "download", Sized(132, 132));
}

}  // namespace

void BuildInAppUpdate(Node& root) {
  ScreenCanvas(root, kUpdateOrder);
  const PopupParts popup = Popup(root, "UpdateDialog", "NEW VERSION", {1040, 540});
  AddBadge(popup.body);
  Title(popup.body, "Heading", "TIME FOR A PIT STOP", TopLeft(280, 8, 640, 64),
        {.size = 50, .align = kAlignLeft});
  Label(popup.body, "Promise", "Your bikes and coins come with you.", TopLeft(280, 76, 640, 48),
        {.size = 34, .align = kAlignLeft});
  Node& well = Picture(popup.body, "Well", "well", TopLeft(276, 142, 644, 92)).GetNode();

  auto& dialog = root.Add<services::InAppUpdate>();
  dialog.content = popup.root;
  // Starts empty for the component to fill. The insets leave 596 x 80 of the 644 x 92 well.
  dialog.updateStatus =
      Label(well, "UpdateStatus", "", Fill(24, 24, 6, 6), {.size = 28, .color = kMuted, .align = kAlignLeft});
  // The buttons and their gap take 340 + 36 + 420 = 796 of the popup's 1040 units, which bounds
  // how far either can grow.
  Node& choices = Row(popup.body, "Choices", BottomBand(0, 108), 36.f);
  dialog.laterButton = SecondaryButton(choices, "UpdateLater", "LATER", Sized(340, 108)).button;
  dialog.updateButton = AccentButton(choices, "UpdateNow", "UPDATE", Sized(420, 108), "download").button;
}

}  // namespace ks::content
