#pragma once

#include <functional>

#include "engine/core/global.h"
#include "engine/core/image.h"

namespace ks::inline engine {

class Camera;

/// Lets game code take pictures. A host that has a window fills these in; without one they are empty.
struct ScreenCapture {
  /// The whole screen, interface included.
  static inline Global<std::function<Bitmap()>> screen;
  /// Through a camera that has a target.
  static inline Global<std::function<Bitmap(const Camera&)>> camera;
};

}  // namespace ks::inline engine
