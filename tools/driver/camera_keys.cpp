#include <limits>
#include <optional>

#include "bike/camera/camera_controller.h"
#include "bike/crash/ragdoll_activator.h"
#include "bike/rider/biker_animation_targets.h"
#include "driver/command.h"
#include "driver/player.h"
#include "driver/player_bike.h"
#include "engine/animation/humanoid.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "foundation/state/game_state_manager.h"

namespace ks::driver {
namespace {

/// The skeleton of the player's rider: the thrown one during a crash, else the one on the seat.
Ref<HumanoidAnimator> RiderSkeleton() {
  const Ref<bike::BikeController> bike = FindPlayerBike();
  if (!bike) return nullptr;
  const Ref<bike::BikerAnimationTargets> seat = bike->bikeReferences.ragdollActivator->main;
  if (!seat) return nullptr;
  if (const Ref<Node> thrown = seat->characterRagdollInstance)
    return thrown->GetInChildren<HumanoidAnimator>();
  // The seat learns its rider's figure only when it throws it, so look for the one riding now.
  return seat->GetNode().GetInChildren<HumanoidAnimator>();
}

/// The collider or trigger volume that holds the point the main camera films from, the oldest when there are
/// several. The player's own bike is left out: its sensors reach metres around it, and a camera too close to
/// the bike shows in the distance to the rider.
Ref<Collider> CameraHolder() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return nullptr;
  const Ref<bike::BikeController> bike = FindPlayerBike();
  const std::vector<Ref<Collider>> holders =
      Physics::OverlapSphere(camera->GetNode().Position(), 0.f, kAllLayers, QueryTriggers::Collide);
  for (const Ref<Collider>& holder : holders) {
    if (!bike || !holder->GetNode().IsUnder(bike->GetNode())) return holder;
  }
  return nullptr;
}

/// Metres from the main camera to the nearest bone of the player's rider.
std::optional<float> RiderDistance() {
  const Ref<Camera> camera = Camera::Main();
  const Ref<HumanoidAnimator> rider = RiderSkeleton();
  if (!camera || !rider) return std::nullopt;
  const Vec3 eye = camera->GetNode().Position();
  float nearest = std::numeric_limits<float>::infinity();
  for (const Ref<Node>& bone : rider->bones) {
    if (bone) nearest = std::min(nearest, Distance(eye, bone->Position()));
  }
  return nearest == std::numeric_limits<float>::infinity() ? std::nullopt : std::optional(nearest);
}

const Key kInside("camera.inside", []() -> std::string {
  const Ref<Collider> holder = CameraHolder();
  return holder ? holder->GetNode().Name() : "none";
});

const Key kDistance("camera.distance", []() -> std::string {
  const std::optional<float> distance = RiderDistance();
  return distance ? FormatNumber(*distance, "0.00") : "none";
});

/// Whether the player rides, upright, behind the chase camera: the views in which the camera must keep clear.
bool IsChasing() {
  using Mode = bike::CameraController::CameraMode;
  const Ref<bike::BikeController> bike = FindPlayerBike();
  const Ref<bike::CameraController> camera = *bike::CameraController::instance;
  return foundation::GameStateManager::CurrentState() == foundation::GameState::Play && bike &&
         !bike->InCrash() && camera && (camera->Mode() == Mode::TPS1 || camera->Mode() == Mode::TPS2);
}

/// `watch camera METRES`: from now on, while the player rides behind the chase camera, logs an error each
/// time the camera comes into a collider or trigger volume, or nearer to the rider than that many metres.
const Command kWatch("watch", [](Player& player, const Arguments& arguments) {
  if (arguments.Choice(0, {"camera"}) != 0) return;
  struct Seen {
    Ref<Collider> holder;
    bool isNear = false;
  };
  player.beforeFrame.Add([least = arguments.Number(1), seen = std::make_shared<Seen>()] {
    const bool chasing = IsChasing();
    const Ref<Collider> holder = chasing ? CameraHolder() : nullptr;
    if (holder && holder != seen->holder)
      Log::Error("The chase camera stands inside {}", holder->GetNode().Name());
    seen->holder = holder;
    const std::optional<float> distance = chasing ? RiderDistance() : std::nullopt;
    const bool isNear = distance && *distance < least;
    if (isNear && !seen->isNear) Log::Error("The chase camera is {:.2f} m from the rider", *distance);
    seen->isNear = isNear;
  });
});

}  // namespace
}  // namespace ks::driver
