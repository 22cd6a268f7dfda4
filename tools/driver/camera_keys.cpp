#include <limits>

#include "bike/crash/ragdoll_activator.h"
#include "bike/rider/biker_animation_targets.h"
#include "driver/command.h"
#include "driver/player_bike.h"
#include "engine/animation/humanoid.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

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

/// `camera.inside`: the collider or trigger volume that holds the point the main camera films from, the
/// oldest when there are several, or `none`. The player's own bike is left out: its sensors reach metres
/// around it, and a camera too close to the bike shows in `camera.distance`.
const Key kInside("camera.inside", []() -> std::string {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return "none";
  const Ref<bike::BikeController> bike = FindPlayerBike();
  const std::vector<Ref<Collider>> holders =
      Physics::OverlapSphere(camera->GetNode().Position(), 0.f, kAllLayers, QueryTriggers::Collide);
  for (const Ref<Collider>& holder : holders) {
    if (!bike || !holder->GetNode().IsUnder(bike->GetNode())) return holder->GetNode().Name();
  }
  return "none";
});

/// `camera.distance`: metres from the main camera to the nearest bone of the player's rider, or `none`.
const Key kDistance("camera.distance", []() -> std::string {
  const Ref<Camera> camera = Camera::Main();
  const Ref<HumanoidAnimator> rider = RiderSkeleton();
  if (!camera || !rider) return "none";
  const Vec3 eye = camera->GetNode().Position();
  float nearest = std::numeric_limits<float>::infinity();
  for (const Ref<Node>& bone : rider->bones) {
    if (bone) nearest = std::min(nearest, Distance(eye, bone->Position()));
  }
  return nearest == std::numeric_limits<float>::infinity() ? "none" : FormatNumber(nearest, "0.00");
});

}  // namespace
}  // namespace ks::driver
