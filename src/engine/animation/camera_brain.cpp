#include "engine/animation/camera_brain.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace ks::inline engine {

void CameraBrain::OnWake() { camera_ = GetNode().Get<Camera>(); }

bool CameraBrain::IsSettled() const {
  const Ref<VirtualCameraBase> newest = VirtualCameraBase::Newest();
  return (!newest || newest == live_) && !IsBlending();
}

void CameraBrain::OnPhase() {
  const Ref<VirtualCameraBase> newest = VirtualCameraBase::Newest();
  if (newest && newest != live_) {
    blender_.Begin(live_ ? defaultBlend : CameraBlend{BlendStyle::Cut});
    newest->ForgetMotion();
  }
  live_ = newest;
  if (!live_) return;

  const CameraState& state = blender_.Mix(live_->Evaluate(Time::Delta()), Time::Delta());
  GetNode().SetPositionAndRotation(state.position, state.rotation);
  if (!camera_) return;
  camera_->fieldOfView = state.lens.fieldOfView;
  camera_->nearClipPlane = state.lens.nearClip;
}

}  // namespace ks::inline engine
