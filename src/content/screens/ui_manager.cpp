#include "content/screens/notice_spot.h"
#include "content/screens/shared_screens.h"
#include "content/sound/sounds.h"
#include "content/theme/theme.h"
#include "engine/ui/keep_clear.h"
#include "foundation/ui/safe_area.h"
#include "foundation/ui/screen_utils.h"
#include "foundation/ui/ui_anim_manager.h"
#include "widgets/popup_message.h"
#include "widgets/ui_toast.h"

namespace ks::content {
namespace {

using namespace theme;
using foundation::UIAnim;

constexpr int kRootOrder = 100;
constexpr int kMessageOrder = 900;
constexpr int kToastOrder = 950;
constexpr float kPlateWidth = 600.f;
constexpr float kPlateHeight = 72.f;
// However long its text: in the garage it stays between the banner and the right of the screen, even where a
// cut-out on the left narrows the safe area on both sides. A longer text shrinks.
constexpr float kPlateMostWidth = 640.f;
constexpr float kIconLeft = 46.f;
constexpr float kIconSize = 46.f;

/// A plate that grows with its text, and lets fingers through.
void AddToastPlate(Node& root, widgets::UIToast& toast) {
  // Under the mission panel of a ride, and over the offers that a ride brings up. In the garage that is
  // where the rider's head is, so it goes down to the floor right of the banner, under the RIDE or buy
  // button, away from a cut-out on the left.
  const At at = Top(0, 146, kPlateWidth, kPlateHeight);
  Node& area = Box(root, "ToastArea");
  area.Add<foundation::SafeArea>();
  Node& plate = Row(area, "Plate", at, 20.f);
  MoveInGarage(plate, at, OnGarageFloor(FloorSide::Right, kPlateWidth, kPlateHeight));
  RowLayout& row = *plate.Get<RowLayout>();
  row.controlSize = true;
  row.padding = {.left = kIconLeft + kIconSize + 20.f, .right = 56.f};
  auto& fitter = plate.Add<ContentSizeFitter>();
  fitter.fitWidth = true;
  fitter.maxSize.x = kPlateMostWidth;
  // Over a ride it stands where the signs of the nearest markers often float: they fade under it, as under
  // the riding screen's panels, rather than show half.
  plate.Add<KeepClear>();

  const auto decorate = [](Image& image) {
    image.slant = kSlant;
    image.GetNode().Add<LayoutElement>().ignoreLayout = true;
  };
  decorate(Picture(plate, "Shadow", "glow", Fill(4, 4, 14, -4), kInk.WithAlpha(0.6f)));
  decorate(Picture(plate, "Back", "panel", Fill()));
  decorate(Plate(plate, "Flash", Left(0, 0, 16, kPlateHeight), kAccent));

  // Outside the row, so that only the text gives way to a long message.
  Image& icon = Picture(plate, "Icon", "notice", Left(kIconLeft, 0, kIconSize, kIconSize));
  icon.preserveAspect = true;
  icon.GetNode().Add<LayoutElement>().ignoreLayout = true;
  toast.icon = icon;
  // From the left, so that a text at its smallest runs on into the margin on the right, not over the icon.
  toast.message = Title(plate, "ToastText", "", Sized(0, kPlateHeight), {.size = 32, .align = kAlignLeft});
}

void BuildToast(Node& root) {
  root.Add<Canvas>().sortingOrder = kToastOrder;
  auto& toast = root.Add<widgets::UIToast>();
  toast.anim = root.Add<UIAnim>().Fading();
  toast.anim->playWithParent = false;
  toast.soundNotice = Resources::Load<AudioClip>(sounds::kNotice);
  toast.soundError = Resources::Load<AudioClip>(sounds::kError);

  Image& blocker = Picture(root, "DisableTouch", "", Fill(), kInk.WithAlpha(0.45f));
  blocker.raycastTarget = true;
  toast.disableTouch = blocker.GetNode();
  AddToastPlate(root, toast);
}

void BuildPopupMessage(Node& root) {
  const PopupParts parts = MakePopup(root, "", {960, 480});
  root.Add<Canvas>().sortingOrder = kMessageOrder;
  auto& popup = root.Add<widgets::PopupMessage>();
  popup.anim = root.Add<UIAnim>().Fading();
  popup.anim->navigation = foundation::NavigationType::Popup;
  popup.anim->playWithParent = false;
  popup.title = parts.title;
  popup.message = Label(parts.body, "MessageText", "", Fill(16, 16, 0, 136), {.size = 40});

  Node& choices = Row(parts.body, "Choices", BottomBand(0, 108), 36.f);
  const ButtonParts cancel = SecondaryButton(choices, "MessageCancel", "CANCEL", Sized(360, 108));
  const ButtonParts confirm = AccentButton(choices, "MessageConfirm", "OK", Sized(360, 108));
  popup.cancelButton = cancel.button;
  popup.contentCancelButton = cancel.label;
  popup.confirmButton = confirm.button;
  popup.contentConfirmButton = confirm.label;
}

}  // namespace

void BuildUIManager(Node& root) {
  ScreenCanvas(root, kRootOrder);
  root.Add<foundation::UIAnimManager>();
  // Screens are laid out at 16:9: a squarer one keeps that width and a wider one that height, so all of it
  // fits.
  root.Add<foundation::ScreenUtils>().deviceScreenRatioScales = {{{12, 9}, 0.f}, {{16, 9}, 1.f}};
  BuildPopupMessage(Box(root, "PopupMessage"));
  BuildToast(Box(root, "UIToast"));
}

}  // namespace ks::content
