/*
 * Performs wheelies, stoppies, drifts, jumps and speed traps and checks what each pays and when
 * its notification card closes. The fixture registers one mission per trick, and its handlers
 * collect paid or failed results in scored and the ids of closed cards in cards. Some tests ride
 * the physics and wait for a payout; others write the trick time into the stats and step the
 * missions by hand, which gives exact values. A card may close without a score, so the two lists
 * are checked apart.
 */
#include "content/props/ramp.h"
#include "content/world/gates.h"
#include "support/world_test.h"
#include "world/missions/speed_capture.h"
#include "world/missions/trick_missions.h"

namespace ks::world {
namespace {

using namespace test;

class TricksTest : public WorldTest {
 protected:
  TricksTest() {
    // The 50 is the pay per second that ExpectPaid relies on. The speed trap has no such rate and
    // pays a flat reward.
    Missions().RegisterMission(std::make_shared<DriftMission>(MissionType::DriftTime, player, 50.f), false);
    Missions().RegisterMission(std::make_shared<WheelieMission>(MissionType::WheelieTime, player, 50.f),
                               false);
    Missions().RegisterMission(std::make_shared<StoppieMission>(MissionType::StoppieTime, player, 50.f),
                               false);
    Missions().RegisterMission(std::make_shared<AirTimeMission>(MissionType::AirTime, player, 50.f), false);
    Missions().RegisterMission(std::make_shared<SpeedCaptureMission>(MissionType::SpeedCapture, player),
                               false);
    Missions().miniMissionResult.Add([this](const auto& result) { scored.push_back(result); });
    NotificationSeam::StopUpdateMiniMissionNotification->Add(
        [this](const auto& trick) { cards.push_back(trick->secsionId); });
  }

  void ReachSpeed(float kmh) {
    RideUntil([&] { return Stats().speed >= kmh; });
  }
  void Hold(float seconds, const std::function<void(float)>& control) {
    // The control is applied again before every frame and set back to 0 at the end, so the trick
    // can finish and be scored.
    for (float time = 0.f; time < seconds; time += frameTime) {
      control(1.f);
      RunFrames();
    }
    control(0.f);
  }
  void ExpectPaid(MissionType type, float leastSeconds) {
    // A trick is scored some time after the control is released, because it first has to end and
    // then close; hence the wait of up to 4 s.
    ASSERT_TRUE(RunUntil([&] { return !scored.empty(); }, 4.f));
    EXPECT_EQ(scored[0].type, type);
    EXPECT_EQ(scored[0].status, MissionStatus::Completed);
    EXPECT_GT(scored[0].missionValue, leastSeconds);
    EXPECT_EQ(scored[0].reward, TruncateToInt(scored[0].missionValue * 50.f));
    EXPECT_FALSE(Stats().isCrash);
  }
  /// One frame's worth of a wheelie that has lasted so long.
  void Wheelie(float seconds) {
    // Only the stats and the mission update are touched and no physics frame runs, so the value is
    // exactly what the mission sees. Passing 0 means the wheel is down again.
    Stats().wheelieTime = seconds;
    Missions().UpdateMission();
  }

