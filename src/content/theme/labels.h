#pragma once

#include "content/theme/palette.h"
#include "content/theme/placement.h"
#include "engine/ui/text.h"

namespace ks::content::theme {

inline constexpr Vec2 kAlignLeft{0.f, 0.5f};
inline constexpr Vec2 kAlignCentre{0.5f, 0.5f};
inline constexpr Vec2 kAlignRight{1.f, 0.5f};
inline constexpr Vec2 kAlignTopLeft{0.f, 1.f};

struct Look {
  float size = 0.f;  ///< 0 for the usual size of its kind.
  Rgba color;
  Vec2 align = kAlignCentre;
  bool outlined = false;  ///< For text that stands on the world, with no panel behind it.
};

// All of these shrink to fit their rectangle, but not below kMinTextSize.

/// Headings and buttons; 56 units.
Text& Title(Node& parent, std::string name, std::string_view text, const At& at, const Look& look = {});
/// Running text, which wraps; 32 units.
Text& Label(Node& parent, std::string name, std::string_view text, const At& at, const Look& look = {});
/// Figures of equal width, for values that run; 48 units.
Text& Number(Node& parent, std::string name, std::string_view text, const At& at, const Look& look = {});
/// From the icon font, by a name such as "settings", as large as its rectangle. Change it with
/// `SetText(Font::IconText(name))`.
Text& Icon(Node& parent, std::string name, std::string_view icon, const At& at, Rgba color = kWhite);

}  // namespace ks::content::theme
