#include "world/racing/closed_course.h"

#include "engine/physics/collider.h"
#include "support/engine_test.h"
#include "support/street_grid.h"
#include "world/traffic/parked_car.h"
#include "world/traffic/traffic_system.h"

namespace ks::test {
namespace {

using world::WaypointsContainer;

class ClosedCourseTest : public EngineTest {
 protected:
  WaypointsContainer& Street(Vec3 from, Vec3 to) { return StreetGrid::AddStreet(town, from, to); }

  /// A race that runs up the z axis from the origin.
  world::ClosedCourse& CourseUpTheMiddle(float length) {
    auto& path = Spawn<bike::AIPath>();
    path.spline = Spline(std::vector<Vec3>{kZero, kForward * length});
    path.size = 6.f;
    path.Init();
    auto& course = Spawn<world::ClosedCourse>();
    course.path = path;
    return course;
  }

  Node& Parked(Vec3 place) {
    Node& car = Node::Create("ParkedCar", {place});
    car.Add<world::ParkedCar>();
    return car;
  }

  Node& town = Node::Create("Town");
  world::TrafficSystem& system = town.Add<world::TrafficSystem>();
};

TEST_F(ClosedCourseTest, ShutsTheStreetsAlongTheRaceAndOpensAllThatItsClosingShutWhenItEnds) {
  WaypointsContainer& along = Street(kZero, {0, 0, 90});
  WaypointsContainer& across = Street({-60, 0, 45}, {60, 0, 45});
  WaypointsContainer& jammed = Street({100, 0, 0}, {100, 0, 90});
  WaypointsContainer& feeder = Street({0, 0, -100}, {0, 0, -12});
  system.InitializeWaypoints(0);
  jammed.bloked = true;

  world::ClosedCourse& course = CourseUpTheMiddle(90.f);
  RunFrames(1);
  EXPECT_TRUE(along.bloked);
  EXPECT_FALSE(across.bloked);
  EXPECT_EQ(course.Closed(), (std::vector<Ref<WaypointsContainer>>{along}));

  // A car that found no way on but the closed street shuts the street that it came by.
  feeder.bloked = true;
  course.GetNode().Destroy();
  RunFrames(1);
  EXPECT_FALSE(along.bloked);
  EXPECT_FALSE(feeder.bloked);
  EXPECT_TRUE(jammed.bloked) << "a jam from before the race is not the course's to clear";
}

// The kerbs of a street up the middle lie 7 m either side of it.
TEST_F(ClosedCourseTest, PutsAwayTheCarsParkedOnTheCourseAndBringsThemBackWithItsEnd) {
  Node& atTheKerb = Parked({6.95f, 0, 40});
  Node& acrossTheRoad = Parked({-6.95f, 0, 70});
  Node& roundTheCorner = Parked({30, 0, 45});
  Node& pastTheFinish = Parked({0, 0, 120});

  world::ClosedCourse& course = CourseUpTheMiddle(90.f);
  RunFrames(1);
  EXPECT_FALSE(atTheKerb.IsActive());
  EXPECT_FALSE(acrossTheRoad.IsActive());
  EXPECT_TRUE(roundTheCorner.IsActive());
  EXPECT_TRUE(pastTheFinish.IsActive());

  course.GetNode().Destroy();
  RunFrames(1);
  EXPECT_TRUE(atTheKerb.IsActive()) << "with nobody to see it, a car comes back at once";
  EXPECT_TRUE(acrossTheRoad.IsActive());
  EXPECT_TRUE(Near(atTheKerb.Position(), {6.95f, 0, 40}));
}

// A rider who leaves the race half way rides on from the course, within sight of the cars' places.
TEST_F(ClosedCourseTest, AParkedCarComesBackOnlyOutOfTheRidersSightAndNotIntoTheNextRace) {
  Node& car = Parked({6.95f, 0, 40});
  system.player = Node::Create("Rider", {{0, 0, 20}});

  CourseUpTheMiddle(90.f);
  RunFrames(1);
  Scenes::Find<world::ClosedCourse>()->GetNode().Destroy();
  RunSeconds(3.f);
  EXPECT_FALSE(car.IsActive()) << "the rider can see its place";

  // The next race closes the same street before the car found its moment.
  world::ClosedCourse& next = CourseUpTheMiddle(90.f);
  RunFrames(1);
  Node::Create("Wall", {{3, 0, 30}}).Add<BoxCollider>(Vec3(4, 12, 1));
  RunSeconds(3.f);
  EXPECT_FALSE(car.IsActive()) << "a car that was waiting to come back stays away for the next race";

  next.GetNode().Destroy();
  RunSeconds(1.5f);
  EXPECT_TRUE(car.IsActive()) << "behind the wall, out of sight";
}

}  // namespace
}  // namespace ks::test
