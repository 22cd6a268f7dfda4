#include "content/hud/hud_content.h"
#include "content/hud/hud_parts.h"
#include "hud/popups/ui_mission_request.h"
#include "hud/popups/ui_mission_reward.h"

namespace ks::content {
namespace {

using namespace theme;
using namespace hud_parts;
using foundation::NavigationType;

/// An offer comes unasked while the bike rolls on, so it leaves the road in sight and the controls in reach.
PopupParts MakeOffer(Node& root, std::string_view title, Rgba color) {
  const PopupParts parts = MakePopup(root, title, {1040, 530}, color);
  Place(parts.frame, Centre(0, 140, 1040, 530));
  Image& dimmer = *root.FindChild("Dimmer")->Get<Image>();
  dimmer.raycastTarget = false;
  dimmer.SetAlpha(0.3f);
  AddFade(root, NavigationType::Popup);
  return parts;
}

/// A picture in a burst of light, on the left of a popup's body.
Image& AddShowpiece(Node& body, std::string_view sprite, Rgba light) {
  Node& stage = Box(body, "Showpiece", TopLeft(16, -14, 230, 230));
  Picture(stage, "Glow", "halo", Fill(-50), light.WithAlpha(0.5f));
  AddRays(stage, Fill(-45), light.WithAlpha(0.55f));
  Image& icon = Picture(stage, "Icon", sprite, Fill(30));
  icon.preserveAspect = true;
  return icon;
}

Text& AddCountdownLine(Node& body) {
  return Label(body, "AutoAccept", "", BottomBand(126, 48), {.size = 30, .color = kMuted});
}

void BuildMissionRequest(Node& root) {
  const PopupParts parts = MakeOffer(root, "NEW MISSION", kAccent);
  auto& popup = root.Add<hud::UIMissionRequest>();
  popup.icon = AddShowpiece(parts.body, "trophy", kAccent);
  popup.iconSprites = {SpriteNamed("trophy"), SpriteNamed("race_flag")};
  popup.descriptionText =
      Title(parts.body, "MissionName", "", TopRight(0, 0, 650, 110), {.size = 84, .align = kAlignLeft});
  Label(parts.body, "Promise", "Complete it to earn cash and open the next level.", TopRight(0, 110, 650, 90),
        {.size = 34, .color = kGold, .align = kAlignTopLeft});
  popup.textAutoAccept = AddCountdownLine(parts.body);
  Node& choices = Row(parts.body, "Choices", BottomBand(0, 112), 36.f);
  popup.decilineButton = SecondaryButton(choices, "DeclineMission", "NOT NOW", Sized(380, 112)).button;
  popup.acceptButton =
      AccentButton(choices, "AcceptMission", "ACCEPT", Sized(440, 112), "sports_score").button;
}

void BuildMissionReward(Node& root) {
  const PopupParts parts = MakeOffer(root, "NICE TRICK!", kReward);
  auto& popup = root.Add<hud::UIMissionReward>();
  popup.icon = AddShowpiece(parts.body, "trophy", kGold);
  popup.icons = {SpriteNamed("trophy"), SpriteNamed("star")};
  popup.textTitle =
      Label(parts.body, "RewardTitle", "", TopRight(0, -8, 650, 120), {.size = 36, .align = kAlignLeft});
  Picture(parts.body, "Coin", "coin", TopRight(570, 116, 80, 80));
  popup.textReward = Title(parts.body, "RewardAmount", "", TopRight(0, 112, 552, 88),
                           {.size = 68, .color = kGold, .align = kAlignLeft});
  popup.textAutoAccept = AddCountdownLine(parts.body);
  Node& choices = Row(parts.body, "Choices", BottomBand(0, 112), 36.f);
  popup.normalRewardBtn = SecondaryButton(choices, "RewardPlain", "COLLECT", Sized(380, 112)).button;
  const ButtonParts video = VideoButton(choices, "RewardVideo", "", Sized(440, 112));
  Picture(video.face, "Coin", "coin", Right(34, 0, 64, 64));
  popup.scaleRewardBtn = video.button;
  popup.textMultiReward = video.label;
}

}  // namespace

void BuildRidePopups(Node& root) {
  Node& popups = root.AddChild("Popups");
  ScreenCanvas(popups, kPopupOrder);
  BuildMissionRequest(popups.AddChild("UIMissionRequest"));
  BuildMissionReward(popups.AddChild("UIMissionReward"));

  Node& corner = root.AddChild("SettingsCorner");
  ScreenCanvas(corner, kSettingsButtonOrder);
  AddSettings(popups, AddClearArea(corner));
  BuildRepairPopup(root.AddChild("PopupCrashedUp"));
}

}  // namespace ks::content
