/*
 * Moves one node with tweens and records each callback as a word in a shared string, so that one
 * comparison checks which callbacks ran, how often and in what order. Time advances only through
 * the run helpers, and the node's x shows how far a slide has come.
 */
#include "support/engine_test.h"

namespace ks::test {
namespace {

class TweenTest : public EngineTest {
 protected:
  Tween Slide(float duration = 1.f) {
    return Tween::LocalMove(node, kRight, duration).OnStart([this] { calls += "start "; }).OnComplete([this] {
      calls += "complete ";
    });
  }
  float X() const { return node.LocalPosition().x; }

  Node& node = Node::Create("Slider");
  std::string calls;
};

TEST_F(TweenTest, StartsAfterItsDelayFromTheValueThen) {
  Slide().Delay(0.5f);
  RunSeconds(0.4f);
  EXPECT_EQ(calls, "");
  // Moved during the delay, so the slide must take its start here, at -1. After half of its second
  // it has covered three quarters of the way to 1: -1 + 2 * 0.75 = 0.5.
  node.SetLocalPosition(kLeft);
  RunSeconds(0.6f);
  EXPECT_NEAR(X(), 0.5f, 1e-3f) << "out-quad is three quarters there at half time";
  RunSeconds(0.5f);
  EXPECT_EQ(X(), 1.f);
  EXPECT_EQ(calls, "start complete ");
}

TEST_F(TweenTest, EachWayOfCancellingDoesWhatItSays) {
  const std::tuple<CancelMode, float, const char*> cases[] = {{CancelMode::Drop, 0.f, ""},
                                                              {CancelMode::Complete, 1.f, "start complete "},
                                                              {CancelMode::CompleteSilently, 1.f, ""}};
  for (const auto& [mode, x, expected] : cases) {
    node.SetLocalPosition(kZero);
    Slide().Delay(1.f);
    EXPECT_EQ(Tween::CancelTarget(node, mode), 1);
    // The exchange empties the record, so the last check of the loop catches any callback that
    // comes after the cancel.
    EXPECT_EQ(std::exchange(calls, ""), expected);
    RunSeconds(3.f);
    EXPECT_EQ(X(), x);
    EXPECT_EQ(calls, "");
  }
}

TEST_F(TweenTest, OnlyTheRealClockRunsAtTimeScaleZero) {
  Time::SetScale(0.f);
  Tween::After(0.1f, Clock::Scaled, [this] { calls += "scaled "; });
  Tween::After(0.f, Clock::Physics, [this] { calls += "physics "; });
  Tween::After(0.1f, Clock::Real, [this] { calls += "real "; });
  RunSeconds(1.f);
  EXPECT_EQ(calls, "real ");
  Time::SetScale(1.f);
  RunSeconds(1.f);
  // Even a delay of zero on the physics clock waits while time stands still.
  EXPECT_EQ(calls, "real physics scaled ");
}

TEST_F(TweenTest, CallbacksMayStartAndCancelTweens) {
  // Both timers are due in the same frame. The first cancels the id that it shares with the
  // second, then starts a slide under that id, which must outlive the cancel.
  Tween::After(0.f, Clock::Scaled, [this] {
    Tween::CancelId("slide");
    Slide(0.f).Id("slide");
  }).Id("slide");
  Tween::After(0.f, Clock::Scaled, [] { ADD_FAILURE() << "ran though cancelled"; }).Id("slide");
  RunFrames(2);
  EXPECT_EQ(calls, "start complete ");
}

TEST_F(TweenTest, DiesWithItsTarget) {
  const Tween tween = Slide();
  RunFrames();
  node.Destroy();
  RunSeconds(2.f);
  EXPECT_FALSE(tween.IsActive());
  // The one frame before the destruction ran the start callback; completion must not follow for a
  // dead target.
  EXPECT_EQ(calls, "start ");
}

TEST_F(TweenTest, AYoyoEndsWhereItBegan) {
  // Two loops of half a second each: out to 1, then back to 0.
  Slide(0.5f).Loops(2, LoopType::Yoyo);
  RunSeconds(0.5f);
  EXPECT_NEAR(X(), 1.f, 1e-3f);
  RunSeconds(0.5f);
  EXPECT_EQ(X(), 0.f);
}

}  // namespace
}  // namespace ks::test
