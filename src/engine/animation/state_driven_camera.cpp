/*
 * Plays the part of a single camera while switching between several. Play only records the choice;
 * the next Compose notices the change, starts a blend and passes on the mixed shot.
 */
#include "engine/animation/state_driven_camera.h"

#include "engine/core/log.h"

namespace ks::inline engine {

void StateDrivenCamera::Play(std::string_view state) {
  const auto found = std::ranges::find(views, state, &View::state);
  if (found == views.end()) {
    Log::Warning("{} has no view \"{}\"", GetNode().Name(), state);
    return;
  }
  current_ = static_cast<size_t>(found - views.begin());
}

Ref<VirtualCameraBase> StateDrivenCamera::LiveChild() const {
  return current_ < views.size() ? views[current_].camera : nullptr;
}

void StateDrivenCamera::Compose(CameraState& state, const Step& step) {
  const Ref<VirtualCameraBase> live = LiveChild();
  if (!live) return;
  if (live != shown_ || step.fresh) {
    // A blend needs an old shot worth leaving, so it cuts after a jump or when the last camera is
    // gone.
    blender_.Begin(step.fresh || !shown_ ? CameraBlend{BlendStyle::Cut} : blend);
    live->ForgetMotion();
    shown_ = live;
  }
  state = blender_.Mix(live->Evaluate(step.deltaTime), step.deltaTime);
}

}  // namespace ks::inline engine
