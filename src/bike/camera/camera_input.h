#pragma once

#include "engine/engine.h"

namespace ks::bike {

/// What the player's input and the riding camera share. The input lives on a higher floor, and takes
/// these as its own members of the same names.
struct CameraInput {
  static inline Global<Signal<>> OnChangeCamera;
  static inline Global<Vec2> Orbit;  ///< The latest step of a drag around the bike; zero once released.
};

}  // namespace ks::bike
