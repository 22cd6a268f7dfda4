#pragma once

#include "engine/animation/free_look_camera.h"
#include "engine/animation/state_driven_camera.h"
#include "garage/garage_state_manager.h"
#include "widgets/ui_drag_input.h"

namespace ks::garage {

/// Glides to the part of the bike that is being changed, and orbits the whole of it under a drag. It must
/// wake before the garage's screen, which enters further states from inside a change of state.
class GarageCameraController : public Component {
 public:
  Ref<StateDrivenCamera> drivenCamera;
  bool resetPositionOnChangeState = false;  ///< The free view starts from its first pose each time.

  void UpdateFreeLookOrbit(Vec2 delta);

 private:
  void OnWake() override;
  void GarageManager_OnStateChanged(GarageState current, GarageState lastState);
  void UIDragInput_OnOrbitUpdate(Vec2 delta);

  Ref<FreeLookCamera> freeLookCamera_;
  Pose startFreeLook_;
  GarageState current_ = GarageState::None;
};

/// The area in which a finger turns the showroom's camera.
class UIGarageOrbitInput : public widgets::UIDragInput {
 public:
  float speed = 30.f;
  Vec2 maxDelta;  ///< The pixels of one drag event that give `speed`.

 private:
  void OnUpdate() override;

  Vec2 currentSpeed_;
  bool isResetInput_ = false;
};

}  // namespace ks::garage
