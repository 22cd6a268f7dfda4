/*
 * Runs coroutine routines on a spawned component and counts their steps through a shared integer.
 * Each test starts routines, advances frames or seconds by hand, then compares the count with the
 * steps that the waits allow. The integer is held by shared pointer, so its use count also tells
 * whether a coroutine frame still holds a copy.
 */
#include "support/engine_test.h"

namespace ks::test {
namespace {

class Worker : public Component {
 public:
  // Counts before it waits, so the total is one more than the waits that have ended, up to the
  // given times.
  Routine Count(std::shared_ptr<int> counter, Wait wait, int times = 1000) {
    for (int i = 0; i < times; ++i) {
      ++*counter;
      co_await wait;
    }
  }
  Routine StopSelf(std::shared_ptr<int> counter) {
    StopAllRoutines();
    ++*counter;
    co_await NextFrame();
    ++*counter;
  }
  Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("flat tyre");
  }
};

template <class Awaited>
Routine CountAfter(std::shared_ptr<int> counter, Awaited awaited) {
  co_await std::move(awaited);
  *counter += 100;
}

class RoutineTest : public EngineTest {
 protected:
  Worker& worker = Spawn<Worker>();
  std::shared_ptr<int> counter = std::make_shared<int>();
};

TEST_F(RoutineTest, WaitsFollowTheirClocks) {
  const auto real = std::make_shared<int>();
  Time::SetScale(0.5f);
  worker.StartRoutine(worker.Count(counter, Seconds(0.5f)));
  worker.StartRoutine(worker.Count(real, RealSeconds(0.5f)));
  RunSeconds(2.f);
  // Two real seconds at scale 0.5 are one scaled second: scaled steps fall at 0, 0.5 and 1, real
  // ones at 0, 0.5, 1, 1.5 and 2.
  EXPECT_EQ(std::pair(*counter, *real), std::pair(3, 5));
  Time::SetHeld(true);
  RunSeconds(2.f);
  EXPECT_EQ(std::pair(*counter, *real), std::pair(3, 5));
  EXPECT_NEAR(Time::PlatformElapsed(), 4.0, 1e-3);
}

TEST_F(RoutineTest, StopsWithItsNodeButNotWhenDisabled) {
  worker.StartRoutine(worker.Count(counter, NextFrame()));
  worker.SetEnabled(false);
  RunFrames();
  worker.GetNode().SetActive(false);
  worker.GetNode().SetActive(true);
  RunFrames();
  // One step at the start and one in the frame run while disabled. Deactivating the node ends the
  // routine for good, so reactivating it adds nothing.
  EXPECT_EQ(*counter, 2);
  EXPECT_EQ(counter.use_count(), 1) << "its frame is freed";
}

TEST_F(RoutineTest, OneThatStopsItselfRunsToItsNextWait) {
  worker.StartRoutine(worker.StopSelf(counter));
  RunFrames(2);
  EXPECT_EQ(*counter, 1);
}

TEST_F(RoutineTest, TheCallerGoesOnInTheFrameThatTheAwaitedEnds) {
  worker.StartRoutine(CountAfter(counter, worker.Count(counter, NextFrame(), 2)));
  worker.StartRoutine(CountAfter(counter, worker.StartRoutine(worker.Count(counter, NextFrame(), 2))));
  RunFrames(2);
  // Both ways of awaiting give two counts plus 100. The second frame ends the inner loop and must
  // also resume the caller, or the 100 would be missing.
  EXPECT_EQ(*counter, 204);
}

TEST_F(RoutineTest, AChainEndsWithAFailureOrWithAnInnerRoutinesObject) {
  Worker& other = Spawn<Worker>();
  worker.StartRoutine(CountAfter(counter, other.Count(counter, NextFrame(), 2)));
  worker.StartRoutine(CountAfter(counter, worker.Fail()));
  other.GetNode().DestroyNow();
  RunFrames(5);
  // The single count is the other worker's first step, taken at once; neither chain reaches its
  // 100.
  EXPECT_EQ(*counter, 1);
  EXPECT_TRUE(Logged("flat tyre"));
  ExpectExceptions(1);
}

TEST_F(RoutineTest, NamedCallsRepeatAndCancel) {
  worker.CallEvery("tick", 0.1f, 0.5f, [this] { ++*counter; });
  worker.CallAfter("stop", 1.2f, [this] { worker.CancelCalls("tick"); });
  RunSeconds(3.f);
  // Ticks fall at 0.1, 0.6 and 1.1 seconds; the cancel at 1.2 comes before the one due at 1.6.
  EXPECT_EQ(*counter, 3);
  EXPECT_FALSE(worker.IsCallPending("stop"));
}

}  // namespace
}  // namespace ks::test
