/*
 * Pins the conventions of the vector, rotation, scalar, curve, easing and random helpers with
 * values that can be checked by hand. Vector results go through Near, while EXPECT_EQ marks
 * results that must be exact, such as the fallbacks for degenerate input. The tests share no state
 * and can run in any order.
 */
#include "engine/core/math.h"

#include <set>

#include "engine/core/ease.h"
#include "support/engine_test.h"

namespace ks::test {
namespace {

TEST(Rotation, TurnsTheWayTheAxesPromise) {
  EXPECT_TRUE(Near(Euler(90, 0, 0) * kForward, kDown));
  EXPECT_TRUE(Near(Euler(0, 90, 0) * kForward, kRight));
  EXPECT_TRUE(Near(Euler(0, 0, 90) * kRight, kUp));
  // Traced: roll turns right to up, pitch turns up to forward, and yaw turns forward back to
  // right. Another order would end on a different axis.
  EXPECT_TRUE(Near(Euler(90, 90, 90) * kRight, kRight)) << "roll first, then pitch, then yaw";
  EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90.f, 1e-3f);
}

TEST(Rotation, EulerAnglesReadBackPositiveAndFolded) {
  // Pitch is folded into a quarter turn either way, so 100 reads as 80 with yaw and roll both
  // turned by 180. Negative angles gain 360, as -24 becomes 336, and a roll of -1e-6 must read as
  // 0, not as nearly 360.
  const std::pair<Vec3, Vec3> cases[] = {
      {{0, 0, 0}, {0, 0, 0}},        {{-24, 0, 0}, {336, 0, 0}}, {{10, -20, -30}, {10, 340, 330}},
      {{100, 0, 0}, {80, 180, 180}}, {{90, 30, 0}, {90, 30, 0}}, {{0, 360, -1e-6f}, {0, 0, 0}},
  };
  for (const auto& [written, read] : cases) EXPECT_TRUE(Near(EulerAngles(Euler(written)), read, 0.05f));
}

TEST(Rotation, SurvivesDegenerateInput) {
  EXPECT_EQ(LookRotation(kZero), kIdentity);
  EXPECT_TRUE(Near(LookRotation(kUp, kUp) * kForward, kUp));
  EXPECT_TRUE(Near(LookRotation(kBack, kZero) * kForward, kBack));
  EXPECT_TRUE(Near(LookRotation(kRight, {1, 1, 0}) * kUp, kUp));
  // A vector this short counts as having no direction and gives exactly zero, not a unit vector.
  EXPECT_EQ(Normalized(Vec3(1e-5f, 0, 0)), kZero);
}

TEST(Rotation, SlerpClampsAndTakesTheShortWay) {
  // From 350 to 10 degrees the short way passes through 0; the long way would put the midpoint at
  // 180.
  EXPECT_NEAR(Angle(Slerp(Euler(0, 350, 0), Euler(0, 10, 0), 0.5f), kIdentity), 0.f, 1e-2f);
  EXPECT_NEAR(Angle(Slerp(kIdentity, Euler(0, 40, 0), 7.f), Euler(0, 40, 0)), 0.f, 1e-2f);
}

TEST(Scalar, RoundsAndClampsAsPricesExpect) {
  // Halves go to the even neighbour: 2.5 falls to 2 while 3.5 rises to 4.
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(3.5f), 4);
  EXPECT_EQ(FloorToInt(1e20f), std::numeric_limits<int>::max());
  // With the bounds reversed the lower one is tested first: 0 is below 5 and gives 5, while 9
  // passes that test and is cut to 1.
  EXPECT_EQ(Clamp(0, 5, 1), 5);
  EXPECT_EQ(Clamp(9, 5, 1), 1);
}

TEST(Scalar, SmoothDampFromRestTakesTheCubicDecayAndNeverPassesItsTarget) {
  struct Case {
    float current, target, smoothTime, deltaTime, expected;
  };
  // Worked by hand from x = 2t / T and the factor (1 + x) / (1 + x + 0.48 x² + 0.235 x³).
  const Case cases[] = {
      {10.f, 0.f, 1.f, 0.5f, 7.366483f},      // x = 1: 2 / 2.715, where e^-1 would give 7.3576
      {0.f, 20.f, 2.f, 1.f, 5.267034f},       // the same x, from below
      {30.f, -10.f, 0.5f, 0.1f, 27.537537f},  // x = 0.4: 1.4 / 1.49184
      {10.f, 0.f, 0.1f, 1.f, 0.100334f},      // x = 20: a long step still stops short
      {1.f, 0.f, 0.f, 1e-4f, 0.4411765f},     // no smoothing time counts as 0.0001 s, so x = 2: 3 / 6.8
      {1.f, 0.f, -5.f, 1e-4f, 0.4411765f},
      {5.f, 5.f, 1.f, 0.1f, 5.f},
      // A step backwards, x = -1.2, turns the factor negative (-2.35), which would fling the value
      // past the target: it stops there instead.
      {10.f, 0.f, 2.f, -1.2f, 0.f},
      {-10.f, 0.f, 2.f, -1.2f, 0.f},
  };
  for (const auto& [current, target, smoothTime, deltaTime, expected] : cases) {
    EXPECT_NEAR(SmoothDampFromRest(current, target, smoothTime, deltaTime), expected, 1e-4f)
        << current << " to " << target << " over " << smoothTime << " s, a step of " << deltaTime << " s";
  }
}

TEST(Curve, InterpolatesAndHoldsItsEnds) {
  const Curve linear = Curve::Linear({{0, 1}, {1, 3}, {3, 0}});
  const std::pair<float, float> cases[] = {{-1, 1}, {0.25f, 1.5f}, {1, 3}, {2, 1.5f}, {9, 0}};
  for (const auto& [time, value] : cases) EXPECT_NEAR(linear.Evaluate(time), value, 1e-5f) << time;
  // The eased segment follows 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
  EXPECT_NEAR(Curve::Eased({{0, 0}, {1, 1}}).Evaluate(0.25f), 0.15625f, 1e-6f);
  EXPECT_EQ(Curve().Evaluate(0.5f), 0.f);
}

TEST(Ease, EveryEaseMeetsItsEndsAndBackOvershoots) {
  // The loop runs by number up to InOutBounce, so an ease placed after it in the enum would go
  // untested. Sampling just inside the ends catches a curve that jumps there.
  for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
    EXPECT_NEAR(Evaluate(static_cast<Ease>(ease), 1e-4f), 0.f, 0.02f) << ease;
    EXPECT_NEAR(Evaluate(static_cast<Ease>(ease), 1.f - 1e-4f), 1.f, 0.02f) << ease;
  }
  EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1.05f);
}

TEST(Random, IntegerRangesExcludeTheirUpperEnd) {
  RandomStream random(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 3));
  // The upper end, 3, must be absent and the other four values present; 200 draws make a missing
  // one very unlikely. An empty range such as (4, 4) gives its lower bound.
  EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
  EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace ks::test
