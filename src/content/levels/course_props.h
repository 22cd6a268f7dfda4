#pragma once

#include <string_view>

#include "content/levels/course_deck.h"

/// What stands on, holds up and floats around a course. The origin is the middle of the road, which runs
/// along +z.
namespace ks::content::course_props {

/// Metres from the road to the middle of the board.
inline constexpr float kGantryHeight = 7.6f;
/// Low enough to read below the timer from a standing start some 25 m short of it, and still clear of a
/// rider in a wheelie.
inline constexpr float kStartGantryHeight = 4.9f;

Shape Gantry(std::string_view text, float width, const CourseLook& look, float middle = kGantryHeight);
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
