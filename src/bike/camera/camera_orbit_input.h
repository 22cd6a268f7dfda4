#pragma once

#include "bike/camera/camera_input.h"
#include "widgets/ui_drag_input.h"

namespace ks::bike {

/// The area of the riding screen in which a drag swings the camera around the bike.
class CameraOrbitInput : public widgets::UIDragInput {
 public:
  float speed = 30.f;
  /// Pixels of drag that move each axis by `speed`. Dragging down raises the camera.
  Vec2 maxDelta{150.f, -15000.f};

 private:
  void OnUpdate() override;

  Vec2 currentSpeed_{};
  bool isResetInput_ = false;
};

}  // namespace ks::bike
