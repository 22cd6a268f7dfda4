/*
 * Checks the built city from three sides: its layout, its traffic and how it rides. The layout
 * tests build the island and compare the scene's lanes, navigation and colliders with the data in
 * TheLayout(). The traffic test runs twenty minutes of cars around a moving player and samples
 * each car twice a second. The ride tests load the whole city scene instead and launch a fast bike
 * along streets, over kerbs, past a car and into props. Where() adds a position to many of the
 * failure messages.
 */
#include "content/city/city.h"

#include <map>

#include "content/city/fixtures.h"
#include "content/city/point_graph.h"
#include "content/city/scenery.h"
#include "content/content.h"
#include "content/world/glow_renderer.h"
#include "content/yard/test_rider.h"
#include "data/hub/data_manager.h"
#include "engine/nav/navigation.h"
#include "engine/physics/physics.h"
#include "support/city_ride.h"
#include "support/engine_test.h"
#include "world/missions/mission_request_point.h"
#include "world/props/trigger_active_multi_rigid.h"
#include "world/traffic/traffic_car.h"
#include "world/traffic/traffic_car_near_miss.h"
#include "world/traffic/traffic_system.h"

namespace ks::test {
namespace {

using namespace content::city;
using content::Path;
using content::Shape;
using world::TrafficCar;

std::string Where(Vec3 at) { return fmt::format("at {:.0f} {:.1f} {:.0f}", at.x, at.y, at.z); }

/// Metres from the centre line of the nearest street with traffic, and above it.
Vec2 OffTheCentreLine(Vec3 point) {
  // Starting at infinity lets the first segment win whatever its distance. It also means that a
  // layout without traffic streets would give infinity.
  Vec3 nearest(kInfinity);
  for (const Street& street : TheLayout().streets) {
    for (size_t i = 1; street.HasTraffic() && i < street.centreLine.size(); ++i) {
      const Vec3 from = street.centreLine[i - 1], along = street.centreLine[i] - from;
      // Projects the point onto the segment and clamps to its ends. For a segment from (0, 0, 0)
      // to (0, 0, 10) and the point (3, 1, 14), the share 1.4 becomes 1 and the offset is (3, 1,
      // 4), so the result is 5 m out and 1 m up. Neighbouring points must differ, as their squared
      // distance is the divisor.
      const Vec3 off = point - from - along * Clamp01(Dot(point - from, along) / LengthSquared(along));
      if (LengthSquared(off) < LengthSquared(nearest)) nearest = off;
    }
  }
  // The nearest segment is picked in three dimensions and flattened only here, so a car on a
  // bridge is measured against its deck and not the street beneath.
  return {Length(Flat(nearest)), nearest.y};
}

class CityTest : public EngineTest {
 protected:
  CityTest() { content::RegisterAll(); }

  // Left to each test to call, because the ride tests load a scene that brings its own city. Until
  // it has run, traffic is null.
  void BuildIsland() {
    Instantiate(Resources::Load<Template>(kCityResource));
    traffic = Scenes::Find<world::TrafficSystem>();
  }

