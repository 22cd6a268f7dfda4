/*
 * Drives an engine from a test, frame by frame, on a clock that starts at a fixed date. RunSeconds
 * and RunUntil both step through RunFrames, so a changed frameTime changes how many frames they
 * take. The log is cleared once at the start and survives a Relaunch, and its exception count is
 * compared with the announced one at the end.
 */
#include <cstdlib>
#include <iostream>

#include "support/engine_test.h"

namespace ks::test {

EngineTest::EngineTest() {
  Log::Clear();
  Log::SetEcho(std::getenv("KICKSTAND_TEST_LOG") != nullptr);
  Relaunch();
}

// The engine goes first, so that exceptions caught while it quits are counted too.
EngineTest::~EngineTest() {
  engine_.reset();
  EXPECT_EQ(Log::ExceptionCount(), expectedExceptions_) << "exceptions caught by the engine";
  if (!HasFailure()) return;
  const std::vector<LogLine> lines = Log::Recent();
  // The std::min keeps the span valid when fewer than 30 lines were logged.
  for (const LogLine& line : std::span(lines).last(std::min<size_t>(lines.size(), 30))) {
    std::cerr << "  log: " << line.text << '\n';
  }
}

void EngineTest::Relaunch() {
  // The clock is read before the reset, so a relaunched engine carries on from the old one's time.
  const DateTime now = engine_ ? Time::Now() : DateTime::From(2026, 6, 1, 12);
  // Without this reset, make_unique would build the new engine while the old one still lived.
  engine_.reset();
  engine_ = std::make_unique<Engine>(EngineSettings{
      .identifier = "org.kickstand.game", .version = "1.0.0", .dataFolder = DataFolder(), .launchTime = now});
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine_->RunFrame(frameTime);
}

void EngineTest::RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / frameTime)); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, float timeOut) {
  // The condition is checked before the first frame and after the last: 10 s at 1/60 allows 600
  // frames and 601 checks.
  for (int framesLeft = RoundToInt(timeOut / frameTime); !condition(); --framesLeft) {
    if (framesLeft <= 0) return false;
    RunFrames();
  }
  return true;
}

int EngineTest::CountLogged(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(
      Log::Recent(), [text](const LogLine& line) { return Contains(line.text, text); }));
}

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
  if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x,
                                                    actual.y, actual.z, tolerance, expected.x, expected.y,
                                                    expected.z);
}

}  // namespace ks::test
