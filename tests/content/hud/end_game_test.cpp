/*
 * Checks what happens once a run is over: the result and its payment, the unlocking of levels, the
 * prize earned by wins, and the offer to revive. The tests hand a made-up result to
 * GameStateManager, let game time run until a named widget is up, and click through the screen
 * that HudTest built. Money, streaks and progress are then read from the game's data, in places
 * after a relaunch or through a fresh object, to show that they were stored.
 */
#include "content/hud/hud_test.h"
#include "hud/end_game/ui_end_game.h"
#include "hud/end_game/ui_revice.h"
#include "hud/end_game/ui_reward.h"

namespace ks::test {
namespace {

using data::CurrencyManager;
using hud::PrizeProgress;

class EndGameTest : public HudTest {
 protected:
  EndGameTest() {
    Config().SetAdShowFromLevel(1);
    User().SetTotalPlay(40);
    Stages().SetCurrent(Stages().GetStage(foundation::GameMode::Racing));
  }

  // Inside the fixture this function shares its name with the engine's Screen class.
  // Screen::SetSize still finds the class, because a name in front of :: is looked up only among
  // types and namespaces.
  static hud::UIEndGame& Screen() { return **hud::UIEndGame::instance; }
  // Rank counts from zero: 0 is a win and 1 a second place, which the level's data stores as 2.
  static world::TimeLimitedMission::MissionResult Result(int rank) {
    return {.id = "r1", .type = MissionType::Racing, .reward = 100, .rank = rank};
  }
  // Each call goes through Play first, so that two calls in a row count as two separate wins.
  void WinAndReachThePrize() {
    GameStateManager::Play();
    RunSeconds(0.5f);
    GameStateManager::Complete(Result(0));
    RunSeconds(1.f);
  }
};

TEST_F(EndGameTest, ASecondPlacePaysOnceAndItsUnlockOutlastsTheLaunch) {
  GameStateManager::Complete(Result(1));
  WaitFor("NoScale");
  EXPECT_EQ(TextOf("LevelName"), "Racing r1");
  EXPECT_EQ(TextOf("TotalReward"), "275");
  EXPECT_TRUE(IsUp("TryAgain"));
  EXPECT_EQ(User().WinStreak(), 1);
  // Either button can leave the result, so both are clicked in turn: the total must still be 275,
  // not 550.
  Click("NoScale");
  Click("TryAgain");
  RunSeconds(0.5f);
  EXPECT_EQ(CurrencyManager::TotalSoft(), 275);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Next);

  Relaunch();
  // The stage is fetched anew, as the relaunch has loaded the data again.
  const auto& levels = Stages().GetStage(foundation::GameMode::Racing)->levels;
  EXPECT_EQ(levels[0].currentRank, 2);
  EXPECT_TRUE(levels[1].isUnlocked);
  EXPECT_FALSE(levels[2].isUnlocked);
}

// A crash's camera holds the rider in the middle of the screen, about two fifths of its height across, below
// its top fifth, and the finish shot left of there; the medal, won or lost, keeps out of the middle.
TEST_F(EndGameTest, TheMedalKeepsClearOfTheRiderInTheMiddleOfTheScreen) {
  for (const int rank : {1, 99}) {
    // Rank 99 stands for the lost run and takes the GameOver path, so both kinds of medal are
    // measured.
    rank == 99 ? GameStateManager::GameOver(Result(rank)) : GameStateManager::Complete(Result(rank));
    WaitFor("NoScale");
    for (const Vec2i& size : {Vec2i{1440, 1080}, Vec2i{1920, 1080}, Vec2i{2520, 1080}}) {
      Screen::SetSize(size);
      RunFrames(2);
      const Vec2 screen(size);
      // Measured from the bottom left. At 1920 by 1080 this is x from 744 to 1176 and y from 108
      // to 864, and the top is thus four fifths of the way up.
      const Rect rider{screen.x / 2.f - 0.2f * screen.y, 0.1f * screen.y, 0.4f * screen.y, 0.7f * screen.y};
      EXPECT_FALSE(Overlap(ScreenRectOf(Widget("Rank")), rider)) << "rank " << rank << " at " << size.x;
    }
    GameStateManager::Main();
    RunSeconds(1.f);
  }
}

TEST_F(EndGameTest, ALostRunUnlocksNothingAndHomePays) {
  // The rank is that of a winner, so it is GameOver, not the rank, that makes this a loss.
  GameStateManager::GameOver(Result(0));
  WaitFor("Home");
  EXPECT_EQ(User().LoseStreak(), 1);
  EXPECT_FALSE(Stages().Current()->levels[1].isUnlocked);
  Click("Home");
  RunSeconds(0.5f);
  EXPECT_EQ(CurrencyManager::TotalSoft(), 275);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Main);
}

