#pragma once

#include "content/modelling/shape.h"

namespace ks::content {

/// A take-off ramp that starts at the origin and climbs along +z. Its foot curves up gently enough for a
/// bike at full speed.
struct Ramp {
  float width = 7.f;
  float angle = 15.f;    ///< At the lip, in degrees.
  float straight = 3.f;  ///< Metres at that angle, after the curve.

  /// The riding surface from foot to lip, as (z, y) points.
  std::vector<Vec2> Profile() const;
  /// The bare solid, for a collider.
  Shape Solid() const;
  /// Painted, with chevrons and a striped lip.
  Shape Model() const;
};

}  // namespace ks::content
