/*
 * Runs missions from offer to result and checks rewards, the clock, checkpoints, finishes, jump
 * ranks and passenger delivery. Offer registers a mission with a time limit, Begin starts it in a
 * level that a callback fills, and finished missions are collected in results. Tests then change
 * the game state, move or ride the player, and let time pass until the mission reports. Much of
 * the checking concerns order: what may still change once a result is set, and which nodes must
 * disappear with the mission or its level.
 */
#include "content/world/gates.h"
#include "content/world/points.h"
#include "support/world_test.h"
#include "world/missions/delivery/grab_mission.h"
#include "world/missions/delivery/grab_points.h"
#include "world/missions/jump_crash_mission.h"
#include "world/missions/mission_collect_point.h"

namespace ks::world {
namespace {

using namespace test;

using MissionsTest = WorldTest;
// A level builder for missions that are driven by the clock or by zones placed later, and so need
// nothing in their level.
const auto kEmpty = [](Node&) {};

TEST_F(MissionsTest, RewardFollowsOutcomeRankAndTimeUsed) {
  struct Case {
    MissionStatus outcome;
    int rank;
    float timeLeft;
    int reward, bonus;
  };
  Config().SetRewardLevel(52);
  // The limit is 120 s and missionTimeout is the time left. With 40 s left, 80 s were used and the
  // winner earns the bonus; with 150 s left the time used would be 120 - 150 = -30 s, which must
  // give 0. Rank 3 and a failure both drop the reward from 52 to 10.
  for (const Case& c : {Case{MissionStatus::Completed, 0, 40.f, 52, 100},
                        {MissionStatus::Completed, 2, 119.21f, 52, 0},
                        {MissionStatus::Completed, 0, 150.f, 52, 0},
                        {MissionStatus::Completed, 3, 40.f, 10, 0},
                        {MissionStatus::Failure, 0, 40.f, 10, 0}}) {
    const auto race = Offer(MissionType::Racing, 120.f);
    race->missionTimeout = c.timeLeft;
    Stats().missionStats.SetOrder(c.rank);
    race->SetResult(c.outcome);
    EXPECT_EQ(race->missionResult.reward, c.reward) << c.rank << " " << c.timeLeft;
    EXPECT_EQ(race->missionResult.bonus, c.bonus) << c.rank << " " << c.timeLeft;
  }
}

TEST_F(MissionsTest, TheClockRunsOnlyInPlayAndItsResultStands) {
  const auto race = Begin(Offer(MissionType::Racing, 1.f), kEmpty);
  GameStateManager::Ready();
  RunSeconds(2.f);
  // Two seconds pass in the ready state, twice the whole limit, and the clock has not moved.
  EXPECT_EQ(race->missionTimeout, 1.f);

  GameStateManager::Play();
  ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 1.1f));
  // The mission has already failed but is still listed until the next frame, so this late call
  // finds it and returns it. The first status must stand, and no second result may be reported.
  EXPECT_EQ(Missions().SetMissionResult(MissionType::Racing, MissionStatus::Completed), race);
  EXPECT_EQ(race->missionResult.status, MissionStatus::Failure);
  EXPECT_NEAR(race->missionResult.missionTime, 1.f, 0.02f);
  RunFrames();
  EXPECT_TRUE(Missions().Missions().empty());
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(MissionsTest, ANewMissionDoesNotInheritTheLastOnesTimeOrProgress) {
  // These values stand in for what an earlier mission left in the shared stats; offering a new one
  // has to clear them before it starts.
  Stats().missionStats.SetPathPercent(1.f);
  Stats().missionStats.SetMissionTime(42.f);
  Stats().missionStats.stopTrack = true;
  Offer(MissionType::Racing, 60.f);
  EXPECT_EQ(Stats().missionStats.MissionTime(), 0.f);
  EXPECT_EQ(Stats().missionStats.PathPercent(), 0.f);
}

TEST_F(MissionsTest, AHandlerMayDropTheMissionThatIsReporting) {
  Begin(Offer(MissionType::Stunt, 0.1f), kEmpty);
  // The handler removes the mission while that mission is still reporting. The test keeps no
  // shared pointer of its own, so the mission has to stay alive until the broadcast returns with
  // its id intact.
  Missions().missionResult.Add([&](auto) { Missions().SkipMission(MissionType::Stunt); });
  RunSeconds(0.5f);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].id, "Stunt");
}

