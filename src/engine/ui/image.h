#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace ks::inline engine {

/// A sprite, sliced when it has a border; or, with none, a plain rectangle.
class Image final : public Graphic {
 public:
  enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

  Image() = default;
  explicit Image(SpriteRef picture) : sprite(std::move(picture)) {}

  SpriteRef sprite;
  Fill fill = Fill::None;
  float fillAmount = 1.f;  ///< Shown within 0..1.
  float fillStart = 0.f;   ///< Where a radial fill begins, in degrees clockwise from the top.
  bool preserveAspect = false;
  bool additive = false;
  float slant = 0.f;  ///< Leans it to the right by this much of its height.
  Rgba shadeFrom;     ///< With shadeTo, a gradient that multiplies the colour from top to bottom.
  Rgba shadeTo;
  bool shadeAcross = false;  ///< From left to right instead.

  void Paint(Painter& painter) override;
  float PreferredSize(int axis) override;
};

}  // namespace ks::inline engine
