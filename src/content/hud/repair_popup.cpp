/*
 * Builds the popup that offers a repair for cash or for watching a video, and hands its title,
 * message, buttons and their labels to hud::PopupCrashedUp. The title, message and cash label
 * start empty, so the popup has nothing to say until they are filled in.
 */
#include "content/hud/hud_content.h"
#include "content/hud/hud_parts.h"
#include "hud/popups/popup_crashed_up.h"

namespace ks::content {

using namespace theme;
using namespace hud_parts;

void BuildRepairPopup(Node& root) {
  ScreenCanvas(root, kRepairOrder);
  Node& panel = root.AddChild("RepairOffer");
  const PopupParts parts = MakePopup(panel, "", {1040, 560}, kDamage);
  // AddFade returns the animation that the close button takes, so the panel gets its fade here,
  // inside the call.
  AddCloseButton(parts.frame, "CloseRepair", AddFade(panel, foundation::NavigationType::Popup));
  Picture(parts.body, "Glow", "halo", Top(0, -70, 320, 320), kDamage.WithAlpha(0.5f));
  Picture(parts.body, "Ring", "ring", Top(0, 2, 176, 176), kDamage);
  Icon(parts.body, "Spanner", "build", Top(0, 38, 104, 104));

  auto& popup = panel.Add<hud::PopupCrashedUp>();
  popup.title = parts.title;
  popup.message = Title(parts.body, "RepairMessage", "", TopBand(204, 70), {.size = 42});
  Node& choices = Row(parts.body, "Choices", BottomBand(0, 112), 36.f);
  // Paying is no reward, so the coins stand on a plain button beside the free repair.
  const ButtonParts cash = SecondaryButton(choices, "RepairByCash", "", Sized(400, 112), "coin");
  const ButtonParts video = VideoButton(choices, "RepairByVideo", "FREE", Sized(400, 112));
  // Each choice goes over as a pair, the button and the label on it, and the pairs must not be
  // crossed.
  popup.repairByCashButton = cash.button;
  popup.repairByCashButtonContent = cash.label;
  popup.repairByAdsButton = video.button;
  popup.repairByAdsButtonContent = video.label;
}

}  // namespace ks::content
