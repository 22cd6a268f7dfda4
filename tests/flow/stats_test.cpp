/*
 * Checks play-time totals, state reports, delayed state actions and the frame-rate label under
 * simulated time. The first three are driven by changing the state through GameStateManager and
 * then reading what the spawned listener recorded, either in the user data, the local analytics
 * sink or a string.
 */
#include "engine/ui/text.h"
#include "flow/developer/fps_counter.h"
#include "flow/stats/game_state_listeners.h"
#include "flow/stats/game_stats.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_platform.h"
#include "services/analytics/firebase_manager.h"
#include "support/game_data_test.h"

namespace ks::flow {
namespace {

using foundation::GameState;
using foundation::GameStateManager;
using StatsTest = test::GameDataTest;

TEST_F(StatsTest, EventsCountWholeSecondsOfPlayAndLeaveOutTheAbsentLevel) {
  Spawn<GameStats>();
  RunSeconds(2.6f);
  EXPECT_EQ(services::ToWire(*GameStats::ParamBase()).size(), 6u);
  RunSeconds(2.6f);
  GameStateManager::Play();
  EXPECT_EQ(User().TotalTimePlay(), 2);
  GameStateManager::Main();
  // Two stretches of 2.6 seconds count as 2 each. The fractions are dropped and not carried over,
  // or 5.2 seconds would have given 5.
  EXPECT_EQ(User().TotalTimePlay(), 4);
}

TEST_F(StatsTest, OnlyTheStatesAroundARunAreReportedByName) {
  Spawn<services::FirebaseManager>();
  const RoutineHandle starting = Hub().StartRoutine(services::FirebaseManager::DoCheckStatus({}, 2.5f));
  // The status check has to finish before GameStats is spawned and the states start changing.
  ASSERT_TRUE(RunUntil([&starting] { return !starting.IsRunning(); }));
  Spawn<GameStats>();
  GameStateManager::Init();
  GameStateManager::Play();
  GameStateManager::Complete();
  GameStateManager::Main(true);

  std::vector<std::string> reported = platform::LocalPlatform::Current().Sink().EventNames();
  std::erase_if(reported, [](const std::string& name) { return !name.starts_with("gamestate_"); });
  // Four changes of state leave just these two names with the prefix.
  EXPECT_THAT(reported, testing::ElementsAre("gamestate_none", "gamestate_main"));
}

TEST_F(StatsTest, AWaitingActionRunsAtOnceWhenTheNextIsDue) {
  std::string ran;
  Spawn<GameStateListeners>().events = {{GameState::Play, 0.5f, [&ran] { ran += "play "; }},
                                        {GameState::Complete, 0.5f, [&ran] { ran += "complete"; }}};
  // With the time scale at zero the delays must still run out, so they are measured in unscaled
  // time.
  Time::SetScale(0.f);
  GameStateManager::Play();
  RunSeconds(0.2f);
  EXPECT_EQ(ran, "");
  GameStateManager::Complete();
  // Only 0.2 of the 0.5 seconds have passed. The new state does not drop the waiting action but
  // runs it at once, then starts its own wait.
  EXPECT_EQ(ran, "play ");
  RunSeconds(0.6f);
  EXPECT_EQ(ran, "play complete");
}

TEST_F(StatsTest, TheFrameRateIsAveragedAndCapped) {
  const Text& label = *Spawn<FPSCounter>([](FPSCounter& counter) {
                         counter.GetNode().Add<UiRect>();
                         counter.Text = counter.GetNode().Add<Text>();
                       }).Text;
  RunFrames(40);
  EXPECT_EQ(label.GetText(), "FPS: 60");
  // 500 frames a second is above what the label spells out, so it shows the cap.
  frameTime = 1.f / 500.f;
  RunFrames(100);
  EXPECT_EQ(label.GetText(), "FPS: > 300");
}

}  // namespace
}  // namespace ks::flow
