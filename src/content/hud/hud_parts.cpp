/*
 * Supplies pieces that the riding screens share: a clear area, a fade, a close button and turning
 * rays.
 */
#include "content/hud/hud_parts.h"

#include "content/ads/ads_content.h"
#include "foundation/ui/safe_area.h"

namespace ks::content::hud_parts {

using namespace theme;

Node& AddClearArea(Node& screen) {
  Node& safeArea = Box(screen, "ClearArea");
  safeArea.Add<foundation::SafeArea>();
  // The banner's strip is taken from what the safe area leaves, so the two margins add up.
  return AddBannerArea(safeArea);
}

foundation::UIAnim& AddFade(Node& root, foundation::NavigationType navigation) {
  auto& anim = root.Add<foundation::UIAnim>().Fading();
  anim.navigation = navigation;
  // A parent's animation doesn't start this one; it has to be shown in its own right.
  anim.playWithParent = false;
  return anim;
}

Button& AddCloseButton(Node& frame, std::string name, foundation::UIAnim& anim) {
  Button& close = IconButton(frame, std::move(name), "close", TopRight(-24, -30, 92, 92));
  close.boundClick.Add(anim, [&anim] { anim.Hide(); });
  return close;
}

Image& AddRays(Node& parent, const At& at, Rgba color) {
  constexpr float kTurnTime = 24.f;
  Image& rays = Picture(parent, "Rays", "rays", at, color);
  auto& animator = rays.GetNode().Add<UiAnimator>();
  // A full turn in 24 seconds ends at the angle where it began, so the loop shows no jump.
  animator.clips["Turn"] = {
      .length = kTurnTime,
      .loop = true,
      .tracks = {{rays.GetNode(), UiClip::Property::Roll, Curve::Linear({{0.f, 0.f}, {kTurnTime, -360.f}})}}};
  animator.playOnEnable = "Turn";
  return rays;
}

}  // namespace ks::content::hud_parts
