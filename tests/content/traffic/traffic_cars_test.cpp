/*
 * Drives traffic through small street grids and checks how cars wait, turn, stop and get recycled.
 * BuildTown lays the streets and keeps the system in the fixture; a test then either fills the
 * town through Fill or sets down one car with DriveOneCarToTheMiddle. The long run samples all
 * cars five times a second and judges the totals at the end, while shorter tests arrange one
 * situation and watch one car's status. The last test never fills the town and rams parked vans
 * instead.
 */
#include "content/traffic/traffic_cars.h"

#include <map>

#include "content/physics_setup.h"
#include "device/quality/quality_manager.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"
#include "support/street_grid.h"
#include "world/traffic/active_wheel_collider.h"
#include "world/traffic/traffic_car.h"
#include "world/traffic/traffic_system.h"

namespace ks::test {
namespace {

using world::TrafficCar;
using Status = TrafficCar::StatusCar;

class TrafficTest : public EngineTest {
 protected:
  TrafficTest() {
    content::SetUpPhysicsLayers();
    player.SetLayer(foundation::layers::kBike);
    player.SetTag(foundation::tags::kPlayer);
  }

  void BuildTown(int size, int cars) {
    Instantiate("Town", [&](Node& town) {
      StreetGrid::Build(town, size);
      system = content::AddTrafficSystem(town);
      system->maxVehiclesWithPlayer = cars;
      // Half of this town's junctions are unlit, where left-turners lock now and then: a wide circle keeps
      // its cars as spread out as the city's are.
      system->around = 220;
    });
  }
  void Fill() {
    const RoutineHandle fill = system->StartRoutine(system->CreateSystems(player));
    // An assertion in a helper leaves only the helper, so a test that depends on a full town still
    // has to check the count itself.
    ASSERT_TRUE(RunUntil([&] { return !fill.IsRunning(); }));
  }
  /// The only car, heading north 28 m before the middle junction of a town of three by three.
  TrafficCar& DriveOneCarToTheMiddle() {
    system->InitializeWaypoints(0);
    // Junctions lie 120 m apart, so the middle one is at (120, 120): z = 92 is 28 m before it and
    // x = 124 is the lane 4 m right of the centre line.
    TrafficCar& car = *Instantiate(system->policeCar, {.position = Vec3(124, 0, 92)}).Get<TrafficCar>();
    // The car is put on its way before Init, and the waypoints are initialised before both.
    system->SetToCloesestWaypoint(car);
    car.Init();
    return car;
  }
  static int HeldEntries() {
    int held = 0;
    // Each way has two entry slots, and !! turns a held slot into 1, so one way can add up to 2.
    for (const auto& way : Scenes::FindAll<world::WaypointsContainer>())
      held += !!way->GetNodeZeroCar(0) + !!way->GetNodeZeroCar(1);
    return held;
  }

  Node& player = Node::Create("Player", {{130, 0, 130}});
  Ref<world::TrafficSystem> system;
};

class BumpCounter : public Component {
 public:
  // All cars add to this one total, which a test can read without holding a counter.
  static inline Global<int> bumps;

