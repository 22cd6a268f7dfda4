#pragma once

#include "content/modelling/shape.h"

/// Things that stand about in yards and streets. Each stands on the origin.
namespace ks::content::clutter {

inline constexpr Vec3 kConeSize{0.5f, 0.8f, 0.5f};
inline constexpr Vec3 kCrateSize{1.f, 1.f, 1.f};
inline constexpr Vec3 kDrumSize{0.7f, 1.f, 0.7f};
inline constexpr Vec3 kContainerSize{2.5f, 2.6f, 12.f};

Shape Cone();
Shape Crate();
Shape Drum(Rgba color);
Shape Container(Rgba color);

}  // namespace ks::content::clutter
