#include "world/traffic/parked_car.h"

#include "world/traffic/traffic_system.h"

namespace ks::world {
namespace {

constexpr std::string_view kComeBack = "ComeBack";
constexpr float kLookInterval = 1.f;

}  // namespace

void ParkedCar::PutAway() {
  CancelCalls(kComeBack);
  away_ = true;
  GetNode().SetActive(false);
}

void ParkedCar::ComeBack(Ref<Node> watcher) {
  if (!away_) return;
  CancelCalls(kComeBack);
  if (!IsSeenBy(watcher)) return Return();
  // A rider who leaves a race half way rides on from where they stand, among the places of the cars.
  CallEvery(kComeBack, kLookInterval, kLookInterval, [this, watcher] {
    if (!IsSeenBy(watcher)) Return();
  });
}

bool ParkedCar::IsSeenBy(const Ref<Node>& watcher) const {
  return watcher && TrafficSystem::InTheFieldOfVision(watcher->Position(), GetNode().Position());
}

void ParkedCar::Return() {
  CancelCalls(kComeBack);
  away_ = false;
  GetNode().SetActive(true);
}

}  // namespace ks::world
