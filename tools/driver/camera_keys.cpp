#include <limits>
#include <optional>

#include "bike/camera/camera_controller.h"
#include "bike/crash/ragdoll_activator.h"
#include "bike/rider/biker_animation_targets.h"
#include "driver/command.h"
#include "driver/player.h"
#include "driver/player_bike.h"
#include "driver/watches.h"
#include "engine/animation/humanoid.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "foundation/layers.h"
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
Ref<Collider> CameraHolder(LayerBits layers = kAllLayers) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return nullptr;
  const Ref<bike::BikeController> bike = FindPlayerBike();
  const std::vector<Ref<Collider>> holders =
      Physics::OverlapSphere(camera->GetNode().Position(), 0.f, layers, QueryTriggers::Collide);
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

/// `camera.tyre`: pixels up from the bottom of the screen to where the player's rear tyre meets the road, as
/// the main camera sees it, so that a script can hold it clear of the banner.
const Key kTyre("camera.tyre", []() -> std::string {
  const Ref<Camera> camera = Camera::Main();
  const Ref<bike::BikeController> bike = FindPlayerBike();
  if (!camera || !bike) return "none";
  const Vec3 axle = bike->bikeReferences.RearWheel->Position();
  const auto road = Physics::Raycast(axle, kDown, 2.f, MaskOf(foundation::layers::kGround));
  if (!road) return "none";
  return FormatNumber(camera->WorldToScreenPoint(road->point).y, "0");
});

const Key kInside("camera.inside", []() -> std::string {
  const Ref<Collider> holder = CameraHolder();
  return holder ? holder->GetNode().Name() : "none";
});

const Key kDistance("camera.distance", []() -> std::string {
  const std::optional<float> distance = RiderDistance();
  return distance ? FormatNumber(*distance, "0.00") : "none";
});

/// Whether the player can see that the camera stands in it: a solid collider always, and a trigger volume
/// when it is drawn as one, with a see-through surface around the camera. The chase camera has to pass
/// through the tall invisible boxes of gates and respawn points with the bike.
bool ShowsFromInside(const Collider& holder, Vec3 eye) {
  if (!holder.isTrigger) return true;
  return std::ranges::any_of(holder.GetNode().GetAllInChildren<Renderer>(), [eye](const Ref<Renderer>& part) {
    const MaterialPtr material = part->SharedMaterial();
    return material && material->blend != Blend::Opaque && part->WorldBounds().Contains(eye);
  });
}

/// Whether the player rides, upright, behind the chase camera: the views in which the camera must keep clear.
bool IsChasing() {
  using Mode = bike::CameraController::CameraMode;
  const Ref<bike::BikeController> bike = FindPlayerBike();
  const Ref<bike::CameraController> camera = *bike::CameraController::instance;
  return foundation::GameStateManager::CurrentState() == foundation::GameState::Play && bike &&
         !bike->InCrash() && camera && (camera->Mode() == Mode::TPS1 || camera->Mode() == Mode::TPS2);
}

/// What a `watch camera` has seen so far.
struct Watch {
  Ref<Collider> holder;
  bool isNear = false;
  int faults = 0;
};
Watch& CameraWatch() {
  static Watch watch;
  return watch;
}

/// `camera.faults`: how many times the camera has come where a `watch camera` forbids it.
const Key kFaults("camera.faults", [] { return ToText(CameraWatch().faults); });

}  // namespace

void WatchCamera(Player& player, float leastMetres) {
  player.beforeFrame.Add([least = leastMetres, seen = &CameraWatch()] {
    const bool chasing = IsChasing();
    // The wall at a red light is there for the cars' rays alone.
    Ref<Collider> holder = chasing ? CameraHolder(~MaskOf(foundation::layers::kStopBox)) : nullptr;
    if (holder && !ShowsFromInside(*holder, Camera::Main()->GetNode().Position())) holder = nullptr;
    if (holder && holder != seen->holder) {
      Log::Error("The chase camera stands inside {}", holder->GetNode().Name());
      ++seen->faults;
    }
    seen->holder = holder;
    const std::optional<float> distance = chasing ? RiderDistance() : std::nullopt;
    const bool isNear = distance && *distance < least;
    if (isNear && !seen->isNear) {
      Log::Error("The chase camera is {:.2f} m from the rider", *distance);
      ++seen->faults;
    }
    seen->isNear = isNear;
  });
}

}  // namespace ks::driver
