// The riding interface's widgets that no screen uses.
#include "engine/ui/ui.h"
#include "hud/dashboard/ui_in_game.h"
#include "hud/end_game/ui_statistics.h"
#include "hud/run_seam.h"
#include "support/game_data_test.h"

namespace ks::hud {
namespace {

using foundation::GameStateManager;
using SpareWidgetsTest = test::GameDataTest;

// Puts each part on a child node of its own, with the UiRect in place before the widget. The node
// owns the component, so callers hold only a reference.
template <class T>
T& AddWidget(Component& owner) {
  Node& node = owner.GetNode().AddChild("Widget");
  node.Add<UiRect>();
  return node.Add<T>();
}

TEST_F(SpareWidgetsTest, ThePlainDashboardFollowsTheRun) {
  const auto& dashboard = Spawn<UIInGame>([](UIInGame& made) {
    made.levelProcess = AddWidget<UILevelProcess>(made);
    made.levelProcess->slider = AddWidget<Slider>(made);
    made.speedInfo = AddWidget<UISpeedInfo>(made);
    made.speedInfo->speedImage = AddWidget<Image>(made);
    made.speedInfo->speedValue = AddWidget<Text>(made);
  });
  const float& dial = dashboard.speedInfo->speedImage->fillAmount;
  (*RunSeam::OnSpeedChanged)(10.f);
  // No maximum has been announced yet, so the dial has to stay at 0 instead of taking a fraction
  // of nothing.
  EXPECT_EQ(dial, 0.f) << "without a top speed";
  (*RunSeam::OnSpeedMaxChanged)(200.f);
  (*RunSeam::OnSpeedChanged)(50.f);
  // 50 / 200 is 0.25, which a float holds exactly, so no tolerance is needed.
  EXPECT_EQ(dial, 0.25f);

  (*RunSeam::OnProcessChanged)(0.5f);
  EXPECT_EQ(dashboard.levelProcess->Process(), 0.5f);
  // The progress was moved to 0.5 first, so the 0 read afterwards shows a real reset.
  GameStateManager::Init();
  EXPECT_EQ(dashboard.levelProcess->Process(), 0.f);
}

TEST_F(SpareWidgetsTest, ARankingRowSlidesInAndLeavesWithoutATitle) {
  auto& row = Spawn<UIStatisticsContent>([](UIStatisticsContent& made) {
    made.canvasGroup = AddWidget<CanvasGroup>(made);
    made.background = AddWidget<Image>(made);
    made.title = AddWidget<Text>(made);
    made.target = AddWidget<Text>(made);
    made.startPosOffset = {100, 0, 0};
  });
  EXPECT_TRUE(test::Near(row.GetNode().LocalPosition(), row.startPosOffset));
  row.FillData(nullptr, "You", UIStatistics::FormatTime(61.f), true);
  RunSeconds(1.2f);
  EXPECT_EQ(row.canvasGroup->alpha, 1.f);
  EXPECT_TRUE(test::Near(row.GetNode().LocalPosition(), kZero));
  EXPECT_TRUE(test::Near(row.GetNode().LocalScale(), Vec3(1.1f)));
  // An empty title switches the whole row off instead of leaving a blank line.
  row.FillData(nullptr, "", "", false);
  EXPECT_FALSE(row.GetNode().IsActive());
}

TEST_F(SpareWidgetsTest, ARankingKeepsTheRankItIsGivenUnlessTheRunWasLost) {
  auto& ranking = Spawn<UIStatistics>();
  const auto rankAfterFirstPlace = [&] {
    ranking.StartRoutine(ranking.DOFillData());
    // Written after the routine has started, so the value read two frames later tells whether a
    // later step replaced it: it stays 0 before the game over and is positive after it.
    ranking.playerRank = 0;
    RunFrames(2);
    return ranking.playerRank;
  };
  EXPECT_EQ(rankAfterFirstPlace(), 0);
  GameStateManager::GameOver();
  EXPECT_GT(rankAfterFirstPlace(), 0);
}

}  // namespace
}  // namespace ks::hud
