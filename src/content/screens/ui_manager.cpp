#include "content/screens/notice_spot.h"
#include "content/screens/shared_screens.h"
#include "content/sound/sounds.h"
#include "content/theme/theme.h"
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
constexpr float kPlateHeight = 72.f;
constexpr float kTopInGarage = 18.f;

/// A plate that grows with its text, and lets fingers through.
void AddToastPlate(Node& root, widgets::UIToast& toast) {
  // Under the mission panel of a ride, and over the offers that a ride brings up. In the garage that is
  // where the rider's head is, so it covers the top bar for a moment instead.
  const At at = Top(0, 146, 600, kPlateHeight);
  Node& plate = Row(root, "Plate", at, 20.f);
  MoveInGarage(plate, at, Top(0, kTopInGarage, 600, kPlateHeight));
  RowLayout& row = *plate.Get<RowLayout>();
  row.controlSize = true;
  row.padding = {.left = 46.f, .right = 56.f};
  plate.Add<ContentSizeFitter>().fitWidth = true;

  const auto decorate = [](Image& image) {
    image.slant = kSlant;
    image.GetNode().Add<LayoutElement>().ignoreLayout = true;
  };
  decorate(Picture(plate, "Shadow", "glow", Fill(4, 4, 14, -4), kInk.WithAlpha(0.6f)));
  decorate(Picture(plate, "Back", "panel", Fill()));
  decorate(Plate(plate, "Flash", Left(0, 0, 16, kPlateHeight), kAccent));

  Image& icon = Picture(plate, "Icon", "notice", Sized(46, 46));
  icon.preserveAspect = true;
  icon.GetNode().Add<LayoutElement>().preferred = {46.f, 46.f};
  toast.icon = icon;
  toast.message = Title(plate, "ToastText", "", Sized(0, kPlateHeight), {.size = 32});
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