  std::vector<MiniMission::MiniMissionResult> scored;
  std::vector<int> cards;
};

TEST_F(TricksTest, ARiddenWheeliePays) {
  ReachSpeed(40.f);
  Hold(2.f, [&](float on) { player->SetWheelieInput(on); });
  ExpectPaid(MissionType::WheelieTime, 1.f);
}

TEST_F(TricksTest, ARiddenStoppiePays) {
  ReachSpeed(90.f);
  player->SetForwardInput(0.f);
  Hold(1.5f, [&](float on) { player->SetFrontBrakeInput(on); });
  ExpectPaid(MissionType::StoppieTime, 0.3f);
}

TEST_F(TricksTest, ARiddenDriftPays) {
  ReachSpeed(70.f);
  Hold(1.5f, [&](float on) {
    player->SetHandBrakeInput(on);
    player->SetHorizontalInput(on);
    player->SetRawHorizontalInput(on);
  });
  player->SetForwardInput(0.f);
  ExpectPaid(MissionType::DriftTime, 0.5f);
}

TEST_F(TricksTest, ATrickThatEndsInACrashOrWithoutHealthIsLost) {
  ReachSpeed(90.f);
  player->SetForwardInput(0.f);
  player->SetFrontBrakeInput(1.f);
  ASSERT_TRUE(RunUntil([&] { return Stats().stoppieTime > 0.5f; }, 3.f));
  player->DoCrash(1.f);
  RunSeconds(2.f);
  EXPECT_TRUE(scored.empty());
  EXPECT_EQ(cards.size(), 1u) << "its card still closes";

  // The crash flag is cleared by hand, so that damage is the sole reason for the next wheelie to
  // go unpaid. The same wheelie pays once the damage is gone.
  Stats().isCrash = false;
  Stats().SetIsDamaged(true);
  Wheelie(1.f);
  Wheelie(0.f);
  EXPECT_TRUE(scored.empty());
  Stats().SetIsDamaged(false);
  Wheelie(1.f);
  Wheelie(0.f);
  EXPECT_EQ(scored.size(), 1u);
}

// A drift outlives short pauses, so it is still running when a quick reset puts the rider back on the bike.
TEST_F(TricksTest, ADriftThatEndsInACrashIsLostThoughTheRiderIsUpBeforeItCloses) {
  ReachSpeed(70.f);
  player->SetHandBrakeInput(1.f);
  player->SetHorizontalInput(1.f);
  player->SetRawHorizontalInput(1.f);
  ASSERT_TRUE(RunUntil([&] { return Stats().driftTime > 0.8f; }, 4.f));
  // An empty list proves that the drift is still open when the crash comes; otherwise the test
  // would say nothing about a crash in mid-drift.
  ASSERT_TRUE(cards.empty());
  player->DoCrash(1.f);
  player->SetHandBrakeInput(0.f);
  player->SetHorizontalInput(0.f);
  player->SetRawHorizontalInput(0.f);
  RunFrames(2);
  // By the time the drift closes, the crash flag is false again. The mission therefore has to
  // remember the crash from the two frames before, since checking the flag at the end would pay
  // out.
  player->Repair();
  RunFrames();
  ASSERT_FALSE(Stats().isCrash);
  RunSeconds(2.f);
  EXPECT_TRUE(scored.empty());
  EXPECT_FALSE(cards.empty()) << "its card still closes";
}

TEST_F(TricksTest, AJumpPays) {
  AddGround(content::Ramp{.angle = 15.f}.Solid().Move(kForward * 150.f));
  RideTo(175.f);
  ExpectPaid(MissionType::AirTime, 1.f);
}

TEST_F(TricksTest, ASpeedTrapPaysOnceAndOnlyAMovingPlayer) {
  Put(kForward * 60.f, [](Node& root) { content::BuildSpeedTrap(root, 16.f); });
  AddRider(false, {5.f, 0.f, 60.f});
  RideTo(80.f);
  ASSERT_EQ(scored.size(), 1u);
  EXPECT_EQ(scored[0].status, MissionStatus::Completed);
  EXPECT_EQ(scored[0].reward, 100);
  EXPECT_GT(scored[0].missionValue, 50.f);

  player->SetForwardInput(0.f);
  // The throttle is released and the bike is set down in the trap, so it has no speed to measure.
  // The trap still reports, but as a failure.
  MoveTo(kZero);
  MoveTo(kForward * 60.f);
  ASSERT_EQ(scored.size(), 2u);
  EXPECT_EQ(scored[1].status, MissionStatus::Failure);
}

TEST_F(TricksTest, EachTrickPaysForItsLastFrameOnACardOfItsOwn) {
  // The 0.3 s wheelie is too short and uses up neither a score nor a card id. The next ends at
  // 1.99 s and pays 1.99 * 50 = 99.5, cut to 99; the extra 0 must not pay it twice. The last pays
  // 2 * 50 = 100.
  for (const float seconds : {0.3f, 0.f, 1.f, 1.99f, 0.f, 0.f, 2.f, 0.f}) Wheelie(seconds);
  ASSERT_EQ(scored.size(), 2u);
  EXPECT_EQ(scored[0].reward, 99);
  EXPECT_EQ(scored[1].ToString(),
            "[MINIMISSION] WheelieTime | result: Completed | missionValue: 2S | reward: 100");
  EXPECT_EQ(cards, (std::vector{3'000'001, 3'000'002}));
}

TEST_F(TricksTest, LeavingPlayFreezesATrickAndGettingReadyLosesIt) {
  Wheelie(1.f);
  GameStateManager::Pause();
  // While paused, the wheel coming down is not noticed, so the trick neither ends nor pays. The
  // same call after play resumes closes it.
  Wheelie(0.f);
  EXPECT_TRUE(scored.empty());
  GameStateManager::Play();
  Wheelie(0.f);
  EXPECT_EQ(scored.size(), 1u);

  Wheelie(1.f);
  // Getting ready drops the running trick: its card closes, which makes two, but the score stays
  // at one.
  player->SetState(CharacterState::Ready);
  Wheelie(0.f);
  EXPECT_EQ(scored.size(), 1u);
  EXPECT_EQ(cards.size(), 2u);
}

}  // namespace
}  // namespace ks::world
