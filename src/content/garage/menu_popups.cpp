/*
 * Builds the menu's rating, feedback and gift popups as node trees under one shared canvas. Each
 * builder adds the popup's component to its root and hands it the widgets it has to drive, so the
 * layout is settled here and the behaviour lies in the component. Texts that start as empty
 * strings get a place and a style here but no wording. The gift draws its own backdrop, where the
 * other two take their frame from MakePopup.
 */
#include "content/garage/garage_content.h"
#include "content/garage/garage_parts.h"
#include "garage/popups/popup_feedback.h"
#include "garage/popups/popup_review.h"
#include "garage/popups/popup_reward.h"

namespace ks::content {
namespace {

using namespace theme;
using garage_parts::AddPopupAnim;

constexpr int kMenuPopupOrder = 500;

void BuildReview(Node& root) {
  const PopupParts parts = MakePopup(root, "RATE US", {960, 580});
  auto& popup = root.Add<garage::PopupReview>();
  popup.anim = AddPopupAnim(root);
  Picture(parts.body, "Stars", "stars_5", Top(0, 10, 500, 100));
  popup.message = Label(parts.body, "Message", "", Fill(16, 16, 130, 130), {.size = 38});
  Node& choices = Row(parts.body, "Choices", BottomBand(0, 108), 36.f);
  popup.closeButton = SecondaryButton(choices, "RateLater", "NOT NOW", Sized(360, 108)).button;
  popup.submitButton = AccentButton(choices, "RateNow", "RATE", Sized(360, 108), "star").button;
}

void BuildFeedback(Node& root) {
  const PopupParts parts = MakePopup(root, "FEEDBACK", {1080, 680});
  auto& popup = root.Add<garage::PopupFeedback>();
  popup.anim = AddPopupAnim(root);
  popup.message = Label(parts.body, "Message", "", TopBand(0, 100), {.size = 36});
  popup.contentFeedback = Field(parts.body, "FeedbackText", "Write here...", Fill(0, 0, 110, 130), true);
  popup.submitFeedbackButton =
      AccentButton(parts.body, "SendFeedback", "SEND", Bottom(0, 0, 400, 108), "send").button;
  // The handler keeps a reference to the popup, so the component must live as long as this button;
  // both are built for the same root.
  IconButton(parts.frame, "CloseFeedback", "close", TopRight(-20, -30, 96, 96)).boundClick.Add([&popup] {
    popup.Hide();
  });
}

UiAnimator& AddThrob(Node& box) {
  UiAnimator& animator = box.Add<UiAnimator>();
  // The node swells to 1.15 in 0.2 seconds and is back at 1 by 0.5, where the clip ends, so it can
  // be played again without a jump. "Highlight" is the key under which it has to be asked for.
  animator.clips["Highlight"] = {
      .length = 0.5f,
      .tracks = {{box, UiClip::Property::Scale, Curve::Eased({{0.f, 1.f}, {0.2f, 1.15f}, {0.5f, 1.f}})}}};
  return animator;
}

void BuildGift(Node& root) {
  auto& popup = root.Add<garage::PopupReward>();
  popup.anim = AddPopupAnim(root);
  Picture(root, "Dimmer", "", Fill(-400), kInk.WithAlpha(0.88f)).raycastTarget = true;
  Picture(root, "Rays", "rays", Centre(0, 60, 1000, 1000), kGold.WithAlpha(0.3f));

  popup.giftCanvas = Box(root, "Gift");
  popup.giftTransform = Box(*popup.giftCanvas, "Box", Centre(0, 60, 400, 400));
  popup.imageBox = Picture(*popup.giftTransform, "Picture", "gift", Fill());
  // The throb scales the picture inside giftTransform, so a scale set on giftTransform itself is
  // not overwritten by it.
  popup.giftAnimator = AddThrob(popup.imageBox->GetNode());

  popup.rewardCanvas = Box(root, "Reward");
  popup.rewardTransform = Box(*popup.rewardCanvas, "Prize", Sized(520, 400));
  popup.imageReward = Picture(*popup.rewardTransform, "Picture", "", Fill());
  popup.imageReward->preserveAspect = true;
  popup.titleDesGroup = Box(*popup.rewardCanvas, "Words", Centre(0, -170, 1000, 150));
  popup.titleReward = Title(*popup.titleDesGroup, "Title", "", TopBand(0, 84), {.size = 72, .color = kGold});
  popup.descriptionReward = Label(*popup.titleDesGroup, "Description", "", BottomBand(0, 60), {.size = 36});

  // The buttons hang from the root and not from either canvas, so hiding giftCanvas or
  // rewardCanvas leaves them in place.
  Node& choices = Row(root, "Choices", Bottom(0, 120, 1000, 112), 36.f);
  popup.claimButton = AccentButton(choices, "ClaimGift", "OPEN", Sized(380, 112)).button;
  popup.claimByAdsButton = VideoButton(choices, "ClaimGiftByVideo", "OPEN", Sized(380, 112)).button;
  popup.closeButton = IconButton(root, "CloseGift", "close", Centre(420, 340, 96, 96));
  popup.closeButton->boundClick.Add(garage::PopupReward::Hide);
}

}  // namespace

void BuildMenuPopups(Node& root) {
  ScreenCanvas(root, kMenuPopupOrder);
  BuildReview(Box(root, "PopupReview"));
  BuildFeedback(Box(root, "PopupFeedback"));
  BuildGift(Box(root, "PopupReward"));
}

}  // namespace ks::content
