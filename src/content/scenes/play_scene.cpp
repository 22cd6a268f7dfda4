/*
 * Defines the play scene in two build steps: first the camera, effects, player and racing, then
 * the riding controls, HUD and popups. The gameplay controller is the hub that holds the player
 * and the racing manager. A separate listener handles the Next state, closing the mission and
 * bringing the ride back to its free state.
 */
#include "bike/camera/camera_controller.h"
#include "bike/crash/ragdoll_activator.h"
#include "bike/rider/biker_animation_targets.h"
#include "content/effects/effects_manager.h"
#include "content/hud/hud_content.h"
#include "content/racing/racing.h"
#include "content/riding/riding_controls.h"
#include "content/scenes/scenes.h"
#include "content/theme/theme.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "flow/gameplay/gameplay_controller.h"
#include "flow/gameplay/player.h"
#include "flow/input/player_input_controller.h"
#include "flow/input/player_mobile_control_input.h"
#include "flow/scenes/build_index.h"
#include "foundation/state/game_state_listener.h"

namespace ks::content {
namespace {

using foundation::GameMode;

// Puts input and player on one node, turns on registration for the five stunt missions and gives
// each its icon.
flow::Player& AddPlayer(Node& root) {
  root.Add<flow::PlayerInputController>();
  auto& player = root.Add<flow::Player>();
  player.registerDriftMission = player.registerAirTimeMission = player.registerWheelieMission = true;
  player.registerStoppieMission = player.registeSpeedCaptureMission = true;
  player.driftIcon = theme::SpriteNamed("drift");
  player.airTimeIcon = theme::SpriteNamed("star");
  player.wheelieIcon = theme::SpriteNamed("wheelie");
  player.stoppieIcon = theme::SpriteNamed("stoppie");
  player.speedCaptureIcon = theme::SpriteNamed("nitro");
  return player;
}

/// A delivery empties the pillion seat, and the bike only hears of the end of one that was quit.
void SeatOwnPassenger(const flow::Player& player) {
  // There may be no bike yet, and a bike may have no friend seat; either way nothing is done. A
  // bike that is there must carry a RagdollActivator, as that lookup is not checked.
  if (!player.currentController) return;
  const auto seat = player.currentController->MObject().Get<bike::RagdollActivator>()->friendSeat;
  if (seat) seat->RestoreInactiveAim();
}

/// The game manager answers Next with Play and no more, which would leave the finished mission standing.
void BuildReturnToFreeRide(Node& root, Ref<flow::Player> player) {
  auto& listener = root.Add<foundation::GameStateListener>();
  listener.state = foundation::GameState::Next;
  // The mission is skipped first, and only then is the passenger seated again, since a delivery
  // has emptied that seat. The camera mode is cleared last. The player is held by Ref and tested
  // on each call, as it may be gone by then.
  listener.onStateChanged.Add([player] {
    (*flow::PlayerInputController::SkipMisson)();
    if (player) SeatOwnPassenger(*player);
    bike::CameraController::SetCamera(bike::CameraController::CameraMode::None);
  });
}

void BuildGameplay(Node& scene) {
  Node& camera = scene.AddChild("MainCamera", {{0.f, 40.f, 0.f}});
  camera.Add<Camera>();
  camera.Add<CameraBrain>();
  BuildEffectsManager(scene.AddChild("VFXManager"));

  auto& controller = scene.AddChild("GameplayController").Add<flow::GameplayController>();
  // Read as a place on the screen: up and to the right, clear of the road ahead.
  controller.payOutOrigin = controller.GetNode().AddChild("PayOutOrigin", {{4.f, 2.5f, 0.f}});
  // Must be set before BuildReturnToFreeRide below, which takes the player from this field.
  controller.player = AddPlayer(scene.AddChild("Player"));
  controller.racingManager = AddRacingManager(scene.AddChild("RacingManager"));
  controller.autoRequestTypies = {GameMode::Racing, GameMode::Megaramp,      GameMode::Grab,
                                  GameMode::Stunt,  GameMode::TimeChallenge, GameMode::JumpCrash};
  BuildReturnToFreeRide(scene.AddChild("ReturnToFreeRide"), controller.player);
}

void BuildInterface(Node& scene) {
  AddSpareEventSystem(scene);
  // Built before the HUD, which needs the node of the quit button made here.
  const auto& controls = BuildRidingControls(scene.AddChild("RidingControls"));
  BuildHud(scene.AddChild("Hud"), controls.skipMission->GetNode());
  BuildRidePopups(scene.AddChild("RidePopups"));
  BuildEndGame(scene.AddChild("EndGame"));
}

}  // namespace

SceneDefinition PlayScene() {
  return {flow::build_index::kFirstPlay, kPlayScene, {BuildGameplay, BuildInterface}};
}

}  // namespace ks::content
