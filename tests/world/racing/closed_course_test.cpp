#include "world/racing/closed_course.h"

#include "support/engine_test.h"
#include "support/street_grid.h"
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

}  // namespace
}  // namespace ks::test
