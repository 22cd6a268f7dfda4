#include <limits>
#include <optional>

#include "bike/camera/camera_controller.h"
#include "bike/crash/ragdoll_activator.h"
#include "bike/rider/biker_animation_targets.h"
#include "content/world/glow_renderer.h"
#include "driver/command.h"
#include "driver/player.h"
#include "driver/player_bike.h"
#include "driver/watches.h"
#include "engine/animation/humanoid.h"
#include "engine/animation/virtual_camera.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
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

/// Metres from the eye to the corners of the near plane: as far as the lens sees into whatever it comes to.
float LensReach(const Camera& camera) {
  const float tangent = std::tan(camera.fieldOfView * 0.5f * kDegToRad);
  return camera.nearClipPlane * std::sqrt(1.f + Square(tangent) * (1.f + Square(camera.Aspect())));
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

/// The beacon whose see-through ring of light the lens is in: its wall and floor bound a drum that no
/// collider marks out, since the chase camera must pass through it with the bike. The lens is in it once the
/// eye is, or once its near plane cuts into the wall while the wall is still drawn.
const content::GlowRenderer* GlowAroundLens(const Camera& camera) {
  const Vec3 eye = camera.GetNode().Position();
  const float reach = LensReach(camera);
  for (const Renderer* renderer : RenderWorld::Get().Renderers()) {
    const auto* glow = dynamic_cast<const content::GlowRenderer*>(renderer);
    if (!glow) continue;
    const float outside = glow->Outside(eye);
    if (outside < 0.f || (outside < reach && glow->ShareSeenFrom(eye) > 0.f)) return glow;
  }
  return nullptr;
}

/// What may come between the lens and the rider: props, pickups, cars and posts.
constexpr LayerBits kHiders = MaskOf(foundation::layers::kDefault, foundation::layers::kProp,
                                     foundation::layers::kTraffic, foundation::layers::kTrigger);
constexpr float kSightRadius = 0.3f;  ///< Metres round the line from the lens to the rider's hips.
constexpr float kNearLens = 1.f;      ///< Metres round the lens.

/// How opaque the main camera draws it, as it fades from the camera's sight of its subject.
float OpacityInSight(const Renderer& renderer, const Camera& camera) {
  if (!renderer.fadesFromSight || !camera.subject) return 1.f;
  return Sight{camera.GetNode().Position(), *camera.subject, camera.subjectReach}.OpacityOf(
      renderer.SightBounds());
}

/// Whether a solid part drawn under the node, within that ball, shows at full strength.
bool ShowsUndimmed(const Node& node, const Camera& camera, Vec3 centre, float radius) {
  return std::ranges::any_of(node.GetAllInChildren<Renderer>(), [&](const Ref<Renderer>& part) {
    const MaterialPtr material = part->SharedMaterial();
    const Bounds bounds = part->WorldBounds();
    return material && material->blend == Blend::Opaque &&
           Distance(centre, bounds.ClosestPoint(centre)) < radius && OpacityInSight(*part, camera) >= 1.f;
  });
}

/// `camera.blocked`: the prop, pickup or car that stands, drawn undimmed, within a metre of the lens or
/// across the line from it to the rider, or `none`.
const Key kBlocked("camera.blocked", []() -> std::string {
  const Ref<Camera> camera = Camera::Main();
  const Ref<HumanoidAnimator> rider = RiderSkeleton();
  const Ref<bike::BikeController> bike = FindPlayerBike();
  if (!camera || !rider || !bike) return "none";
  const Vec3 eye = camera->GetNode().Position();
  const Vec3 hips = rider->Bone(HumanBone::Hips)->Position();
  const int steps = std::max(CeilToInt(Distance(eye, hips) / kSightRadius), 1);
  for (int step = 0; step <= steps; ++step) {
    const Vec3 at = Lerp(eye, hips, static_cast<float>(step) / static_cast<float>(steps));
    const float radius = step == 0 ? kNearLens : kSightRadius;
    for (const Ref<Collider>& hider : Physics::OverlapSphere(at, radius, kHiders, QueryTriggers::Collide)) {
      const Node& node = hider->GetNode();
      if (!node.IsUnder(bike->GetNode()) && ShowsUndimmed(node, *camera, at, radius)) return node.Name();
    }
  }
  return "none";
});

/// `camera.inside`: what the lens sees from within, as far as the corners of its near plane.
const Key kInside("camera.inside", []() -> std::string {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return "none";
  if (const Ref<Collider> holder = CameraHolder()) return holder->GetNode().Name();
  const content::GlowRenderer* glow = GlowAroundLens(*camera);
  return glow && glow->GetNode().Parent() ? glow->GetNode().Parent()->Name() : "none";
});

/// `glow:NAME`: how much of the ring of light of the beacon of that object shows from the main camera.
const Key kGlow("glow:", [](Player&, const std::string& name) -> std::string {
  const Ref<Node> place = Scenes::FindNode(name);
  const Ref<Camera> camera = Camera::Main();
  const Ref<content::GlowRenderer> glow = place ? place->GetInChildren<content::GlowRenderer>() : nullptr;
  if (!glow || !camera) return "none";
  return FormatNumber(glow->ShareSeenFrom(camera->GetNode().Position()), "0.00");
});

/// `camera.follow`: the node that the newest virtual camera follows, or `none`.
const Key kFollow("camera.follow", []() -> std::string {
  const Ref<VirtualCameraBase> shot = VirtualCameraBase::Newest();
  return shot && shot->follow ? shot->follow->Name() : "none";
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