  Ref<world::TrafficSystem> traffic;
};

TEST_F(CityTest, EveryLaneLeadsOnAtItsOwnJunction) {
  BuildIsland();
  // Has to come before the lanes are asked where they lead.
  traffic->InitializeWaypoints(0);
  for (const auto& way : Scenes::FindAll<world::WaypointsContainer>()) {
    for (const int side : {0, 1}) {
      const Vec3 end = way->Node(side, way->GetTotalNodes() - 1);
      const int junction = TheLayout().NearestJunction(end);
      const auto arms = std::ranges::count_if(TheLayout().junctions[junction].streets, [](int street) {
        return TheLayout().streets[street].HasTraffic();
      });
      ASSERT_GE(arms, 3) << Where(end);
      // A lane may go on into each other arm but not turn back into its own: at a crossing of four
      // streets it has three ways on.
      ASSERT_EQ(way->NextLaneCount(side), arms - 1) << Where(end);
      for (int i = 0; i < arms - 1; ++i) {
        const auto [next, nextSide] = way->NextLane(side, i);
        EXPECT_EQ(TheLayout().NearestJunction(next->Node(nextSide, 0)), junction);
      }
    }
  }
}

TEST_F(CityTest, EveryRoadAndPlotIsOnBothSurfacesAndCanBeReached) {
  BuildIsland();
  std::vector<Vec3> points{AtHeight(kStuntYard.Center())};
  for (const Plot& plot : TheLayout().plots) points.push_back(plot.pose.position);
  for (const Street& street : TheLayout().streets) {
    // Takes a point every 20 m. The list grows by one each time, so its odd or even size puts the
    // points on the two lanes in turn.
    for (float along = 0.f; street.HasTraffic() && along < LengthOf(street.centreLine); along += 20.f)
      points.push_back(
          PoseAlong(street.centreLine, along, points.size() % 2 ? kLaneOffset : -kLaneOffset).position);
  }
  // Surfaces that are switched off are turned on as well, so that both agent types below have
  // something to walk on.
  for (const auto& surface : Scenes::FindAll<NavSurface>(Search::IncludeInactive)) {
    surface->GetNode().SetActive(true);
    surface->SetEnabled(true);
  }
  NavPath path;
  for (const int agentType : {0, 1}) {
    for (const Vec3& point : points) {
      ASSERT_TRUE(Navigation::Nearest(point, 0.7f, agentType)) << Where(point);
      Navigation::FindPath(TheLayout().playerSpot.position, point, path, agentType);
      ASSERT_EQ(path.status, NavPathStatus::Complete) << Where(point);
    }
  }
  for (const NavBlock& solid : MakeScenery().solids) {
    // In a solid at least 8 m across, the middle is 4 m or more from its sides, so the 2 m search
    // cannot pick up the street next to it. Thinner ones would fail for that reason alone.
    if (std::min({solid.size.x, solid.size.y, solid.size.z}) < 8.f) continue;
    // Tries the middle of the underside and of the roof: neither may be walkable.
    for (const float half : {-0.5f, 0.5f})
      ASSERT_FALSE(Navigation::Nearest(solid.center + kUp * (solid.size.y * half), 2.f))
          << Where(solid.center);
  }
}

TEST_F(CityTest, NothingStandsOnAPlotOrInARampsWay) {
  BuildIsland();
  constexpr LayerBits kFixed =
      MaskOf(foundation::layers::kDefault, foundation::layers::kBuilding, foundation::layers::kTraffic);
  for (const Plot& plot : TheLayout().plots)
    EXPECT_TRUE(Physics::OverlapSphere(plot.pose.position, 14.f, kFixed).empty()) << plot.name;
  for (const PlacedRamp& placed : TheLayout().ramps) {
    // Covers 15 m before the foot to 59 m beyond it, in the ramp's own frame. Spheres of 0.9 m set
    // 1 m apart overlap, so nothing slips between them, and at 1 m up they stay clear of the plane
    // of the foot.
    for (float z = -15.f; z < 60.f; z += 1.f) {
      const Vec3 point = placed.foot.TransformPoint({0.f, 1.f, z});
      ASSERT_TRUE(Physics::OverlapSphere(point, 0.9f, kFixed).empty()) << Where(point);
    }
  }
}

// Whatever stood in an offer's ring, or spread over it, would be in the way of a rider who makes for the
// offer, and stand out against its glow.
TEST_F(CityTest, NothingStandsInAnOffersRing) {
  BuildIsland();
  constexpr LayerBits kStanding = MaskOf(foundation::layers::kDefault, foundation::layers::kBuilding,
                                         foundation::layers::kProp, foundation::layers::kTraffic);
  constexpr float kWidestFixture = 10.f;  // Metres from its foot: more than any crown or lamp arm spreads.
  const std::vector<Scenery::Copy> fixtures = MakeScenery().copies;
  // Each kind of fixture in the scenery needs a row here, since at() throws for a missing one.
  const std::map<Fixture, Shape> models = {{Fixture::Tree, FixtureModel(Fixture::Tree, true)},
                                           {Fixture::Palm, FixtureModel(Fixture::Palm, true)},
                                           {Fixture::Lamp, FixtureModel(Fixture::Lamp, true)}};

  const auto points = Scenes::FindAll<world::MissionRequestPoint>(Search::IncludeInactive);
  // The exact count keeps the loop from passing with nothing to look at.
  ASSERT_EQ(points.size(), 6u);
  for (const Ref<world::MissionRequestPoint>& point : points) {
    const Node& node = point->GetNode();
    const float radius = node.GetInChildren<content::GlowRenderer>(Search::IncludeInactive)->radius;
    // Measured on plan, so a crown hanging high above the ring counts as well.
    const auto inRing = [&](Vec3 at) { return Distance(OnPlan(at), OnPlan(node.Position())) < radius; };
    for (const Ref<Collider>& inside : Physics::OverlapSphere(node.Position() + kUp, radius, kStanding))
      ADD_FAILURE() << node.Name() << ": " << inside->GetNode().Name() << " "
                    << Where(inside->GetNode().Position());
    for (const Scenery::Copy& fixture : fixtures) {
      // A cheap test first: only fixtures whose foot is near enough to reach the ring have their
      // model placed and its corners searched.
      if (Distance(OnPlan(fixture.pose.position), OnPlan(node.Position())) > radius + kWidestFixture)
        continue;
      const Shape placed = models.at(fixture.fixture).Copy().Transform(fixture.pose);
      const bool isOver = std::ranges::any_of(placed.faces, [&](const Shape::Face& face) {
        return std::ranges::any_of(face.corners,
                                   [&](const Shape::Vertex& corner) { return inRing(corner.position); });
      });
      EXPECT_FALSE(isOver) << node.Name() << ": the fixture " << Where(fixture.pose.position);
    }
  }
}

TEST_F(CityTest, ThePointGraphGivesARouteFromEveryJunction) {
  BuildIsland();
  world::MapPointContainer& graph = AddPointGraph(Node::Create("Level"));
  graph.isLogDebug = false;
  for (const int level : {0, 20}) {
    for (const Junction& junction : TheLayout().junctions) {
      graph.CreatePartFromPosition(junction.position, level, level);
      ASSERT_GE(std::ssize(graph.pathPoints), graph.minPoint)
          << Where(junction.position) << " level " << level;
    }
  }
}

class CityTrafficTest : public CityTest, public testing::WithParamInterface<int> {};

TEST_P(CityTrafficTest, FlowsForTwentyMinutes) {
  constexpr float kSample = 0.5f, kDuration = 1200.f;
  // Coarse frames keep the run short: 15 to a sample and 36,000 in all.
  frameTime = 1.f / 30.f;
  BuildIsland();
  traffic->maxVehiclesWithPlayer = GetParam();
  Node& player = Node::Create("Player", TheLayout().playerSpot);
  traffic->StartRoutine(traffic->CreateSystems(player));
  RunSeconds(10.f);
  // Counted once the traffic has had ten seconds to fill up. Recycling cars for twenty minutes
  // must not leave more nodes than this.
  const int nodes = Scenes::NodeCount();

  // What the last sample saw of a car: where it was, and for how many seconds it had stood still.
  struct Trip {
    Vec3 position;
    float standing = 0.f;
  };
  std::map<const TrafficCar*, Trip> trips;
  int samples = 0, outOfLane = 0, recycled = 0, gaveUp = 0, turning = 0, atRed = 0, overTheTop = 0;
  float driven = 0.f;
  for (float time = 0.f; time < kDuration; time += kSample) {
    // A spiral from the middle of town out to the ring road.
    player.SetPosition(AtHeight(content::OnCircle(time * 0.9f) * (100.f + time * 0.33f), 1.f));
    RunSeconds(kSample);
    for (const auto& car : traffic->cars) {
      const Vec3 at = car->GetNode().Position();
      const Vec2 off = OffTheCentreLine(at);
      // Near a junction cars cut across between lanes, so the limit is wider there and lane
      // keeping is not counted.
      const bool inJunction =
          Distance(at, TheLayout().junctions[TheLayout().NearestJunction(at)].position) < 35.f;
      ASSERT_LT(off.x, inJunction ? 9.f : 7.f) << Where(at);

      ASSERT_NEAR(off.y, 0.f, 0.4f) << Where(at);
      ASSERT_GT(car->GetNode().Up().y, 0.95f) << Where(at);

      Trip& trip = trips[car.Get()];
      const float moved = Distance(std::exchange(trip.position, at), at);
      // 15 m in half a second would be 108 km/h, so the car has been put somewhere else. A car's
      // first sample is measured from a default position and will usually count too, which is why
      // more than two per car are asked for at the end.
      const bool isNew = moved > 15.f;

      recycled += isNew;
      // Must read the standing time before the next step resets it. A car moved after 45 s at rest
      // counts as stuck, while 60 s fails outright.
      gaveUp += isNew && trip.standing > 45.f;
      trip.standing = moved < 0.1f ? trip.standing + kSample : 0.f;
      ASSERT_LT(trip.standing, 60.f) << Where(at);
      driven += isNew ? 0.f : moved;
      outOfLane += !inJunction && std::abs(off.x - kLaneOffset) > 1.5f;
      turning += car->nodeSteerCarefully;
      atRed += car->status == TrafficCar::StatusCar::stoppedAtTrafficLights;
      overTheTop += at.y > 8.f;
      ++samples;
    }
  }
  EXPECT_LT(outOfLane, samples / 100);
  EXPECT_LT(gaveUp, 10);
  // An average of 12.6 km/h, waits at lights and in queues included.
  EXPECT_GT(driven / (static_cast<float>(samples) * kSample), 3.5f);
  EXPECT_GT(recycled, 2 * GetParam());
  EXPECT_GT(turning, 0);
  EXPECT_GT(atRed, 0);
  EXPECT_TRUE(overTheTop > 0 || GetParam() < 48) << "no car climbed the flyover";
  EXPECT_LE(Scenes::NodeCount(), nodes);
}

// As many cars as the lowest and the highest tier have.
INSTANTIATE_TEST_SUITE_P(Cars, CityTrafficTest, testing::Values(12, 48));

class CityRideTest : public CityTest {
 protected:
  static constexpr float kFast = 55.f;  ///< Metres a second.

