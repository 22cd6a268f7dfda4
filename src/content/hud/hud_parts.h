#pragma once

#include "content/theme/theme.h"
#include "foundation/ui/ui_anim.h"

/// What the builders of the riding interface share.
namespace ks::content::hud_parts {

inline constexpr int kHudOrder = 8;
inline constexpr int kSettingsButtonOrder = 20;
inline constexpr int kEndGameOrder = 200;
inline constexpr int kPopupOrder = 300;
inline constexpr int kRepairOrder = 320;

/// Fills `screen` but for notches and the banner's strip.
Node& AddClearArea(Node& screen);
/// Makes `root` a panel that fades in and out by itself.
foundation::UIAnim& AddFade(Node& root,
                            foundation::NavigationType navigation = foundation::NavigationType::None);
/// Hides the popup. It stands in the corner of `frame`.
Button& AddCloseButton(Node& frame, std::string name, foundation::UIAnim& anim);
/// Rays that turn slowly behind something to be proud of.
Image& AddRays(Node& parent, const theme::At& at, Rgba color);

void AddNotifications(Node& area);
void AddSettings(Node& popups, Node& area);

}  // namespace ks::content::hud_parts
