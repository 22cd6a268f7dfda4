#include "content/bikes/camera_rig.h"

#include "bike/camera/shot_clearance.h"
#include "foundation/layers.h"
#include "foundation/state/game_state_manager.h"

namespace ks::content {
namespace {

using bike::CameraController;
using foundation::GameState;
using Mode = CameraController::CameraMode;

bool ShowsResult(GameState state) { return state >= GameState::WaitGameOver && state <= GameState::Complete; }

// In heights of the screen, from the middle of its safe area.
constexpr Vec2 kBesideTheResult{-0.145f, 0.f};

template <class T>
T& AddCamera(CameraController& rig, Mode mode, Node& follow, Node& lookAt) {
  Node& node = rig.GetNode().AddChild(ToText(mode));
  node.SetActive(false);
  T& camera = node.Add<T>();
  camera.follow = follow;
  camera.lookAt = lookAt;
  rig.cameraDatas.push_back({.mode = mode, .virtualCamera = camera});
  return camera;
}

/// Trails the bike's turns, so that a bend shows its flank, and rides out the suspension.
FreeLookCamera& AddChaseCamera(CameraController& rig, Mode mode, Node& rotator, Vec3 aim) {
  auto& camera = AddCamera<FreeLookCamera>(rig, mode, rotator.AddChild(ToText(mode) + "Follow", {kUp}),
                                           rotator.AddChild(ToText(mode) + "Aim", {aim}));
  camera.GetNode().Add<CameraOffset>();
  camera.binding = FreeLookCamera::Binding::LockToTarget;
  camera.bottom = {-0.5f, 3.2f};
  camera.damping = {0.f, 0.07f, 0.f};
  camera.maxLag = 0.45f;
  camera.pitchDamping = 0.4f;
  camera.obstacles = foundation::layers::kBlocksCamera;
  camera.sightDepth = 0.8f;  // Down to the bike under the rider: an awning over it must not hide it.
  camera.xAxis.recenters = camera.yAxis.recenters = true;
  camera.xAxis.recenterWait = 1.5f;
  return camera;
}

void AddThirdPerson(CameraController& rig, const CameraMounts& nodes) {
  // Far enough back, and aimed low enough, that the rear tyre meets the road well above the banner even at
  // rest, where the view is narrowest.
  FreeLookCamera& close = AddChaseCamera(rig, Mode::TPS1, nodes.rotator, {0.f, 0.85f, 1.5f});
  close.middle = {1.1f, 4.1f};
  close.top = {3.2f, 2.4f};
  close.yawDamping = 0.16f;
  close.shake.amplitude = 0.16f;
  rig.cameraDatas.back().winLoseOffset = {1.2f, -0.2f, -0.6f};

  FreeLookCamera& high = AddChaseCamera(rig, Mode::TPS2, nodes.rotator, {0.f, 1.f, 2.5f});
  high.middle = {2.1f, 5.2f};
  high.top = {5.f, 3.4f};
  high.yawDamping = 0.24f;
  high.shake.amplitude = 0.1f;
  rig.cameraDatas.back().winLoseOffset = {1.5f, -0.6f, 0.6f};

  rig.orbitTarget = nodes.rotator.AddChild("OrbitTarget", {kUp});
  rig.minFOV = 54.f;
  rig.maxFOV = 70.f;
  rig.nitroBonusPOV = 11.f;
}

void AddFirstPerson(CameraController& rig, const CameraMounts& nodes, const SeatMounts& seat) {
  // The aim does not pitch with the body: in a wheelie the bars rise while the eyes stay on the road.
  // It sits lower and further back than real eyes, to keep the hands and the dials in view. The near plane
  // cuts away the neck and shoulders around it.
  constexpr float kNearClip = 0.17f;
  const Vec3 eyes{0.f, seat.grip.y + 0.35f, seat.grip.z - 0.35f};
  auto& camera = AddCamera<VirtualCamera>(rig, Mode::FPS, nodes.body.AddChild("FPSFollow", {eyes}),
                                          nodes.lean.AddChild("FPSAim", {eyes + Vec3(0.f, 0.f, 6.f)}));
  camera.aim = {.trackedObjectOffset = {0.f, -1.7f, 0.f}, .rollShare = 1.f};
  camera.shake.amplitude = 0.22f;
  rig.FPSLeanCurve = Curve::Linear({{0.f, 0.3f}, {1.f, 1.f}});
  rig.FPSFollowerAngleOffset = 18.f;
  rig.FPSFollowLeanOffset = {-0.05f, 0.f, 0.f};
  rig.FPSAimOffset = {-1.2f, 0.3f, 0.f};
  rig.wheelieFollowOffset = {0.f, 0.14f, 0.32f};
  rig.wheelieAimOffset = {0.f, 0.9f, 0.f};
  rig.centerFOV = 76.f;
  rig.leanMaxFOV = 80.f;
  rig.centerNearClipPlane = rig.leanMaxFOVNearClipPlane = kNearClip;
}

/// Low beside the bike, looking past the front wheel. It does not lean, or a bend would put it in the road.
void AddWheelCamera(CameraController& rig, const CameraMounts& nodes) {
  auto& camera =
      AddCamera<VirtualCamera>(rig, Mode::Wheel, nodes.rotator.AddChild("WheelFollow", {{0.f, 0.55f, 0.f}}),
                               nodes.rotator.AddChild("WheelAim", {{0.2f, 1.1f, 6.f}}));
  camera.body.followOffset = {1.f, 0.05f, -1.75f};
  camera.lens = {68.f, 0.15f};
  camera.shake.amplitude = 0.3f;
  camera.obstacles = MaskOf(foundation::layers::kBuilding);
}

/// From ahead, a little to the side and above, through a lens a little longer than the chase cameras'. It
/// looks down over the heads of riders who halt just in front, and stays in the rider's own lane, clear of
/// the cars in the lanes further out; a car or a wreck that still comes between them pushes it in. (Bikes do
/// not: the sight starts just above the rider's own.) Over the end of a run it holds the rider left of the
/// middle, in the space that the result's panel on the right and the medium rectangle on the left leave
/// between them. Both keep to the sides of the safe area, so that space lies about as far left of its middle
/// at 4:3 as at 21:9; the lens is wide enough for the rider to fit it at 4:3, where it is narrowest. Chosen
/// for a ride, it keeps the rider in the middle, clear of the controls and the dial.
void AddCinematicCamera(CameraController& rig, const CameraMounts& nodes) {
  using namespace foundation::layers;
  rig.CinematicFollow = nodes.rotator.AddChild("CinematicFollow", {{1.f, 2.8f, 4.8f}});
  auto& camera = AddCamera<VirtualCamera>(rig, Mode::Cinematic, *rig.CinematicFollow,
                                          nodes.rotator.AddChild("CinematicAim", {{0.f, 1.f, 0.1f}}));
  camera.lens.fieldOfView = 50.f;
  foundation::GameStateManager::OnGameStateChanged->Add(
      &camera, [&camera](GameState current, GameState, const foundation::Payload&) {
        camera.screenSpot = ShowsResult(current) ? std::optional(kBesideTheResult) : std::nullopt;
      });
  camera.damping = {0.02f, 0.1f, 0.02f};
  camera.maxLag = 0.8f;
  camera.sightOrigin = camera.lookAt;
  camera.obstacles = kBlocksCamera | MaskOf(kTraffic, kWreck);
}

/// Over the end of a run, won or lost, the cars wait short of the line from the lens to the bike, so that
/// none drives through the shot: the run-off past a race's finish keeps them off the course there, and the
/// time challenge or a delivery can end in the middle of a junction.
void AddShotClearance(CameraController& rig, const CameraMounts& nodes) {
  auto& clearance = rig.GetNode().AddChild("ShotClearance").Add<bike::ShotClearance>();
  clearance.subject = nodes.rotator;
  foundation::GameStateManager::OnGameStateChanged->Add(
      &clearance, [&clearance](GameState current, GameState, const foundation::Payload&) {
        clearance.SetHolding(ShowsResult(current));
      });
}

}  // namespace

CameraController& AddCameraRig(const CameraMounts& nodes, const SeatMounts& seat) {
  Node& node = nodes.root.AddChild("CameraRig");
  node.SetActive(false);
  auto& rig = node.Add<CameraController>();
  AddThirdPerson(rig, nodes);
  AddFirstPerson(rig, nodes, seat);
  AddWheelCamera(rig, nodes);
  AddCinematicCamera(rig, nodes);
  AddShotClearance(rig, nodes);
  return rig;
}

}  // namespace ks::content
