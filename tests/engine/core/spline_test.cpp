/*
 * Checks that a spline is measured by distance along its curve, on a straight line with uneven
 * knots and on a closed, banked ring. Both have lengths and points known from plain geometry.
 */
#include "engine/core/spline.h"

#include "support/engine_test.h"

namespace ks::test {
namespace {

TEST(SplineTest, FractionsAreOfTheLengthHoweverTheKnotsAreSpaced) {
  // Knot gaps of 2, 0, 88 and 10 m make any per-knot fraction wrong: 0.013 must land at z = 1.3.
  // The repeated knot adds a segment of no length.
  const Spline line(std::vector<Vec3>{{0, 0, 0}, {0, 0, 2}, {0, 0, 2}, {0, 0, 90}, {0, 0, 100}});
  EXPECT_NEAR(line.Length(), 100.f, 0.01f);
  for (const float fraction : {-1.f, 0.f, 0.013f, 0.5f, 0.97f, 1.f, 2.f})
    EXPECT_TRUE(Near(line.Evaluate(fraction).position, {0, 0, Clamp01(fraction) * 100.f}, 0.01f));
  EXPECT_TRUE(Near(line.Nearest({5, 1, 130}).position, {0, 0, 100}));
  EXPECT_TRUE(Spline(std::vector<Vec3>{kOne, kOne}).IsEmpty());
  EXPECT_EQ(Spline().Nearest(kOne).position, kZero);
}

TEST(SplineTest, ABankedRingGivesItsTangentUpAndNearestPoint) {
  // Zero degrees is forward and 90 is right, so the ring's tangent at any angle is the outward
  // direction 90 degrees further on.
  const auto outwards = [](float degrees) { return Vec3(SinDeg(degrees), 0, CosDeg(degrees)); };
  std::vector<Spline::Knot> knots;
  for (float degrees = 0.f; degrees < 360.f; degrees += 15.f)
    knots.emplace_back(outwards(degrees) * 100.f, kUp - outwards(degrees));
  const Spline ring(knots, true);
  EXPECT_NEAR(ring.Length(), 200.f * kPi, 0.2f);
  for (float degrees = 3.f; degrees < 360.f; degrees += 17.f) {
    // The probe lies 8 m outside and 3 m above the ring, yet must map back to the same angle.
    const Spline::Point point = ring.Nearest(outwards(degrees) * 108.f + kUp * 3.f);
    EXPECT_NEAR(point.fraction, degrees / 360.f, 1e-4f);
    EXPECT_TRUE(Near(point.position, outwards(degrees) * 100.f, 0.08f));
    EXPECT_TRUE(Near(point.tangent, outwards(degrees + 90.f), 0.01f));
    EXPECT_TRUE(Near(point.up, Normalized(kUp - outwards(degrees)), 0.01f));
  }
}

}  // namespace
}  // namespace ks::test
