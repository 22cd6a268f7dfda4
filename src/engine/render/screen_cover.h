#pragma once

#include "engine/scene/component.h"

namespace ks::inline engine {

/// Marks something opaque that fills the whole screen, such as a loading picture. While one is enabled the
/// world is not drawn to the screen at all: nobody would see it, and a software renderer would still shade
/// every pixel of it and hold the frame in memory.
class ScreenCover : public Component {
 public:
  /// Whether one is enabled, so that what is drawn beneath it goes unseen.
  static bool AnyEnabled();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ks::inline engine