 private:
  void OnCollisionEnter(const Collision&) override { ++*bumps; }
};

class BusyTownTest : public TrafficTest, public testing::WithParamInterface<int> {};

TEST_P(BusyTownTest, CarsKeepToTheRoadAndKeepMovingForTenMinutes) {
  // The parameter is the frame rate: 30 gives steps of 1/30 s. The same limits have to hold at
  // either rate.
  frameTime = 1.f / static_cast<float>(GetParam());
  BuildTown(5, 48);
  Fill();
  ASSERT_EQ(system->nVehicles, 48);
  for (const auto& car : system->cars) car->GetNode().Add<BumpCounter>();
  // Counted once the town is full and compared after the run, so recycling cars must not leave
  // nodes behind or lose them.
  const int nodes = Scenes::NodeCount();

  constexpr float kSample = 0.2f;
  struct Trip {
    Vec3 position;
    float standing = 0.f;
  };
  std::map<const TrafficCar*, Trip> trips;
  float longestWait = 0.f, kerbClearance = kInfinity, driven = 0.f;
  int samples = 0, outOfLane = 0, gaveUp = 0, placed = 0, leftTurns = 0, redLights = 0;
  for (float time = 0.f; time < 600.f; time += kSample) {
    // Time serves as degrees, so the player swings between x = 129 and 369 once in 360 s. This
    // keeps leaving cars behind to be recycled.
    player.SetPosition({249.f + 120.f * SinDeg(time), 0.f, 249.f});
    RunSeconds(kSample);
    for (const auto& car : system->cars) {
      const Vec3 position = car->GetNode().Position();
      ASSERT_NEAR(position.y, 0.f, 0.25f);
      ASSERT_GT(car->GetNode().Up().y, 0.95f);
      Trip& trip = trips[car.Get()];
      // exchange stores the new position and hands back the last one, so this is the distance
      // since the previous sample.
      const float moved = Distance(std::exchange(trip.position, position), position);
      // Ten metres in 0.2 s would be 50 m/s, so such a jump means the car was placed anew. The
      // first sample is left out, as it has no earlier position to compare with.
      if (moved > 10.f && time > 0.f) {
        ++placed;
        // Less a little: the player moves on between our samples.
        EXPECT_GE(Distance(position, player.Position()), system->spawnDistanceFromPlayer - 5.f);
      }
      driven += moved > 10.f ? 0.f : moved;
      // A jump after more than 45 s of standing counts as giving up. This has to read standing
      // before the next line resets it.
      gaveUp += moved > 10.f && trip.standing > 45.f;
      trip.standing = moved < 0.05f ? trip.standing + kSample : 0.f;
      longestWait = std::max(longestWait, trip.standing);
      leftTurns += car->nodeSteerCarefully;
      redLights += car->status == Status::stoppedAtTrafficLights;

      // From the middle of the nearest junction; the kerbs are 8 m from the centre lines and rounded by 5 m.
      const Vec2 off =
          glm::abs(Vec2(Repeat(position.x + 60.f, 120.f), Repeat(position.z + 60.f, 120.f)) - 60.f);
      // 13 is the 8 m to the kerb plus the 5 m radius, so zero is the centre of the corner's
      // rounding.
      const Vec2 inBlock = off - 13.f;
      // Distance from that centre, less the radius. A car at off (4, 40) gives (-9, 27), cut to
      // (-9, 0): 9 - 5 leaves 4 m to the kerb. On the kerb it is 0, and within the block it turns
      // negative.
      kerbClearance = std::min(kerbClearance, Length(glm::min(inBlock, Vec2(0.f))) - 5.f);
      // The larger offset runs along the street and the smaller across it. Cars within 35 m of a
      // junction may be turning and are not judged; beyond that, 5.5 m from the centre line counts
      // as out of lane, being 1.5 m off the lane's 4 m.
      outOfLane += std::max(off.x, off.y) > 35.f && std::abs(std::min(off.x, off.y) - 4.f) > 1.2f;
      ++samples;
    }
  }
  EXPECT_GT(kerbClearance, 1.f);
  // At most one sample in 200: about 144,000 samples allow some 720.
  EXPECT_LT(outOfLane, samples / 200);
  // Now and then left-turners lock a junction, until the first of them gives up after 50 s.
  EXPECT_LT(longestWait, 52.f);
  EXPECT_LT(gaveUp, 8);
  // Metres per second for the average car, with time spent waiting included.
  EXPECT_GT(driven / 600.f / 48.f, 3.5f);
  // Nothing keeps two cars apart that cross an unlit junction straight on at the same moment.
  EXPECT_LT(*BumpCounter::bumps, 60);
  // These lower bounds make sure that recycling, left turns and red lights did occur; otherwise
  // the limits above could pass on a town where little happened.
  EXPECT_GT(placed, 20);
  EXPECT_GT(leftTurns, 0);
  EXPECT_GT(redLights, 0);
  EXPECT_EQ(Scenes::NodeCount(), nodes);
}
INSTANTIATE_TEST_SUITE_P(FramesASecond, BusyTownTest, testing::Values(30, 60));

TEST_F(TrafficTest, ACarStopsAtRedAndGoesAtGreen) {
  BuildTown(3, 1);
  const auto lights = Scenes::Find<world::TrafficLights2>();
  RunFrames();
  // The car is set down at a fixed point of the lights' cycle, so its approach meets the same
  // phase in each run.
  ASSERT_TRUE(RunUntil([&] { return lights->Status() == 14; }, 60.f));
  TrafficCar& car = DriveOneCarToTheMiddle();
  ASSERT_TRUE(RunUntil([&] { return lights->Status() == 12; }, 30.f));
  EXPECT_EQ(car.status, Status::stoppedAtTrafficLights);
  EXPECT_LT(car.Speed(), 0.1f);
  // About 21 m before the middle of the junction, give or take 3 m.
  EXPECT_NEAR(car.GetNode().Position().z, 99.f, 3.f);
  // Having left its old way and reached node 1 of another shows that the car crossed, not just
  // that it crept forward.
  EXPECT_TRUE(
      RunUntil([&] { return car.atualWay != car.myOldWay && car.myOldWay && car.currentNode == 1; }, 14.f));
}

// A wall on the stop layer that stands for longer than any light, as one kept over the end of a run: the cars
// held at it wait there, and one far off stays in sight through it, so that none vanishes in view.
TEST_F(TrafficTest, AStopWallHoldsCarsButHidesNone) {
  BuildTown(3, 1);
  // With the lights gone, nothing but the wall can hold the car.
  Scenes::FindNode("Lights")->DestroyNow();
  TrafficCar& car = DriveOneCarToTheMiddle();
  // This car was not made by the system, so it has to be given its system by hand.
  car.tSystem = system;
  Node& wall = Node::Create("Wall", {{124, 1, 100}});
  wall.SetLayer(foundation::layers::kStopBox);
  wall.SetTag(foundation::tags::kObstacle);
  wall.Add<BoxCollider>(Vec3(5.f, 2.f, 0.4f));
  // Longer than the 50 s after which a blocked left-turner gives up, so a car that treated the
  // wall alike would be gone by now.
  RunSeconds(70.f);
  ASSERT_TRUE(car.GetNode().IsActive()) << "given up at the wall";
  EXPECT_EQ(car.status, Status::stoppedAtTrafficLights);
  EXPECT_LT(car.Speed(), 0.1f);

  // The player looks up the street at it from far behind, from inside another such wall.
  player.SetPosition({124, 0, -80});
  Node& around = Node::Create("AroundThePlayer", {player.Position()});
  around.SetLayer(foundation::layers::kStopBox);
  around.Add<BoxCollider>(Vec3(5.f, 3.f, 5.f));
  system->player = player;
  // The car stands more than 170 m from the player, well beyond this limit, so being in sight is
  // all that can keep it.
  car.distanceToSelfDestroy = 100.f;
  car.ActivateSelfDestructWhenAwayFromThePlayer();
  RunSeconds(12.f);
  EXPECT_TRUE(car.GetNode().IsActive()) << "recycled in plain sight";
}

TEST_F(TrafficTest, ACarStopsAndHonksForThePlayer) {
  BuildTown(3, 1);
  TrafficCar& car = DriveOneCarToTheMiddle();
  // The horn is detected through IsPlaying, for which a silent clip will do.
  car.hornAudio->SetClip(AudioClip::Silence("Horn", 1.f));
  // In the car's own lane, 7 m ahead of where it starts.
  player.SetPosition({124, 0.75f, 99});
  player.Add<SphereCollider>(0.4f);
  ASSERT_TRUE(RunUntil([&] { return car.hornAudio->IsPlaying(); }));
  RunSeconds(5.f);
  EXPECT_EQ(car.status, Status::waitingForAnotherVehicleToPass);
  EXPECT_TRUE(car.BreakLight->IsActive());
  EXPECT_LT(car.GetNode().Position().z, 95.f);
}

TEST_F(TrafficTest, ACarRecycledInTheMiddleOfALeftTurnFreesTheJunction) {
  BuildTown(3, 1);
  Scenes::FindNode("Lights")->DestroyNow();
  TrafficCar& car = DriveOneCarToTheMiddle();
  // Heading north, left is west: blocking the ways whose node lies beyond x = 100 leaves open only
  // the one that turns left.
  for (const auto& way : car.atualWay->nextWay1) way->bloked = way->Node(1, 0).x > 100.f;
  // A left turn holds four entries at once. Waiting for all of them makes sure the car is recycled
  // in mid-turn, when there is the most to release.
  ASSERT_TRUE(RunUntil([&] { return HeldEntries() == 4; }));
  EXPECT_TRUE(RunUntil([&] { return car.LightLeft->IsActive(); }, 1.f));
  system->GCCar(car);
  EXPECT_EQ(HeldEntries(), 0);
}

TEST_F(TrafficTest, ACarAtADeadEndStopsForGood) {
  BuildTown(3, 1);
  TrafficCar& car = DriveOneCarToTheMiddle();
  Scenes::FindNode("Lights")->DestroyNow();
  // The car is already on this way when it is reset, so it has to cope with losing its onward
  // route while driving.
  car.atualWay->ResetWay();
  RunSeconds(10.f);
  EXPECT_EQ(car.status, Status::bloked);
  EXPECT_LT(Length(car.GetNode().Get<Rigidbody>()->Velocity()), 0.01f);
}

TEST_F(TrafficTest, ThePoliceComeFirstAndAResetRefillsOutOfSight) {
  BuildTown(4, 12);
  Fill();
  for (size_t i = 0; i < system->cars.size(); ++i)
    EXPECT_EQ(system->cars[i]->GetNode().Name() == "Police", i < 4);

  // A car destroyed from outside is not replaced by a reset, so 12 become 11.
  system->cars.back()->GetNode().DestroyNow();
  system->StartRoutine(system->ResetTraffic());
  // Checked before a frame runs: the routine has to clear the count in its first stretch, before
  // it first suspends.
  EXPECT_EQ(system->nVehicles, 0);
  RunFrames(3);
  EXPECT_EQ(system->nVehicles, 11);
  for (const auto& car : system->cars) {
    EXPECT_GE(Distance(car->GetNode().Position(), player.Position()), 90.f);
    // The line of sight is tested to a point 2 m above the car's position.
    EXPECT_FALSE(system->InTheFieldOfVision(player.Position(), car->GetNode().Position() + kUp * 2.f));
  }

  system->maxVehiclesWithPlayer = 5;
  // The lower cap has to work on running traffic without another reset, so the system gets time to
  // shed the surplus.
  RunSeconds(5.1f);
  EXPECT_EQ(system->CarContainer->ChildCount(), 5);
}

TEST_F(TrafficTest, AParkedCarGivesWayToTheBikeAndStaysOnItsWheels) {
  BuildTown(2, 1);
  player.Add<SphereCollider>(0.35f, kUp * 0.75f);
  Rigidbody& bike = player.Add<Rigidbody>(200.f);
  // The bike has to fly straight at the van instead of falling on the way.
  bike.SetUseGravity(false);
  for (const auto quality : {device::Quality::Normal, device::Quality::High}) {
    device::QualityManager::SetQuality(quality);
    Node& car = Instantiate("Parked",
                            [](Node& root) { content::BuildParkedCar(root, content::CarKind::Van, kWhite); },
                            {.position = Vec3(0, 0, 60)});
    const auto waker = car.GetInChildren<world::ActiveWheelCollider>();
    bike.SetPosition({0, 0, 40});
    bike.SetVelocity({0, 0, 40});
    // At 40 m/s the 20 m to the van take half a second, which leaves time for the push to show.
    RunSeconds(0.8f);
    EXPECT_GT(car.Position().z, 60.5f);
    EXPECT_EQ(waker->isInteractive, quality == device::Quality::High);

    // The bike is stopped and taken away, so that the van settles without being touched.
    bike.SetVelocity(kZero);
    bike.SetPosition(kZero);
    RunSeconds(4.f);
    EXPECT_EQ(car.GetAll<Rigidbody>().size(), 1u);
    // At Normal quality the van ends up kinematic; at High it stays under physics.
    EXPECT_EQ(waker->body->IsKinematic(), quality == device::Quality::Normal);
    EXPECT_NEAR(car.Position().y, 0.f, 0.08f);
    EXPECT_GT(car.Up().y, 0.99f);
    // The next round puts its van on the same spot, so this one has to go first.
    car.DestroyNow();
  }
}

}  // namespace
}  // namespace ks::test
