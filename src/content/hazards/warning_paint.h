#pragma once

#include "content/modelling/shapes.h"

namespace ks::content {

/// Covers a shape in slanted yellow and black stripes of that width.
inline Shape WarningStripes(Shape shape, float stripe) {
  const Vec3 across = Normalized(kOne);
  const float last = Dot(shape.Max(), across);
  bool isYellow = true;
  shape.Finish({.glow = 0.25f});
  for (float at = Dot(shape.Min(), across) - 0.01f; at < last; at += stripe, isYellow = !isYellow)
    shape.PaintBeyond(across * at, across, isYellow ? palette::kYellow : palette::kRubber);
  return shape;
}

}  // namespace ks::content