TEST_F(MissionsTest, ARequestPointOffersItsModeToThePlayerInFreeRideOnly) {
  std::vector<foundation::GameMode> offers;
  GameplaySeam::RequestMission->Add([&](foundation::GameMode mode, RiderRef) { offers.push_back(mode); });
  Put(kForward * 30.f, [](Node& root) { content::BuildRequestPoint(root, foundation::GameMode::Grab); });
  // A second rider waits beside the point, so an offer made for just any rider would add extra
  // entries to the list.
  AddRider(false, {4.f, 0.f, 30.f});
  (*GameplaySeam::GameplayStateChanged)(foundation::GPState::DoingMission);
  MoveTo(kForward * 30.f);
  EXPECT_TRUE(offers.empty());
  (*GameplaySeam::GameplayStateChanged)(foundation::GPState::FreeRun);
  RunFrames(4);
  // The player was already inside when free ride began, so the offer does not depend on entering
  // anew. Four frames still yield exactly one offer.
  EXPECT_EQ(offers, std::vector{foundation::GameMode::Grab});
}

TEST_F(MissionsTest, TheFinishOpensWithTheLastCheckpoint) {
  const auto race = Begin(Offer(MissionType::Racing, 60.f), [](Node& root) {
    MissionDataComponent& level = *root.Get<MissionDataComponent>();
    Node& course = root.AddChild("Path");
    level.gameMode = foundation::GameMode::Racing;
    level.path = course.Add<RacePath>();
    level.path->spline = Spline(std::vector{kZero, kForward * 200.f});
    CheckPoint& first = content::BuildCheckPoint(course.AddChild("A", {kForward * 30.f}), 16.f);
    // The chain is A at 30 m, then B at 60 m, then the finish at 90 m. Each point has to be passed
    // to open the next.
    first.activeNextPoint = content::BuildCheckPoint(course.AddChild("B", {kForward * 60.f}), 16.f);
    content::BuildFinish(root.AddChild("Finish", {kForward * 90.f}), 16.f);
  });
  race->missionData->Init();
  // Placing the bike straight on the finish skips both checkpoints, so nothing may happen. The
  // ride from the origin then passes them in order and completes the race.
  MoveTo(kForward * 90.f);
  EXPECT_EQ(State(), GameState::Play);
  MoveTo(kZero);
  RideTo(92.f);
  EXPECT_EQ(State(), GameState::WaitComplete);
}

TEST_F(MissionsTest, ARaceLevelMayLackItsPathOrCheckpoints) {
  for (const bool hasPath : {false, true}) {
    const Node& root = Put(kForward * 50.f, [&](Node& node) {
      auto& level = node.Add<MissionDataComponent>();
      level.gameMode = foundation::GameMode::Racing;
      // The first pass leaves path null; the second has a path with no spline and no checkpoints.
      // Init has to get through both and leave the finish in place.
      if (hasPath) level.path = node.Add<RacePath>();
      content::BuildFinish(node.AddChild("Finish"), 16.f);
    });
    root.Get<MissionDataComponent>()->Init();
    EXPECT_TRUE(root.FindChild("Finish"));
  }
}

TEST_F(MissionsTest, AFinishCanWaitForTheBikeToStop) {
  auto& finish = PutZone<MissionSummeryPoint>(kForward * 40.f, [](auto& point) { point.isComplete = true; });
  RideTo(60.f);
  player->SetForwardInput(0.f);
  MoveTo(kZero);
  RunSeconds(9.f);
  EXPECT_EQ(State(), GameState::Play) << "riding out of it cancels the wait";

  // With skipExit set, the wait runs to its end this time. It is still pending after 7.5 s and
  // over by 8.1 s.
  finish.skipExit = true;
  RideTo(40.f);
  RunSeconds(7.5f);
  EXPECT_EQ(State(), GameState::Play);
  // The damage comes while the wait is already running, so the outcome has to be decided when it
  // ends and not when the bike arrived.
  Stats().SetIsDamaged(true);
  RunSeconds(0.6f);
  EXPECT_EQ(State(), GameState::WaitGameOver) << "the wait is limited, and a wreck cannot win";
}

