/*
 * Picks a camera view for each garage state and passes drags on to the free-look camera in the
 * states that allow orbiting. UIGarageOrbitInput turns finger movement into a decaying speed once
 * a frame, and the controller, listening for orbit updates, writes it to the camera's axes.
 */
#include "garage/showroom/garage_camera_controller.h"

namespace ks::garage {
namespace {

constexpr std::string_view kFreeLook = "FreeLook";

// The names must match the views of the driven camera. States without a close-up, Upgrade among
// them, get the free view.
std::string_view ViewOf(GarageState state) {
  switch (state) {
    case GarageState::CustomBodyColor: return "BodyColor";
    case GarageState::CustomBodyDecal: return "BodyDecal";
    case GarageState::CustomTireTexture: return "TireTexture";
    case GarageState::CustomLazangColor: return "LazangColor";
    case GarageState::CustomSmokeColor: return "SmokeColor";
    case GarageState::CustomUnderglowColor: return "UnderglowColor";
    default: return kFreeLook;
  }
}

// Narrower than the free view: Upgrade and CustomVehicle show it too but do not let it turn.
bool CanOrbitIn(GarageState state) {
  using enum GarageState;
  return state == Free || state == CustomCharacter || state == CustomFriendCharacter ||
         state == CustomBiker || state == CustomItemPack;
}

}  // namespace

void GarageCameraController::OnWake() {
  // With several free-look cameras the last one is kept. Its pose is taken now, before any drag
  // has moved it.
  for (const StateDrivenCamera::View& view : drivenCamera->views) {
    if (const Ref<FreeLookCamera> freeLook = view.camera.As<FreeLookCamera>()) {
      freeLookCamera_ = freeLook;
      startFreeLook_ = freeLook->GetNode().WorldPose();
    }
  }
  // Hearing CustomVehicle before the screen does matters: the screen enters CustomBodyColor from
  // its own handler, and in the other order the outer state would arrive last and pull the view
  // back to the free one.
  GarageStateManager::OnStateChanged->Add(this, &GarageCameraController::GarageManager_OnStateChanged);
  widgets::UIDragInput::OnOrbitUpdate->Add(this, &GarageCameraController::UIDragInput_OnOrbitUpdate);
}

void GarageCameraController::GarageManager_OnStateChanged(GarageState current, GarageState) {
  current_ = current;
  const std::string_view view = ViewOf(current);
  if (view == kFreeLook && resetPositionOnChangeState && freeLookCamera_) {
    freeLookCamera_->ForceCameraPosition(startFreeLook_.position, startFreeLook_.rotation);
  }
  // A finger that is still down would never be heard to lift, and the camera would spin for good.
  if (!CanOrbitIn(current)) UpdateFreeLookOrbit({});
  drivenCamera->Play(view);
}

void GarageCameraController::UIDragInput_OnOrbitUpdate(Vec2 delta) {
  if (CanOrbitIn(current_)) UpdateFreeLookOrbit(delta);
}

void GarageCameraController::UpdateFreeLookOrbit(Vec2 delta) {
  if (!freeLookCamera_) return;
  // An axis keeps its input until the next write, so stopping takes an explicit zero.
  freeLookCamera_->xAxis.input = delta.x;
  freeLookCamera_->yAxis.input = delta.y;
}

void UIGarageOrbitInput::OnUpdate() {
  if (isPress) {
    isResetInput_ = false;
    // With a maxDelta of 10 pixels and a speed of 30, a drag of 5 adds 15.
    currentSpeed_ += delta / maxDelta * speed;
    if (Length(currentSpeed_) != 0.f) OrbitUpdate(currentSpeed_);
    // Used up here, or a finger that rests would go on adding the same movement every frame.
    delta = {};
    currentSpeed_ = Lerp(currentSpeed_, Vec2(), Time::Delta() * speed * 5.f);
  } else if (!std::exchange(isResetInput_, true)) {
    OrbitUpdate(currentSpeed_ = {});
  }
}

}  // namespace ks::garage
