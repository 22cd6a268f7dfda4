/*
 * Names a fixed set of colours as compile-time constants, running from neutrals through strong
 * hues to those of materials and landscape. Being inline, each is one object shared by the files
 * that include it.
 */
#pragma once

#include "engine/core/color.h"

/// The world's colours. Shade and blend these before adding another.
namespace ks::content::palette {

inline constexpr Rgba kWhite = Rgba::Hex(0xf2efe8);
inline constexpr Rgba kCream = Rgba::Hex(0xeedcb8);
inline constexpr Rgba kConcrete = Rgba::Hex(0xbdb7ad);
inline constexpr Rgba kSteel = Rgba::Hex(0x8e97a3);
inline constexpr Rgba kAsphalt = Rgba::Hex(0x5a5d68);
inline constexpr Rgba kCharcoal = Rgba::Hex(0x33363f);
// The darkest entry is still above zero in each byte. Shading multiplies, so pure black would stay
// black at any brightness.
inline constexpr Rgba kRubber = Rgba::Hex(0x1f2026);

inline constexpr Rgba kRed = Rgba::Hex(0xdc3a32);
inline constexpr Rgba kOrange = Rgba::Hex(0xff7a1f);
inline constexpr Rgba kYellow = Rgba::Hex(0xffc533);
inline constexpr Rgba kGreen = Rgba::Hex(0x3fb463);
inline constexpr Rgba kTeal = Rgba::Hex(0x1fa8a6);
inline constexpr Rgba kBlue = Rgba::Hex(0x2f74d0);
inline constexpr Rgba kNavy = Rgba::Hex(0x24365e);
inline constexpr Rgba kPink = Rgba::Hex(0xf0648c);

inline constexpr Rgba kBrick = Rgba::Hex(0xb25c44);
inline constexpr Rgba kWood = Rgba::Hex(0xb5844f);
inline constexpr Rgba kSand = Rgba::Hex(0xe6cb96);
inline constexpr Rgba kGrass = Rgba::Hex(0x7fab50);
inline constexpr Rgba kLeaf = Rgba::Hex(0x468a45);
inline constexpr Rgba kSea = Rgba::Hex(0x1b7fa6);
inline constexpr Rgba kGlass = Rgba::Hex(0x5d8fb5);

}  // namespace ks::content::palette