  CityRideTest() {
    Scenes::LoadNow("city");
    Scenes::Find<world::TrafficSystem>()->around = 0;
    RunSeconds(0.5f);
    const Ref<content::TestRider> rider = Scenes::Find<content::TestRider>();
    // Leaves the input fields to the tests. The throttle set below stays open until a test closes
    // it.
    rider->SetEnabled(false);
    bike = Scenes::Find<bike::BikeController>();
    bike->bikeSettings.maxSpeed = kFast;
    bike->arcadeInputConnect->Acceleration = 1.f;
  }

  float Speed() const { return Length(bike->bikeReferences.BikeRb->Velocity()); }
  Vec3 Position() const { return bike->GetNode().Position(); }

  Ref<bike::BikeController> bike;
};

TEST_F(CityRideTest, NoStreetSnagsABikeAtTopSpeed) {
  for (const Street& street : TheLayout().streets) {
    if (!street.HasTraffic()) continue;
    const Path& line = street.centreLine;
    Launch(*bike, PoseAlong(line, 0.f, 2.f), kFast);
    // Progress is the speed summed frame by frame, not the bike's true place on the line, so the
    // distance check at the end shows whether it kept to the street.
    for (float along = 0.f; along < LengthOf(line); along += Speed() * frameTime) {
      const Vec3 wanted = Flat(PoseAlong(line, along + 28.f, 2.f).position - Position());
      const float error = SignedAngle(Flat(bike->bikeReferences.Rotator->Forward()), wanted, kUp);
      // Aims 28 m ahead, about half a second at full speed. An error of 3 degrees gives half lock,
      // and 6 or more gives full lock. Once the aim passes the end of the street, the bike goes
      // straight on.
      const float steer = along + 28.f < LengthOf(line) ? Clamp(error / 6.f, -1.f, 1.f) : 0.f;
      bike->arcadeInputConnect->Horizontal = bike->arcadeInputConnect->rawHorizontal = steer;
      RunFrames();
      ASSERT_FALSE(bike->InCrash()) << Where(Position());
      ASSERT_GT(Speed(), kFast * 0.7f) << Where(Position());
    }
    ASSERT_LT(Distance(Position(), line.back()), 12.f) << Where(Position());
  }
}

TEST_F(CityRideTest, NoKerbSnagsABikeAtTopSpeed) {
  for (const std::string_view clutter : {"ParkedCars", "Props"}) Scenes::FindNode(clutter)->SetActive(false);
  // Clears posts, parked cars and props out of the way, so that a loss of speed points to the
  // kerb.
  for (const auto& node : Scenes::FindNode("Colliders")->Children()) node->SetActive(node->Name() != "Post");
  for (const Street& street : TheLayout().streets) {
    if (street.kind != StreetKind::Town) continue;
    // Offset from the centre line and heading. In 0.27 s the bike covers about 15 m, which takes
    // it sideways from 6 to 9.1, from -10.5 to -7.4 and from -2 to -11.5.
    for (const auto& [right, yaw] : {std::pair(6.f, 12.f), {-10.5f, 12.f}, {-2.f, -40.f}}) {
      Launch(*bike, PoseAlong(street.centreLine, 52.f, right) * Pose{kUp * kKerbHeight, Euler(0.f, yaw, 0.f)},
             kFast);
      RunSeconds(0.27f);
      ASSERT_FALSE(bike->InCrash()) << Where(Position());
      ASSERT_GT(Speed(), kFast * 0.9f) << Where(Position());
    }
  }
}

TEST_F(CityRideTest, ACarThrowsTheRiderAndAClosePassIsNoticed) {
  const Ref<world::TrafficCarNearMiss> sensor = Scenes::Find<world::TrafficCarNearMiss>();
  bike::ICharacterController& rider = *sensor->behaviour;
  rider.ApplyStats(*data::DataManager::VehicleDatas()->Current(), false, 100, 1);
  rider.Init(true);
  rider.SetState(foundation::CharacterState::Running);

  const Pose lane = TheLayout().playerSpot * Pose{kRight * kLaneOffset};
  // With its TrafficCar switched off, the car stays parked 15 m down the lane.
  Scenes::Find<world::TrafficSystem>()->policeCar->Instantiate(
      {.position = lane.TransformPoint(kForward * 15.f)},
      [](Node& root) { root.Get<TrafficCar>()->SetEnabled(false); });
  const auto ridePast = [&](float right, float speed) {
    Launch(*bike, lane * Pose{kRight * right}, speed);
    RunSeconds(1.4f);
  };
  // The first pass is fast but too wide, the second close but too slow. Only close and fast
  // together count, and the last run hits the car head on.
  ridePast(-5.f, 40.f);
  ridePast(-2.f, 18.f);
  EXPECT_EQ(sensor->FastPasses(), 0);
  ridePast(-2.f, 40.f);
  EXPECT_EQ(sensor->FastPasses(), 1);
  EXPECT_FALSE(bike->InCrash());
  ridePast(0.f, 40.f);
  EXPECT_TRUE(bike->InCrash());
}

TEST_F(CityRideTest, PropsGiveWayWithoutThrowingTheRider) {
  for (const std::string_view name : {"Bin", "Bench", "Cone", "Crates", "FlimsyCrate"}) {
    const Ref<Node> prop = Scenes::FindNode("Props")->FindChild(name);
    const Ref<Node> piece = prop->FindDescendant(name == "Crates" ? "Crate" : "Plank");
    // Some props break up, so a piece is watched where there is one and the whole prop otherwise.
    const Ref<Node> watched = piece ? piece : prop;
    const Vec3 before = watched->Position();
    // Starts 6.5 m behind the prop, facing it, which at 20 m/s means contact after about a third
    // of a second.
    Launch(*bike, {Flat(before) + kUp * kKerbHeight - prop->Forward() * 6.5f, prop->WorldPose().rotation},
           20.f);
    RunSeconds(0.55f);
    EXPECT_FALSE(bike->InCrash()) << name;
    EXPECT_GT(Distance(watched->Position(), before), 0.2f) << name;
  }
}

TEST_F(CityRideTest, ClippingAStackOfCratesLeavesNoneInTheAir) {
  const Ref<Node> stack = Scenes::FindNode("Props")->FindChild("Crates");
  // Passing 2.1 m left of the stack's middle clips its side rather than ploughing through.
  Launch(*bike, stack->WorldPose() * Pose{{-2.1f, 0.f, -14.f}}, 25.f);
  RunSeconds(0.7f);
  bike->arcadeInputConnect->Acceleration = 0.f;
  RunSeconds(1.3f);
  // Takes the bike away, so that it neither pushes the crates nor holds one up while they settle.
  Launch(*bike, TheLayout().playerSpot, 0.f);
  RunSeconds(4.f);
  const auto group = stack->GetInChildren<world::TriggerActiveMultiRigid>();
  const auto& crates = group->rigidbodies;
  ASSERT_TRUE(group->isImpacted);
  for (const auto& crate : crates) {
    const Vec3 middle = crate->GetNode().TransformPoint(kUp * 0.5f);
    // A crate is held up by another whose middle is at least 0.2 m lower and within 1.5 m. It
    // cannot count for itself, as its own height difference is zero.
    const auto holdsItUp = [&](const auto& other) {
      const Vec3 below = middle - other->GetNode().TransformPoint(kUp * 0.5f);
      return below.y > 0.2f && Length(below) < 1.5f;
    };
    // A one-metre cube balanced on a corner has its middle at 0.87 m, so anything below 0.9 is
    // taken to be on the ground.
    EXPECT_TRUE(middle.y < 0.9f || std::ranges::any_of(crates, holdsItUp)) << Where(middle);
  }
}

TEST_F(CityTest, TheBigWheelTurns) {
  BuildIsland();
  RunSeconds(10.f);
  // An up vector below 0.9 means that the wheel has turned by more than 25 degrees.
  EXPECT_LT(Scenes::FindNode("BigWheel")->Up().y, 0.9f);
}

}  // namespace
}  // namespace ks::test
