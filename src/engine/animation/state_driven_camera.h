#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/virtual_camera.h"

namespace ks::inline engine {

/// Shows one of the virtual cameras on its child nodes, chosen by a named state, and blends between them.
class StateDrivenCamera : public VirtualCameraBase {
 public:
  struct View {
    std::string state;
    Ref<VirtualCameraBase> camera;
  };

  std::vector<View> views;  ///< The first shows until a state is played.
  CameraBlend blend;

  /// An unknown state is logged, and changes nothing.
  void Play(std::string_view state);
  Ref<VirtualCameraBase> LiveChild() const;

 private:
  void Compose(CameraState& state, const Step& step) override;

  size_t current_ = 0;
  Ref<VirtualCameraBase> shown_;
  CameraBlender blender_;
};

}  // namespace ks::inline engine
