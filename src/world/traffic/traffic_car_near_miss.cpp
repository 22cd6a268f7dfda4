#include "world/traffic/traffic_car_near_miss.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/layers.h"

namespace ks::world {
namespace {

constexpr float kCheckDelay = 0.25f;
constexpr int kFastSpeed = 27;  ///< Metres a second.

}  // namespace

void TrafficCarNearMiss::OnTriggerEnter(Collider&) {
  if (behaviour) lastHP = behaviour->VehicleStats().Hp();
}

void TrafficCarNearMiss::OnTriggerExit(Collider& other) {
  if (!behaviour || lastHP == 0.f || !other.GetNode().HasTag(foundation::tags::kCityCar)) return;
  // A car's colliders leave one after another, and make one pass.
  if (behaviour->VehicleStats().isPlayer && !check_.IsRunning()) check_ = StartRoutine(CheckSpeed());
}

Routine TrafficCarNearMiss::CheckSpeed() {
  co_await Seconds(kCheckDelay);
  if (behaviour && TruncateToInt(Length(behaviour->MRigidbody().Velocity())) >= kFastSpeed) ++fastPasses_;
}

}  // namespace ks::world
