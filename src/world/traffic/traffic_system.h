#pragma once

#include "world/traffic/waypoints_container.h"

namespace ks::world {

class TrafficCar;

/// Joins the scene's road segments into a network and keeps it filled with cars around the player. After the
/// first fill, cars come from pools and appear only out of sight.
class TrafficSystem : public Component {
 public:
  using WpData = world::WpData;

  /// A place for a car, half way between two nodes of a lane.
  struct WpDataSpawn {
    Vec3 position;
    Rotation rotation;
    float locateZ = 0.f;  ///< Metres from `node`.
    int side = 0;
    int node = 0;  ///< The one before it.
    Ref<WaypointsContainer> wayScript;
  };

  Ref<Node> player;
  int trafficLightHand = 0;  ///< See traffic_hand.h.
  std::vector<TemplateRef> IaCars;
  TemplateRef policeCar;  ///< Optional.
  int policarCount = 4;
  int maxVehiclesWithPlayer = 24;         ///< Unless the game's configuration says otherwise.
  int around = 220;                       ///< Metres from the player within which there are cars.
  float spawnDistanceFromPlayer = 200.f;  ///< Metres within which none appears after the first fill.
  Ref<Node> CarContainer;                 ///< Found by this name, or made, when not set.
  Ref<Node> downTowmPosition;

  // Live state.
  int nVehicles = 0;
  bool firstTime = true;
  int currentPoliceCar = 0;
  std::shared_ptr<const WpData> wpData;
  std::vector<WpDataSpawn> wpDataSpawn;
  std::vector<Ref<TrafficCar>> cars;  ///< On the road.
  std::vector<Ref<TrafficCar>> carPool;
  std::vector<Ref<TrafficCar>> poliCarPool;

  /// How many cars are wanted on the road: more at each graphics tier.
  int MaxVehiclesWithPlayer();

  /// Builds the network and places the first cars, one a frame. Once for each traffic system.
  Routine CreateSystems(Ref<Node> newPlayer);
  /// Takes every car off the road, and lets the periodic check fill it again.
  Routine ResetTraffic();
  void SetPlayer(Ref<Node> transform);
  /// Restarts the periodic check.
  void StartUpdate();
  /// Builds the network and checks once.
  void LoadCars() { LoadCars(trafficLightHand); }
  void LoadCars(int right_Hand);
  void Pause(Vec3) {}

  /// Recycles a car.
  void GCCar(TrafficCar& car);
  void UnSetNodeZero(TrafficCar& car);
  /// Gives a car the lane of the nearest spawn point.
  void SetToCloesestWaypoint(TrafficCar& car);
  static bool InTheFieldOfVision(Vec3 source, Vec3 target);
  /// Logs the two-way segments whose way on leads straight back to them.
  void TestWaypointsContainer() const;

  /// Joins the segments and lays the spawn points.
  void InitializeWaypoints(int right_Hand);
  /// Lays the spawn points again, after a segment has closed or opened.
  void LaySpawnPoints();

 private:
  void OnStart() override;

  // The network: traffic_network.cpp.
  void UpdateAllWayPoints();
  void DeffineDirection(int hand_Right);

  // The cars: traffic_system.cpp.
  void CheckCarPositions();
  void InitCarPool();
  void FillFromPools();
  bool IsInRange(const WpDataSpawn& point) const;
  bool IsPoliceTurn() const { return policeCar && currentPoliceCar < policarCount; }
  TrafficCar& CreateCar(const TemplateRef& model, Vec3 position, bool active);
  void Place(TrafficCar& car, const WpDataSpawn& point);
  void HandOverPlayer(TrafficCar& car);
  int CountCars();
};

/// Notes a lane on a node of the scene. It does nothing by itself.
class DataSpawn : public Component {
 public:
  int sideAtual = 0;
  Ref<Node> atualWay;
  Ref<WaypointsContainer> atualWayScript;
};

}  // namespace ks::world
