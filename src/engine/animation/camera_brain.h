#pragma once

#include "engine/animation/phased_component.h"
#include "engine/animation/virtual_camera.h"

namespace ks::inline engine {

class Camera;

/// Drives the Camera on its node from the newest enabled virtual camera. It cuts when the camera that it
/// was showing is destroyed, and leaves the Camera alone while there is none.
class CameraBrain : public PhasedComponent {
 public:
  CameraBrain() : PhasedComponent(Phase::Cameras) {}

  CameraBlend defaultBlend;

  bool IsBlending() const { return blender_.IsBlending(); }
  /// Whether it shows the newest camera's own shot: no blend is under way, and none waits to begin at its
  /// next update because another camera has become the newest.
  bool IsSettled() const;

 private:
  void OnWake() override;
  void OnPhase() override;

  Ref<Camera> camera_;
  Ref<VirtualCameraBase> live_;
  CameraBlender blender_;
};

}  // namespace ks::inline engine
