#pragma once

#include "engine/core/math.h"
#include "engine/scene/node.h"

/// Where the landmarks stand on the ground plan.
namespace ks::content::city {

inline constexpr Vec2 kSpire{-60.f, 60.f};
inline constexpr Vec2 kClockTower{-300.f, 180.f};
inline constexpr Vec2 kBigWheel{0.f, -440.f};
inline constexpr Vec2 kLighthouse{-405.f, -405.f};

/// The part of the big wheel that turns. Its stand is scenery.
void AddBigWheel(Node& parent);

}  // namespace ks::content::city