TEST_F(EndGameTest, TheSecondWinEarnsAPrizeAndTheNextNeedsFour) {
  // Read before the wins, because claiming moves the progress on to another prize.
  const std::string prize = PrizeProgress().Reward()->id;
  WinAndReachThePrize();
  EXPECT_TRUE(IsUp("AddProgress"));
  WaitFor("NoScale");
  WinAndReachThePrize();
  WaitFor("Prize");
  EXPECT_TRUE(Screen().uiReward->rewardThumbnail->sprite);
  Screen().uiReward->Claim();
  WaitFor("NoScale");

  // The prize may be a bike or a tyre texture, so the id is tried among the bikes first.
  const auto bike = Bikes().TryGetById(prize);
  EXPECT_TRUE(bike ? bike->isOwner : data::DataManager::TireTextureDatas()->TryGetById(prize)->isOwner);
  PrizeProgress stored;
  EXPECT_NE(stored.Reward()->id, prize);
  EXPECT_EQ(stored.Collected(), 0);
  EXPECT_EQ(PrizeProgress::CollectToClaim(), 4);
}

TEST_F(EndGameTest, WithEverythingOwnedThePrizeIsFiftyCoinsOnce) {
  Hub().UnlockAll();
  WinAndReachThePrize();
  WaitFor("NoScale");
  WinAndReachThePrize();
  const int before = CurrencyManager::TotalSoft();
  // The coins arrive before Claim is called. Claim must then add nothing, or the total would end
  // above before + 50.
  ASSERT_TRUE(RunUntil([&] { return CurrencyManager::TotalSoft() > before; }));
  Screen().uiReward->Claim();
  WaitFor("NoScale");
  EXPECT_EQ(CurrencyManager::TotalSoft(), before + 50);
}

TEST_F(EndGameTest, TheReviveOfferCountsDownOnlyAtFullSpeed) {
  int declined = 0;
  hud::UIRevice& revive = *Screen().uiRevice;
  // No run has ended here, so the screen that holds the offer is shown by hand.
  Screen().anim->Show();
  RunSeconds(0.5f);
  revive.Show([&] { ++declined; });
  EXPECT_EQ(declined, 1) << "revives are off as shipped";

  Config().reviceType = foundation::CurrencyType::Ad;
  revive.Show([&] { ++declined; });
  // After 2.8 s at full speed the count reads 3. Five more seconds at half speed would use it up
  // if slowed time counted, yet it must not move.
  RunSeconds(2.8f);
  Time::SetScale(0.5f);
  RunSeconds(5.f);
  EXPECT_EQ(TextOf("ReviveCount"), "3");
  EXPECT_FALSE(IsUp("DeclineRevive"));
  Time::SetScale(1.f);
  WaitFor("DeclineRevive");
  Click("ReviveFree");
  RunSeconds(0.5f);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::ReviceContinue);

  revive.Show([&] { ++declined; });
  RunSeconds(6.f);
  // One refusal came at once while revives were off, and one from this offer running out. The
  // accepted offer added none.
  EXPECT_EQ(declined, 2);
  EXPECT_EQ(revive.reviceCount, 0);
}

}  // namespace
}  // namespace ks::test
