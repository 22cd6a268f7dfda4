// Waking and changing mode. What each mode does in a frame is in camera_controller_views.cpp.
#include "bike/camera/camera_controller.h"

#include "bike/camera/camera_input.h"
#include "bike/controller/bike_controller.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "foundation/state/game_state_manager.h"
#include "widgets/ui_drag_input.h"

namespace ks::bike {
namespace {

using foundation::GameState;
using foundation::GameStateManager;
using enum CameraController::CameraMode;

void SaveMode(CameraController::CameraMode mode) {
  Preferences::SetInt(CameraController::keyCameraMode, static_cast<int>(mode));
  Preferences::Save();
}

// Relies on the declared order of `GameState`: whatever lies between these two counts as a result.
bool ShowsResult(GameState state) { return state >= GameState::WaitGameOver && state <= GameState::Complete; }

}  // namespace

// "BikeRed" gives "CameraController_Red"; a name without the prefix is used whole.
std::string CameraController::NameFor(std::string_view bikeName) {
  constexpr std::string_view kPrefix = "Bike";
  if (bikeName.starts_with(kPrefix)) bikeName.remove_prefix(kPrefix.size());
  return "CameraController_" + std::string(bikeName);
}

// Without a bike the node destroys itself and `isInit_` stays false, which makes `OnEnable` and
// the target setters do nothing.
void CameraController::OnWake() {
  if (!bikeController) return GetNode().Destroy();
  KS_ASSERT(!cameraDatas.empty());
  instance = this;
  GetNode().SetParent(nullptr);
  GetNode().SetName(NameFor(bikeController->GetNode().Name()));
  if (!brain && Camera::Main()) brain = Camera::Main()->GetNode().Get<CameraBrain>();

  for (CameraData& data : cameraDatas) Prepare(data);
  // The offsets found here are the base to which `UpdateFirstPerson` adds lean and wheelie in each
  // frame.
  if (const CameraData* firstPerson = Find(FPS)) {
    FPSFollow_ = firstPerson->normalCamera->follow;
    fpsStartFollowOffset_ = firstPerson->normalCamera->body.followOffset;
    fpsStartAimOffset_ = firstPerson->normalCamera->aim.trackedObjectOffset;
  }
  // Read before `ChangeMode`, which may give the node another parent and so change what its local
  // position means.
  if (Find(Cinematic) && CinematicFollow) cinematicFollowStartPosition_ = CinematicFollow->LocalPosition();
  cinematicParent = bikeController->bikeReferences.Rotator;

  isInit_ = true;
  // Not `SetMode`, which would return at once because `mode_` is already `None`. This loads the
  // saved mode.
  ChangeMode(None);
}

void CameraController::Prepare(CameraData& data) const {
  data.initialFollow = data.virtualCamera->follow;
  data.initialLookAt = data.virtualCamera->lookAt;
  data.freeLookCamera = data.virtualCamera.As<FreeLookCamera>();
  data.normalCamera = data.virtualCamera.As<VirtualCamera>();
  data.cameraOffset = data.virtualCamera->GetNode().Get<CameraOffset>();
  if (data.cameraOffset) data.startOffset = data.cameraOffset->offset;

  // Turning about the bike needs both a free-look camera and an `orbitTarget`; without them the
  // start positions below stay unset and unused.
  data.isUpdateOrbitCenter = data.freeLookCamera && orbitTarget;
  if (!data.isUpdateOrbitCenter) return;
  data.followStartPosition = data.initialFollow->LocalPosition();
  data.aimStartPosition = data.initialLookAt->LocalPosition();
  // Brought into the space of the aim's parent, to be blended with `aimStartPosition`. Taking the
  // aim's height keeps a sideways drag from raising or lowering the aim.
  data.orbitCenter = data.initialLookAt->Parent()->InverseTransformPoint(orbitTarget->Position());
  data.orbitCenter.y = data.aimStartPosition.y;
}

void CameraController::OnEnable() {
  if (!isInit_) return;
  widgets::UIDragInput::OnOrbitUpdate->Add(this, &CameraController::OnOrbitUpdate);
  CameraInput::OnChangeCamera->Add(this, &CameraController::SwitchCamera);
  GameStateManager::OnGameStateChanged->Add(
      this, [this](GameState current, GameState, const foundation::Payload&) {
        // Only the goal is set here; `UpdateResultOffset` eases the camera towards it, and back
        // when the state leaves the results.
        cameraOffset_ = ShowsResult(current) ? CurrentCameraData().winLoseOffset : kZero;
      });
}

void CameraController::OnDisable() {
  widgets::UIDragInput::OnOrbitUpdate->RemoveAll(this);
  CameraInput::OnChangeCamera->RemoveAll(this);
  GameStateManager::OnGameStateChanged->RemoveAll(this);
}

void CameraController::OnDestroy() {
  if (CinematicFollow) CinematicFollow->Destroy();
  // A newer controller may have taken `instance` over since, and must keep it.
  if (*instance == this) instance = nullptr;
}

void CameraController::SetCamera(CameraMode mode) {
  if (!instance) return;
  // Passing modes are not saved, so a later request for `None` returns to the player's own choice.
  // A crash shows `TPS1` without replacing it.
  if (mode != None && mode != Cinematic && mode != Crash) SaveMode(mode);
  instance->SetMode(mode == Crash ? TPS1 : mode);
}

void CameraController::SetMode(CameraMode value) {
  if (value != mode_) ChangeMode(value);
}

// The mode reached can differ from the one asked for, so the signal compares the outcome. Asking
// for `None` in `TPS1` with `TPS1` saved sets the cameras again but sends nothing.
void CameraController::ChangeMode(CameraMode value) {
  const CameraMode before = std::exchange(mode_, CheckMode(value));
  SetChangeCamera(mode_);
  if (mode_ != before) OnCameraChanged(mode_);
}

// The first match wins, so a mode should have one entry only.
CameraController::CameraData* CameraController::Find(CameraMode mode) {
  const auto found = std::ranges::find(cameraDatas, mode, &CameraData::mode);
  return found == cameraDatas.end() ? nullptr : &*found;
}

// Also moves `currentCameraIndex_`, so it is more than a check. A mode with no entry, whether
// asked for or saved, falls back to index 0, which is why the list must not be empty.
CameraController::CameraMode CameraController::CheckMode(CameraMode value) {
  if (value == None)
    value = static_cast<CameraMode>(Preferences::GetInt(keyCameraMode, static_cast<int>(TPS1)));
  const CameraData* found = Find(value);
  currentCameraIndex_ = found ? static_cast<size_t>(found - cameraDatas.data()) : 0;
  return CurrentCameraData().mode;
}

void CameraController::SwitchCamera() {
  // With three entries, index 2 goes to (2 + 1) % 3 = 0.
  currentCameraIndex_ = (currentCameraIndex_ + 1) % cameraDatas.size();
  SetMode(CurrentCameraData().mode);
  SaveMode(mode_);
}

// Expects `CheckMode` to have made the entry for `mode` current, since it switches off the others
// by mode but switches on the current one by index.
void CameraController::SetChangeCamera(CameraMode mode) {
  for (const CameraData& data : cameraDatas) {
    if (data.mode != mode) data.virtualCamera->GetNode().SetActive(false);
  }
  Node& camera = CurrentCameraData().virtualCamera->GetNode();
  // The new camera starts from the present view, not from wherever it was last left.
  if (const Ref<Camera> view = Camera::Main()) {
    camera.SetPositionAndRotation(view->GetNode().Position(), view->GetNode().GetRotation());
  }
  camera.SetActive(true);

  if (brain) ChooseBlend(mode);
  // Loose in cinematic mode, where `UpdateCinematic` places it in the world; otherwise it rides
  // with the bike.
  if (CinematicFollow)
    CinematicFollow->SetParent(mode == Cinematic ? nullptr : bikeController->bikeReferences.Rotator);
}

// A blend into first person would pass through the rider, and one into a crash would miss it.
void CameraController::ChooseBlend(CameraMode mode) {
  BlendStyle& style = brain->defaultBlend.style;
  if (mode != FPS && !bikeController->InCrash()) {
    style = defaultBlendStyle_;
  } else if (style != BlendStyle::Cut) {
    // Stored only when the style is not yet a cut. A second cut in a row would otherwise overwrite
    // the remembered style with `Cut`, and no blend would come back.
    defaultBlendStyle_ = std::exchange(style, BlendStyle::Cut);
  }
}

// Leaves `initialFollow` and `initialLookAt` alone, so that `ResetCameratarget` can undo it.
void CameraController::SetCameratarget(Ref<Node> followTarget, Ref<Node> lookAtTarget, bool skipCinematic) {
  if (!isInit_) return;
  for (const CameraData& data : cameraDatas) {
    if (skipCinematic && data.mode == Cinematic) continue;
    data.virtualCamera->follow = followTarget;
    data.virtualCamera->lookAt = lookAtTarget;
  }
}

void CameraController::ResetCameratarget() {
  if (!isInit_) return;
  for (const CameraData& data : cameraDatas) {
    data.virtualCamera->follow = data.initialFollow;
    data.virtualCamera->lookAt = data.initialLookAt;
  }
}

}  // namespace ks::bike
