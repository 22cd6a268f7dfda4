/*
 * Drives the static game state calls and records what the change signal passes on, then compares
 * the records with the expected order. A manager is spawned first, because without one Init throws
 * and a state call leaves the state at None. One test replaces the recorder with a listener
 * component and counts its calls.
 */
#include <gmock/gmock.h>

#include "foundation/state/game_state_listener.h"
#include "support/engine_test.h"

namespace ks::foundation {
namespace {

using testing::ElementsAre;

class GameStateTest : public test::EngineTest {
 protected:
  /// Notes each change as "last>current:payload".
  void Listen() {
    GameStateManager::OnGameStateChanged->Add([this](GameState current, GameState last, const Payload& data) {
      const int* number = std::any_cast<int>(&data);
      // A payload that holds no int is noted as 0.
      heard.push_back(fmt::format("{}>{}:{}", last, current, number ? *number : 0));
    });
  }
  std::vector<std::string> heard;
};

TEST_F(GameStateTest, OnlyChangesAreAnnouncedAndForcingMainPassesThroughNone) {
  Spawn<GameStateManager>();
  Listen();
  GameStateManager::Main(true, 1);
  // The state is already Main, so nothing is announced, yet payload 2 is kept: the forced call
  // reports it on the step to None, and its own 3 on the step back.
  GameStateManager::Main(false, 2);
  GameStateManager::Main(true, 3);
  GameStateManager::Pause();
  EXPECT_THAT(heard, ElementsAre("None>Main:1", "Main>None:2", "None>Main:3", "Main>Pause:3"));
  EXPECT_TRUE(Logged("StateChanged: Main --> Pause"));
}

TEST_F(GameStateTest, ANestedChangeLeavesTheOuterArgumentsAlone) {
  Spawn<GameStateManager>();
  GameStateManager::OnGameStateChanged->Add([](GameState current, GameState, const Payload&) {
    if (current == GameState::Next) GameStateManager::Play(2);
  });
  // Added after the nesting handler, so the inner change is recorded before the outer one, which
  // must still read "None>Next:1".
  Listen();
  GameStateManager::Next(1);
  EXPECT_THAT(heard, ElementsAre("Next>Play:2", "None>Next:1"));
}

TEST_F(GameStateTest, ItNeedsAManagerAndKeepsTheFirst) {
  EXPECT_THROW(GameStateManager::Init(), std::runtime_error);
  GameStateManager::Pause();
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::None);

  Spawn<GameStateManager>();
  GameStateManager::Ready();
  const Ref second = Spawn<GameStateManager>();
  RunFrames();
  // The reference turns empty once frames have run, while the first manager keeps its state Ready.
  EXPECT_FALSE(second);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Ready);
}

TEST_F(GameStateTest, ADisabledListenerHearsOnlyIfItAsksTo) {
  Spawn<GameStateManager>();
  auto& listener = Spawn<GameStateListener>();
  int calls = 0;
  listener.state = GameState::Play;
  listener.onStateChanged.Add([&] { ++calls; });
  listener.SetEnabled(false);
  // Ready between the rounds makes the second Play a real change again, so one call in total means
  // the second round was ignored.
  for (const bool listening : {true, false}) {
    listener.listeningOnDisable = listening;
    GameStateManager::Play();
    GameStateManager::Ready();
  }
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace ks::foundation
