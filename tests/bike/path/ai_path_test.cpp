/*
 * Checks the waypoints and queries of a path whose node is moved and turned, so that an answer
 * left in local space would not pass.
 */
#include "bike/path/ai_path.h"

#include "support/engine_test.h"

namespace ks::test {
namespace {

class AIPathTest : public EngineTest {
 protected:
  /// A straight that runs along the world's x axis from x = 10.
  bike::AIPath& Straight(float length) {
    auto& path = Spawn<bike::AIPath>();
    path.GetNode().SetPosition(kRight * 10.f);
    // Turns the spline's forward into the world's right.
    path.GetNode().SetRotation(AngleAxis(90.f, kUp));
    path.spline = Spline(std::vector<Vec3>{kZero, kForward * length});
    path.size = 6.f;
    path.Init();
    return path;
  }
};

TEST_F(AIPathTest, WaypointsReachTheEndWithoutDoublingIt) {
  // At 80.01 the count stays at three, as no extra point is set just short of the end.
  for (const auto& [length, count] : {std::pair{100.f, 4u}, {80.01f, 3u}, {20.f, 2u}}) {
    const bike::AIPath& path = Straight(length);
    EXPECT_EQ(path.waypoints.size(), count) << length;
    EXPECT_TRUE(Near(path.LastPoint().position, kRight * (10.f + length), 0.05f));
    EXPECT_EQ(path.LastPoint().size, 6.f);
  }
}

TEST_F(AIPathTest, QueriesAnswerInTheWorldWithOffsetsToTheLeft) {
  const bike::AIPath& path = Straight(100.f);
  // Heading along +x, left is +z: 10 + 50 = 60, with 2 to the side.
  EXPECT_TRUE(Near(path.GetPoint(50.f, 2.f).position, {60.f, 0.f, 2.f}, 0.01f));
  const bike::AIPath::Waypoint nearest = path.GetClosetPoint({55.f, 3.f, -8.f});
  // 55 - 10 = 45 along the path; height and sideways distance do not count.
  EXPECT_NEAR(nearest.distance, 45.f, 0.01f);
  EXPECT_EQ(nearest.index, 1);
  EXPECT_TRUE(Near(nearest.direction, kRight));
}

}  // namespace
}  // namespace ks::test
