#pragma once

#include "content/city/scenery.h"

namespace ks::content::city {

/// Standing on the origin. A lamp reaches towards -x, and a tree's leaves take the tint of each copy.
Shape FixtureModel(Fixture fixture, bool isNear);

/// Where the middle lamp of a traffic light hangs, for an arm that comes from -z to a junction at the origin.
inline constexpr Vec3 kSignalHead{4.f, 6.f, -13.5f};
inline constexpr float kSignalLampSpacing = 0.62f;

/// The frame of each street with traffic that meets at a junction: at its centre, with the street towards -z.
std::vector<Pose> ArmsOf(const Junction& junction);

}  // namespace ks::content::city
