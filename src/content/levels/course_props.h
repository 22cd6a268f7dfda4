#pragma once

#include <string_view>

#include "content/levels/course_deck.h"

/// What stands on, holds up and floats around a course. The origin is the middle of the road, which runs
/// along +z.
namespace ks::content::course_props {

Shape Gantry(std::string_view text, float width, const CourseLook& look);
/// A short tunnel of shipping containers.
Shape ContainerGate(float width);
/// The striped board at a dead end.
Shape Buffer(float width, const CourseLook& look);
/// A striped ring about the z axis.
Shape Hoop(float radius, const CourseLook& look);
/// Marks a safe point.
Shape Flag();

/// For a road `height` above the streets. `variant` picks colours.
Shape Support(const CourseLook& look, float width, float height, int variant);
float SupportSpacing(const CourseLook& look);

// Each about its own middle.
Shape Balloon(int variant);
Shape Airship(std::string_view text, Rgba color);
Shape Gulls(int count, int seed);

}  // namespace ks::content::course_props
