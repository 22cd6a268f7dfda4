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
  if (!live_) {
    if (camera_) camera_->subject.reset();
    return;
  }

  const CameraState& state = blender_.Mix(live_->Evaluate(Time::Delta()), Time::Delta());
  GetNode().SetPositionAndRotation(state.position, state.rotation);
  if (!camera_) return;
  camera_->fieldOfView = state.lens.fieldOfView;
  camera_->nearClipPlane = state.lens.nearClip;
  // What fades from sight is what would hide the followed subject, not the point ahead that the shot aims at.
  const Ref<Node> sighted = live_->SightTarget();
  camera_->subject = sighted ? sighted->Position() : state.subject;
  camera_->subjectReach = live_->subjectReach;
}

}  // namespace ks::inline engine
