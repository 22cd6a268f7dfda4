#include "content/hud/hud_content.h"
#include "content/hud/hud_parts.h"
#include "content/world/markers.h"
#include "engine/ui/keep_clear.h"
#include "hud/popups/ui_mission_request.h"
#include "hud/popups/ui_mission_reward.h"

namespace ks::content {
namespace {

using namespace theme;
using namespace hud_parts;
using foundation::GameMode;
using foundation::NavigationType;

// An offer stands between the riding controls, clear of the trick buttons at the lower right, and leaves the
// band at the top centre to the mission panel and the toast, which can still be up when a request point is
// reached fast.
// On a squarer screen the layout is taller, and the offer rises with the middle of it.
constexpr Vec2 kOfferSize{1040, 342};
constexpr float kOfferRise = 101.f;  // Its foot stands 470 high on a 16:9 screen.
constexpr float kTextColumn = 660.f;
constexpr float kChoiceHeight = 92.f;

/// An offer comes unasked while the bike rolls on, so it leaves the road in sight and the controls in reach.
PopupParts MakeOffer(Node& root, std::string_view title, Rgba color) {
  const PopupParts parts = MakePopup(root, title, kOfferSize, color);
  Place(parts.frame, Centre(0, kOfferRise, kOfferSize.x, kOfferSize.y));
  Place(parts.body, Fill(56, 56, 64, 22));
  Image& dimmer = *root.FindChild("Dimmer")->Get<Image>();
  dimmer.raycastTarget = false;
  dimmer.SetAlpha(0.3f);
  AddFade(root, NavigationType::Popup);
  // Signs in the world fade under it and its heading, which stands out over its top.
  parts.frame.Add<KeepClear>();
  parts.frame.FindChild("Banner")->Add<KeepClear>();
  return parts;
}

/// A picture in a burst of light, on the left of a popup's body.
Image& AddShowpiece(Node& body, std::string_view sprite, Rgba light) {
  Node& stage = Box(body, "Showpiece", TopLeft(30, -6, 156, 156));
  Picture(stage, "Glow", "halo", Fill(-40), light.WithAlpha(0.5f));
  AddRays(stage, Fill(-36), light.WithAlpha(0.55f));
  Image& icon = Picture(stage, "Icon", sprite, Fill(22));
  icon.preserveAspect = true;
  return icon;
}

/// A small prize on the corner of a showpiece.
Image& AddPrizePin(Node& stage) {
  Node& pin = Picture(stage, "OfferMedal", "disc", BottomRight(-6, -6, 70, 70), kInk).GetNode();
  Image& prize = Picture(pin, "OfferMedalIcon", "trophy", Fill(12));
  prize.preserveAspect = true;
  return prize;
}

/// The count-down stands in the text column, under what is offered.
Text& AddCountdownLine(Node& body) {
  return Label(body, "AutoAccept", "", TopRight(0, 122, kTextColumn, 34),
               {.size = 28, .color = kMuted, .align = kAlignLeft});
}

Node& AddChoices(Node& body) { return Row(body, "Choices", BottomBand(0, kChoiceHeight), 36.f); }

void BuildMissionRequest(Node& root) {
  const PopupParts parts = MakeOffer(root, "NEW MISSION", kAccent);
  auto& popup = root.Add<hud::UIMissionRequest>();
  // The kind of mission in its badge from the map, with a prize pinned on it.
  Image& kind = AddShowpiece(parts.body, "trophy", kAccent);
  popup.kindIcon = kind;
  for (const GameMode mode : {GameMode::Racing, GameMode::Megaramp, GameMode::Stunt, GameMode::JumpCrash,
                              GameMode::Grab, GameMode::TimeChallenge})
    popup.kindSprites[mode] = MarkerSprite(MarkerOf(mode));
  popup.icon = AddPrizePin(*kind.GetNode().Parent());
  popup.iconSprites = {SpriteNamed("trophy"), SpriteNamed("star")};
  popup.descriptionText = Title(parts.body, "MissionName", "", TopRight(0, -2, kTextColumn, 80),
                                {.size = 70, .align = kAlignLeft});
  Label(parts.body, "Promise", "Complete it to earn cash and open the next level.",
        TopRight(0, 80, kTextColumn, 38), {.size = 30, .color = kGold, .align = kAlignLeft});
  popup.textAutoAccept = AddCountdownLine(parts.body);
  Node& choices = AddChoices(parts.body);
  popup.decilineButton =
      SecondaryButton(choices, "DeclineMission", "NOT NOW", Sized(380, kChoiceHeight)).button;
  popup.acceptButton =
      AccentButton(choices, "AcceptMission", "ACCEPT", Sized(440, kChoiceHeight), "sports_score").button;
}

void BuildMissionReward(Node& root) {
  const PopupParts parts = MakeOffer(root, "NICE TRICK!", kReward);
  auto& popup = root.Add<hud::UIMissionReward>();
  popup.icon = AddShowpiece(parts.body, "trophy", kGold);
  popup.icons = {SpriteNamed("trophy"), SpriteNamed("star")};
  popup.textTitle = Label(parts.body, "RewardTitle", "", TopRight(0, -4, kTextColumn, 68),
                          {.size = 28, .align = kAlignLeft});
  Picture(parts.body, "Coin", "coin", TopRight(kTextColumn - 52, 66, 52, 52));
  popup.textReward = Title(parts.body, "RewardAmount", "", TopRight(0, 62, kTextColumn - 64, 58),
                           {.size = 52, .color = kGold, .align = kAlignLeft});
  popup.textAutoAccept = AddCountdownLine(parts.body);
  Node& choices = AddChoices(parts.body);
  popup.normalRewardBtn =
      SecondaryButton(choices, "RewardPlain", "COLLECT", Sized(380, kChoiceHeight)).button;
  const ButtonParts video = VideoButton(choices, "RewardVideo", "", Sized(440, kChoiceHeight));
  Picture(video.face, "Coin", "coin", Right(34, 0, 60, 60));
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
