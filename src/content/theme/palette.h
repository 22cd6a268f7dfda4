#pragma once

#include "engine/core/color.h"

namespace ks::content::theme {

inline constexpr Rgba kInk = Rgba::Hex(0x0a0e1e);     ///< Outlines, shadows and dimmers.
inline constexpr Rgba kSteel = Rgba::Hex(0x46568c);   ///< Whatever is not the main action.
inline constexpr Rgba kMuted = Rgba::Hex(0xaebbdf);   ///< Text of second rank.
inline constexpr Rgba kAccent = Rgba::Hex(0xff6a1a);  ///< The one main action of a screen.
inline constexpr Rgba kReward = Rgba::Hex(0x35d463);
inline constexpr Rgba kDamage = Rgba::Hex(0xff3b4e);
inline constexpr Rgba kGold = Rgba::Hex(0xffcf3d);
inline constexpr Rgba kNitro = Rgba::Hex(0x2fd2ff);
inline constexpr Rgba kVideo = Rgba::Hex(0x8a5cff);

inline constexpr float kSlant = 0.17f;  ///< The lean of the title font, which plates share.
inline constexpr float kMinTextSize = 26.f;
inline constexpr float kMinTouchSize = 88.f;

}  // namespace ks::content::theme
