/*
 * Builds small street layouts under one town node and checks what the traffic system makes of
 * them: lanes, joins between streets, the right to enter a street, light phases and the switch
 * between traffic hands. The street tests lay their streets first and then call
 * InitializeWaypoints, which works out lanes and joins for the whole town; a change to a street
 * shows after another call. The lights run on simulated time instead.
 */
#include "support/engine_test.h"
#include "support/street_grid.h"
#include "world/traffic/traffic_car.h"
#include "world/traffic/traffic_hand.h"
#include "world/traffic/traffic_system.h"

namespace ks::test {
namespace {

using world::WaypointsContainer;

class RoadsTest : public EngineTest {
 protected:
  WaypointsContainer& Street(Vec3 from, Vec3 to) { return StreetGrid::AddStreet(town, from, to); }

  Node& town = Node::Create("Town");
  world::TrafficSystem& system = town.Add<world::TrafficSystem>();
};

TEST_F(RoadsTest, LanesFollowTheKindOfRoadAndTheTrafficHand) {
  struct Case {
    bool oneway, doubleLine;
    int hand, side;
    Vec3 first, last;
    size_t spawnPoints;
  };
  WaypointsContainer& street = Street(kZero, {0, 0, 90});
  // On a two-way street the sides run in opposite directions, 4 m either side of the centre line,
  // and hand 1 swaps them. A one-way street with a single lane keeps to the centre line and has
  // half the spawn points.
  for (const Case& c : {Case{false, false, 0, 1, {4, 0, 0}, {4, 0, 90}, 6},
                        {false, false, 0, 0, {-4, 0, 90}, {-4, 0, 0}, 6},
                        {false, false, 1, 1, {-4, 0, 0}, {-4, 0, 90}, 6},
                        {true, false, 0, 1, kZero, {0, 0, 90}, 3},
                        {true, false, 1, 0, {0, 0, 90}, kZero, 3},
                        {true, true, 0, 0, {-4, 0, 0}, {-4, 0, 90}, 6}}) {
    street.oneway = c.oneway;
    street.doubleLine = c.doubleLine;
    system.InitializeWaypoints(c.hand);
    const Vec3 ahead = Normalized(c.last - c.first);
    EXPECT_TRUE(Near(street.Node(c.side, 0), c.first));
    EXPECT_TRUE(Near(street.Node(c.side, 9), c.last));
    // Here the point lies beyond the last node, in the lane's own direction: the first row expects
    // z = 97, the second z = -7.
    EXPECT_TRUE(Near(street.AvanceNode(c.side, 3, 7.f), c.last + ahead * 7.f));
    EXPECT_TRUE(Near(street.NodeRotation(c.side, 0) * kForward, ahead));
    EXPECT_EQ(system.wpDataSpawn.size(), c.spawnPoints);
  }
}

TEST_F(RoadsTest, SegmentsJoinByDistance) {
  WaypointsContainer& street = Street({0, 0, -60}, kZero);
  WaypointsContainer& onward = Street({0, 0, 3}, {0, 0, 63});
  WaypointsContainer& sideStreet = Street({12, 0, 12}, {72, 0, 12});
  // This street mirrors sideStreet and starts just as near, so doNotConnectTo is what keeps it out
  // of the list. The next one starts 30 m ahead, out of reach.
  Street({-12, 0, 12}, {-72, 0, 12}).doNotConnectTo = {street};
  Street({0, 0, 30}, {0, 0, 90});
  // A container without waypoints is removed along with its node, so the reference turns false.
  const Ref<Node> empty = town.AddChild("Empty").Add<WaypointsContainer>().GetNode();
  system.InitializeWaypoints(0);
  EXPECT_EQ(street.nextWay1, (std::vector<Ref<WaypointsContainer>>{onward, sideStreet}));
  EXPECT_EQ(street.nextWaySide1, (std::vector{1, 1}));
  EXPECT_TRUE(street.nextWay0.empty());
  EXPECT_FALSE(empty);

  // Nothing but the position of onward changes, yet the side street drops out: a direct join
  // leaves onward as the sole way on.
  onward.GetNode().SetPosition({0, 0, -0.1f});
  system.InitializeWaypoints(0);
  EXPECT_EQ(street.nextWay1, (std::vector<Ref<WaypointsContainer>>{onward}));
  EXPECT_EQ(onward.directConnectSide[0], &street);
}

TEST_F(RoadsTest, AnEntryAdmitsItsHolderAndThoseWhoFollowIt) {
  WaypointsContainer& entry = Street(kZero, {0, 0, 90});
  WaypointsContainer& west = Street({-90, 0, 0}, {-12, 0, 0});
  const auto carFrom = [&](Ref<WaypointsContainer> way) -> world::TrafficCar& {
    auto& car = town.AddChild("Car").Add<world::TrafficCar>();
    // The way a car came by is what tells these cars apart: the first two share one, the third
    // arrives from the opposite side.
    car.myOldWay = way;
    return car;
  };
  auto &first = carFrom(west), &follower = carFrom(west), &crossing = carFrom(Street({90, 0, 0}, {12, 0, 0}));
  EXPECT_TRUE(entry.BookNodeZero(first));
  EXPECT_TRUE(entry.BookNodeZero(follower));
  EXPECT_FALSE(entry.BookNodeZero(crossing));
  // The follower was let in but doesn't hold the entry, so it can't release it. Once the holder
  // does, the crossing car gets its turn.
  EXPECT_FALSE(entry.UnSetNodeZero(0, follower));
  EXPECT_TRUE(entry.UnSetNodeZero(0, first));
  EXPECT_TRUE(entry.BookNodeZero(crossing));
  // With true as the last argument the entry goes to this car, although the crossing car has just
  // booked it.
  EXPECT_TRUE(entry.SetNodeZero(0, west, first, true));
}

TEST_F(RoadsTest, BothKindsOfLightsShowTheirStatusFromTheStartAndCycle) {
  auto& heads = StreetGrid::AddLights(town.AddChild("Heads"));
  auto& pictures = town.AddChild("Pictures").Add<world::TrafficLights>();
  pictures.tState = {
      .t11 = town.AddChild("t11"), .stop31 = town.AddChild("stop31"), .stop13 = town.AddChild("stop13")};
  const auto stops = [](const Ref<world::TrafficLight>& head) { return head->StopCollider->IsActive(); };
  RunFrames();
  EXPECT_NE(stops(heads.trafficLight_N), stops(heads.trafficLight_E));
  EXPECT_NE(pictures.tState.stop13->IsActive(), pictures.tState.stop31->IsActive());

  // The phases below add up to 52 s, so 60 s leaves room for a whole round.
  ASSERT_TRUE(RunUntil([&] { return heads.Status() == 12; }, 60.f));
  // Half a second in, each one-second sample falls well clear of a change of phase.
  RunSeconds(0.5f);
  // North may go in 41 and 31, east in 14 and 13; 12 and 21 hold both back in between.
  for (const auto& [status, seconds, northStops, eastStops] : {std::tuple(12, 3, true, true),
                                                               {41, 7, false, true},
                                                               {31, 16, false, true},
                                                               {21, 3, true, true},
                                                               {14, 7, true, false},
                                                               {13, 16, true, false}}) {
    // The step also runs after a phase's last sample, which carries the clock into the next row.
    for (int second = 0; second < seconds; ++second, RunSeconds(1.f)) {
      ASSERT_EQ(heads.Status(), status);
      EXPECT_EQ(stops(heads.trafficLight_N), northStops);
      EXPECT_EQ(stops(heads.trafficLight_W), eastStops);
      // The pictures are held against their own status, so the two sets of lights need not be in
      // step.
      EXPECT_EQ(pictures.tState.t11->IsActive(), pictures.Status() == 14 || pictures.Status() == 41);
    }
  }
}

TEST_F(RoadsTest, TheTrafficHandSwitchesLightsAndRoadMarks) {
  auto& shift = town.AddChild("Junction").Add<world::TFShiftHand2>();
  shift.rightHandObjects = StreetGrid::AddLights(town.AddChild("Right"));
  shift.leftHandObjects = StreetGrid::AddLights(town.AddChild("Left"));
  Node& mark = town.AddChild("Road-Mark").AddChild("RoadMark");
  // Hand 1 comes first, so the return to hand 0 has to undo a real switch.
  for (const int hand : {1, 0}) {
    system.InitializeWaypoints(hand);
    EXPECT_EQ(shift.rightHandObjects->GetNode().IsActive(), hand == 0);
    EXPECT_EQ(shift.leftHandObjects->GetNode().IsActive(), hand == 1);
    EXPECT_EQ(mark.IsActive(), hand == 0);
  }
}

}  // namespace
}  // namespace ks::test
