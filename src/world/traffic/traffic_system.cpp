/*
 * Puts cars on the road around the player and keeps their number up. `CreateSystems` makes the
 * first ones straight on the road, one a frame; after that a check every five seconds tops them up
 * from the pools. `Place` adds a car to `cars`, and `GCCar` moves it from there to `carPool`.
 * `firstTime` separates the two phases: while it is set, a car may appear near the player and in
 * plain sight, and afterwards the check places cars only at a distance, out of sight and on a free
 * stretch.
 */
#include "world/traffic/traffic_system.h"

#include "data/hub/data_manager.h"
#include "device/quality/quality_manager.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "world/traffic/traffic_car.h"

namespace ks::world {
namespace {

using SpawnPoint = TrafficSystem::WpDataSpawn;

constexpr std::string_view kPeriodicCheck = "CheckCarPositions";
constexpr float kCheckInterval = 5.f;
constexpr float kDropHeight = 0.1f;
/// A red light neither hides a place nor takes it up.
constexpr LayerBits kSolid = kAllLayers & ~MaskOf(foundation::layers::kStopBox);
constexpr float kParkingDepth = -1000.f;  ///< Where pooled police cars wait, 5 m apart.

/// The points from first to last or, by a coin that is very nearly fair, from last to first.
std::vector<SpawnPoint> InDrawnOrder(std::vector<SpawnPoint> points) {
  if (Random().Range(1, 20) < 10) std::ranges::reverse(points);
  return points;
}

void GiveLane(TrafficCar& car, const SpawnPoint& point) {
  const WaypointsContainer& way = *point.wayScript;
  const bool swapsSides = way.oneway && way.doubleLine && way.rightHand != 0;
  car.myOldWay = nullptr;
  car.atualWay = point.wayScript;
  car.sideAtual = swapsSides ? 1 - point.side : point.side;
  // The point lies between `node` and the next one, so the car gets the node ahead: 3 for a point
  // between 2 and 3.
  car.currentNode = point.node + 1;
}

bool IsOccupied(const SpawnPoint& point) {
  const WaypointsContainer& way = *point.wayScript;
  if (Physics::Linecast(way.Node(point.side, point.node + 1) + kUp, way.Node(point.side, point.node) + kUp,
                        kSolid))
    return true;
  // The line misses a car that has swung wide out of a turn, so feel for one at either end of the new car.
  const auto touchesACar = [&](float ahead) {
    const Vec3 centre = point.position + point.rotation * Vec3(0.f, 0.7f, ahead);
    return !Physics::OverlapSphere(centre, 1.6f, MaskOf(foundation::layers::kTraffic)).empty();
  };
  // With a radius of 1.6 m, the two spheres reach from 3.4 m behind the place to 3.4 m ahead of
  // it.
  return touchesACar(1.8f) || touchesACar(-1.8f);
}

// A car listed twice could be handed out twice by `TakeFirst`, or counted twice against the
// maximum.
void AddOnce(std::vector<Ref<TrafficCar>>& list, TrafficCar& car) {
  if (std::ranges::find(list, Ref(car)) == list.end()) list.emplace_back(car);
}

Ref<TrafficCar> TakeFirst(std::vector<Ref<TrafficCar>>& list) {
  const Ref<TrafficCar> first = list.front();
  list.erase(list.begin());
  return first;
}

}  // namespace

void TrafficSystem::OnStart() {
  if (!CarContainer) CarContainer = Scenes::FindNode("CarContainer");
  downTowmPosition = Scenes::FindNode("DTPosition");
}

int TrafficSystem::MaxVehiclesWithPlayer() {
  const auto config = data::DataManager::GameConfig();
  // The result is stored, so the last value serves when there is no configuration. A total of 12
  // at quality 2 gives 36; the added 1 keeps quality 0 from giving none.
  if (config && config->TotalCarTraffic() > 0)
    maxVehiclesWithPlayer = config->TotalCarTraffic() * (device::QualityManager::QualityInt() + 1);
  return maxVehiclesWithPlayer;
}

Routine TrafficSystem::CreateSystems(Ref<Node> newPlayer) {
  player = newPlayer;
  InitializeWaypoints(trafficLightHand);
  co_await NextFrame();

  // A copy, because the loop waits between cars and `LaySpawnPoints` may rebuild the list
  // meanwhile.
  const std::vector<SpawnPoint> points = InDrawnOrder(wpDataSpawn);
  for (const SpawnPoint& point : points) {
    if (CountCars() >= MaxVehiclesWithPlayer() || !IsInRange(point)) continue;
    const bool police = IsPoliceTurn();
    Place(CreateCar(police ? policeCar : Random().Pick(IaCars), point.position, true), point);
    if (police) ++currentPoliceCar;
    co_await EndOfFrame();
  }
  nVehicles = CountCars();
  // Cleared before the check starts, so that its cars are held to the rules for distance and
  // sight.
  firstTime = false;
  co_await EndOfFrame();
  StartUpdate();
}

Routine TrafficSystem::ResetTraffic() {
  // The check is stopped first so that it cannot refill the road meanwhile. Each `GCCar` takes its
  // car out of `cars`, which ends the loop.
  CancelCalls(kPeriodicCheck);
  while (CountCars() > 0) GCCar(*cars.front());
  nVehicles = 0;
  co_await NextFrame();
  StartUpdate();
}

void TrafficSystem::SetPlayer(Ref<Node> transform) {
  player = transform;
  for (const Ref<TrafficCar>& car : carPool) {
    if (car) car->ActivateSelfDestructWhenAwayFromThePlayer();
  }
  Log::Info("{} maxVehicles: {} around: {} player: {}", GetNode().Name(), MaxVehiclesWithPlayer(), around,
            player ? player->Name() : "");
}

void TrafficSystem::StartUpdate() {
  CancelCalls(kPeriodicCheck);
  CallEvery(kPeriodicCheck, 0.f, kCheckInterval, [this] { CheckCarPositions(); });
}

void TrafficSystem::LoadCars(int right_Hand) {
  InitializeWaypoints(right_Hand);
  CheckCarPositions();
}

void TrafficSystem::GCCar(TrafficCar& car) {
  car.GetNode().SetActive(false);
  std::erase(cars, &car);
  UnSetNodeZero(car);
  AddOnce(carPool, car);
  nVehicles = CountCars();
}

void TrafficSystem::UnSetNodeZero(TrafficCar& car) { car.ReleaseEntries(); }

void TrafficSystem::SetToCloesestWaypoint(TrafficCar& car) {
  // With no points there is no nearest one, and the car keeps its lane.
  if (wpDataSpawn.empty()) return;
  const auto distance = [&](const SpawnPoint& point) {
    return Distance(point.position, car.GetNode().Position());
  };
  UnSetNodeZero(car);
  GiveLane(car, *std::ranges::min_element(wpDataSpawn, {}, distance));
}

bool TrafficSystem::InTheFieldOfVision(Vec3 source, Vec3 target) {
  const auto isClearAt = [&](float height) {
    return !Physics::Linecast(source + kUp * height, target + kUp * height, kSolid);
  };
  // One clear line, at 4 m or at 1 m, is enough to count as seen. Which way the player looks plays
  // no part.
  return isClearAt(4.f) || isClearAt(1.f);
}

void TrafficSystem::CheckCarPositions() {
  InitCarPool();
  if (firstTime && nVehicles > 0) {
    firstTime = false;
    return;
  }
  if (!firstTime) {
    if (!player) return;
    if (CarContainer) {
      for (const auto& car : CarContainer->GetAllInChildren<TrafficCar>()) HandOverPlayer(*car);
    }
  }
  // Only the first fill gets here without a player; it then has no limit but the points and the
  // pools.
  if (player && CountCars() >= MaxVehiclesWithPlayer()) return;

  FillFromPools();
  nVehicles = CountCars();
  if (nVehicles > 0) {
    firstTime = false;
  } else if (!Scenes::Find<WaypointsContainer>()) {
    Log::Info("Need to generate the city again to use the updated traffic system");
  }
}

void TrafficSystem::InitCarPool() {
  const int wanted = MaxVehiclesWithPlayer();
  std::erase(carPool, nullptr);
  const int present = static_cast<int>(carPool.size()) + CountCars();
  if (present < wanted && carPool.empty()) {
    // With 24 wanted, none present and 4 police, this makes 20 ordinary cars and leaves room for
    // the police cars below.
    for (int i = 0; i < wanted - present - policarCount; ++i)
      carPool.emplace_back(CreateCar(Random().Pick(IaCars), kZero, false));
    while (policeCar && std::ssize(poliCarPool) < policarCount)
      poliCarPool.emplace_back(CreateCar(policeCar, {5 * poliCarPool.size(), kParkingDepth, 0}, false));
  }
  // Runs when the maximum has dropped: with 30 present and 24 wanted, six go. `present` counts
  // both lists, so one of them has a car left each time.
  for (int i = wanted; i < present; ++i) TakeFirst(cars.empty() ? carPool : cars)->GetNode().Destroy();
}

void TrafficSystem::FillFromPools() {
  for (const SpawnPoint& point : InDrawnOrder(wpDataSpawn)) {
    if (player && CountCars() >= MaxVehiclesWithPlayer()) return;
    const bool police = IsPoliceTurn();
    auto& pool = police ? poliCarPool : carPool;
    if (pool.empty() || !IsInRange(point)) continue;
    // `player` is set here, as the check returns early without one after the first fill.
    if (!firstTime && (InTheFieldOfVision(player->Position(), point.position) || IsOccupied(point))) continue;
    Guarded("TrafficSystem", [&] {
      Place(*TakeFirst(pool), point);
      if (police) ++currentPoliceCar;
    });
  }
}

bool TrafficSystem::IsInRange(const SpawnPoint& point) const {
  if (!player) return true;
  const float distance = Distance(player->Position(), point.position);
  // By default the first fill covers 0 to 220 m, and later cars appear from 200 to 220 m.
  return distance <= static_cast<float>(around) && (firstTime || distance >= spawnDistanceFromPlayer);
}

TrafficCar& TrafficSystem::CreateCar(const TemplateRef& model, Vec3 position, bool active) {
  return *Instantiate(model, {.parent = CarContainer, .position = position, .active = active})
              .Get<TrafficCar>();
}

// Entries booked for the old lane go before the new lane is given. The car's distance check is
// cancelled so that `HandOverPlayer` starts it afresh, and `Init` waits until lane and player are
// set.
void TrafficSystem::Place(TrafficCar& car, const SpawnPoint& point) {
  UnSetNodeZero(car);
  car.GetNode().SetPositionAndRotation(point.position + kUp * kDropHeight, point.rotation);
  car.GetNode().SetActive(true);
  GiveLane(car, point);
  car.tSystem = this;
  car.CancelActivateSelfDestructWhenAwayFromThePlayer();
  if (player) HandOverPlayer(car);
  car.Init();
  AddOnce(cars, car);
}

void TrafficSystem::HandOverPlayer(TrafficCar& car) {
  car.distanceToSelfDestroy = static_cast<float>(around);
  car.player = player;
  car.tSystem = this;
  // Our check and the car's have one period: restarting the car's each time would keep it from ever coming
  // due.
  if (!car.IsCheckingDistance()) car.ActivateSelfDestructWhenAwayFromThePlayer();
}

int TrafficSystem::CountCars() {
  // Empty references go first, so that they are not counted and `cars.front()` is a real car.
  std::erase(cars, nullptr);
  return static_cast<int>(cars.size());
}

}  // namespace ks::world