TEST_F(MissionsTest, AJumpIsRankedByItsFarthestMarker) {
  const auto jump = Begin(std::make_shared<JumpCrashMission>(MissionType::JumpCrash, player, 60.f,
                                                             data::MissionData{.target = 10}, "Jump"),
                          kEmpty);
  float z = 0.f;
  // The best marker so far sets the rank: 9 gives rank 1, and the 3 that follows must not lower
  // it. Reaching 12 passes the target of 10, gives rank 0 and ends the mission, which is why
  // results must be empty at the start of each pass.
  for (const auto& [marker, rank] : {std::pair{4, 99}, {5, 2}, {8, 2}, {9, 1}, {3, 1}, {12, 0}}) {
    EXPECT_TRUE(results.empty());
    // The position is advanced inside the argument, so each marker stands 20 m beyond the last and
    // MoveTo below uses the same z.
    PutZone<MissionCollectPoint>(kForward * (z += 20.f), [value = marker](auto& point) {
      point.isStart = true;
      point.type = MissionType::JumpCrash;
      point.collectType = MissionCollectPoint::CollectType::SetMaxValue;
      point.value = value;
    });
    MoveTo(kForward * z);
    EXPECT_EQ(jump->GetRank(), rank) << marker;
  }
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(Contains(results[0].ToString(), "T0 : 12/10"));
}

// Sets up a delivery with a pickup and two stops. Member initialisers run before the constructor
// body, so the mission is already offered when the body adds its target and begins it.
class DeliveryTest : public WorldTest {
 protected:
  static constexpr Vec3 kPickup{20.f, 0.f, 0.f}, kFirstStop{0.f, 0.f, 40.f}, kLastStop{0.f, 0.f, 80.f};

  DeliveryTest() {
    delivery->AddTarget({.target = 2.f});
    Begin(delivery, [&](Node& root) {
      pickup = AddZone<GrabPickupPoint>(root.AddChild("Pickup", {kPickup}));
      pickup->characterPosition = root.AddChild("Kerb", {kPickup + kRight * 3.f});
      pickup->dropOffPoint = AddZone<GrabDropOffPoint>(root.AddChild("First", {kFirstStop}));
      pickup->dropOffPoint->nextPoint =
          AddZone<GrabDropOffPoint>(root.AddChild("Last", {kLastStop})).GetNode();
      // The last stop starts inactive, so it cannot take the passenger before the first stop has
      // been served.
      pickup->dropOffPoint->nextPoint->SetActive(false);
    });
  }
  void StopAt(Vec3 place) {
    MoveTo(place);
    // Slightly more than 5 s at rest, long enough for a pickup or a drop-off to complete.
    RunSeconds(5.1f);
  }

  std::shared_ptr<GrabMission> delivery = Offer<GrabMission>(MissionType::Grab, 60.f);
  Ref<GrabPickupPoint> pickup;
};

TEST_F(DeliveryTest, ThePassengerRidesAlongToTheLastStopAndGoesWithTheLevel) {
  EXPECT_TRUE(Near(delivery->GetPlayerPosition(*delivery->missionData, {}).rotation * kForward, kRight));
  // Stopping at a drop-off without a passenger must not count towards the target.
  StopAt(kFirstStop);
  EXPECT_EQ(delivery->GetCurrentTargetString(0), "0/2");

  StopAt(kPickup);
  const Ref<Node> passenger = pickup->passenger;
  EXPECT_TRUE(passenger->IsUnder(player->GetNode()));
  EXPECT_EQ(toasts, std::vector<std::string>{"45.0 BONUS"});
  // The limit is 60 s and the pickup adds 45 s. Two stops of 5.1 s have used about 10.2 s, which
  // leaves roughly 94.8 s.
  EXPECT_GT(delivery->missionTimeout, 90.f);

  StopAt(kFirstStop);
  EXPECT_TRUE(results.empty());
  StopAt(kLastStop);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].status, MissionStatus::Completed);
  EXPECT_EQ(results[0].rank, 0);

  // The passenger is parented to the player by now, so destroying the level does not take it along
  // by itself; it has to be removed explicitly.
  delivery->missionData->GetNode().Destroy();
  RunFrames(2);
  EXPECT_FALSE(passenger);
}

TEST_F(DeliveryTest, OnlyACrashWithThePassengerAboardLoses) {
  player->DoCrash(1.f);
  RunSeconds(0.5f);
  EXPECT_EQ(State(), GameState::Play);
  player->Repair();
  RunSeconds(0.5f);

  StopAt(kPickup);
  player->DoCrash(1.f);
  RunFrames(2);
  EXPECT_EQ(State(), GameState::WaitGameOver);
  // The Ref is taken before the mission is skipped, so that it can show the passenger's removal
  // afterwards.
  const Ref<Node> passenger = pickup->passenger;
  Missions().SkipMission(MissionType::Grab);
  RunFrames(2);
  EXPECT_FALSE(passenger);
}

}  // namespace
}  // namespace ks::world
