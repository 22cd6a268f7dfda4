/*
 * Builds two controls of the ride: the nitro button, made at once and returned to the caller, and
 * the prompt to jump off, kept as a template. The template goes to a hud::UIGuideController
 * together with the riding controls and the ragdoll callback.
 */
#include "content/hud/hud_content.h"
#include "content/hud/hud_parts.h"
#include "engine/ui/keep_clear.h"
#include "hud/boosters/ui_booster_button.h"
#include "hud/guide/jump_guide.h"

namespace ks::content {
namespace {

using namespace theme;

void BuildJumpGuide(Node& root) {
  Place(root, BottomRight(130, 130, 300, 300));
  Title(root, "Hint", "JUMP OFF NOW!", Top(-40, -120, 520, 70),
        {.size = 58, .color = kGold, .outlined = true});
  const RideParts parts =
      RideButton(root, "JumpOff", Sized(300, 300),
                 {.symbol = "sports_handball", .caption = "JUMP", .keys = {"J"}, .color = kAccent});
  parts.light.SetAlpha(0.8f);
  root.Add<hud::UIJumpGuide>().jumpButton = parts.node.Add<Button>();

  auto& animator = root.Add<UiAnimator>();
  // One assignment names the clip to play on enabling and gives the key that it is stored under,
  // so the two cannot differ.
  animator.clips[animator.playOnEnable = "Pulse"] = {
      .length = 0.6f,
      .loop = true,
      .tracks = {
          {parts.node, UiClip::Property::Scale, Curve::Eased({{0.f, 1.f}, {0.3f, 1.1f}, {0.6f, 1.f}})}}};
}

}  // namespace

hud::UIBoosterButton& AddNitroButton(Node& parent, const At& at) {
  const RideParts parts =
      RideButton(parent, "Nitro", at, {.symbol = "nitro", .keyCap = "F", .color = kNitro});
  parts.light.SetAlpha(0.3f);
  parts.node.Add<KeepClear>();
  auto& button = parts.node.Add<hud::UIBoosterButton>();
  // A thumb that brushes past must not start a video.
  button.activeBy = hud::UIBoosterButton::ActiveBy::Click;
  button.iconImage = Ref(parts.symbol).As<Image>();
  button.normalSprite = button.activeSprite = button.iconImage->sprite;

  // The burn runs round the rim, under the key's cap.
  Image& burn = Picture(parts.face, "Burn", "ring", Fill(-4), kGold);
  burn.fill = Image::Fill::Clockwise;
  // The ring starts empty and shows only as far as processImage is filled.
  burn.fillAmount = 0.f;
  button.processImage = burn;
  // Later siblings draw on top. The ring was added after the cap, so the cap moves to the end; a
  // button without a cap is left as it is.
  if (const Ref<Node> cap = parts.face.FindChild("KeyCap")) cap->SetSiblingIndex(parts.face.ChildCount());

  button.ownerContent = Tag(parts.face, "NitroCount", "0", BottomRight(-10, -4, 76, 48), kNitro.Shaded(0.7f));
  button.ownerContent->style.size = 36.f;
  // The group is the label's parent, so that the tag goes with its number.
  button.ownerGroup = button.ownerContent->GetNode().Parent();
  // This plate takes the same corner as the count, so the two overlap if both are active.
  Image& video = Plate(parts.face, "NitroByVideo", BottomRight(-16, -4, 116, 48), kVideo);
  Enamel(video, kVideo);
  Symbol(video.GetNode(), "Video", "video", Left(12, 0, 40, 40));
  button.buttonGetByAds = video.GetNode();
  button.buttonGetByAdsContent = Title(video.GetNode(), "Label", "", Fill(52, 8, 0, 0), {.size = 32});
  return button;
}

void AddJumpGuide(Node& parent, Node& controls, Callback doRagdoll) {
  auto& guide = Box(parent, "JumpGuide").Add<hud::UIGuideController>();
  guide.controllers = controls;
  guide.ragdollAction = std::move(doRagdoll);
  guide.guideJump = MakeTemplate("GuideJump", BuildJumpGuide);
}

}  // namespace ks::content
