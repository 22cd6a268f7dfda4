/*
 * Drives a fitted bike through its player object, the layer that turns game states and requests
 * into controller input. Tests set a state or an input, run the engine, and read the outcome from
 * the stats, the controller or the bike's position. The state decides how much of an input gets
 * through, and health decides whether a thrown rider may get back on. Teleport points lie at set
 * distances along x, so the position tells which reset took effect.
 */
#include "bike/character/gameplay_utilities.h"
#include "bike/path/path_stats_component.h"
#include "content/fittings/fitted_bike_test.h"

namespace ks::test {
namespace {

using bike::GameplayUtilities;
using ConnecterTest = FittedBikeTest;

TEST_F(ConnecterTest, AnnouncesEachChangeOfStateOnceAndNoneEveryTime) {
  std::vector<std::pair<State, State>> heard;
  player->OnStateChanged.Add(&*player, [&](State current, State last) { heard.emplace_back(current, last); });
  for (const State state : {State::Running, State::Stop, State::None, State::None}) player->SetState(state);
  // The first call is silent because the player is already running. None gives itself as the last
  // state too, not Stop, and is announced again when repeated.
  EXPECT_EQ(heard,
            (decltype(heard){
                {State::Stop, State::Running}, {State::None, State::None}, {State::None, State::None}}));
}

TEST_F(ConnecterTest, OnTheStartLineTheThrottleOnlySpinsTheWheel) {
  player->SetState(State::Ready);
  player->SetHorizontalInput(1.f);
  player->SetWheelieInput(1.f);
  player->SetForwardInput(1.f);
  RunSeconds(2.f);
  // The player remembers the steering it was given, but the bike's own input stays at zero until
  // the start.
  EXPECT_EQ(player->HorizontalInput(), 1.f);
  EXPECT_EQ(player->input->Horizontal, 0.f);
  EXPECT_EQ(player->input->wheelie, 0.f);
  EXPECT_TRUE(Controller().isDoingBurnout);
  EXPECT_TRUE(Near(Flat(Position()), kZero, 0.2f));
}

TEST_F(ConnecterTest, StopBringsAMovingBikeToRestWithoutReversing) {
  player->SetForwardInput(1.f);
  ASSERT_TRUE(RunUntil([&] { return Stats().speed > 60.f; }));
  player->SetState(State::Stop);
  // Throttle given after the stop must be ignored, or the bike would never come to rest.
  player->SetForwardInput(1.f);
  RunSeconds(5.f);
  EXPECT_LT(Stats().speed, 1.5f);
  EXPECT_FALSE(Stats().isCrash);
}

TEST_F(ConnecterTest, NitroNeedsAChargeAndBurnsOut) {
  Stats().SetBoostAmount(0);
  player->NOSTrigger();
  EXPECT_FALSE(player->IsNOSActive());

  Stats().SetBoostAmount(1);
  player->NOSTrigger();
  ASSERT_TRUE(RunUntil([&] { return Stats().isActiveBooster; }, 0.2f));
  EXPECT_GT(Stats().BoostPercent(), 0.8f);
  EXPECT_TRUE(RunUntil([&] { return !player->IsNOSActive(); }));
  // The burn ends by itself and the count still reads 1, so the count alone does not tell whether
  // a boost has been used.
  EXPECT_EQ(Stats().BoostAmount(), 1);
}

TEST_F(ConnecterTest, TricksAreTimedOnlyWhileRunning) {
  player->SetForwardInput(1.f);
  RunSeconds(2.f);
  player->SetWheelieInput(1.f);
  ASSERT_TRUE(RunUntil([&] { return Stats().wheelieTime > 1.f; }, 3.f));
  EXPECT_EQ(Stats().airTime + Stats().stoppieTime + Stats().driftTime, 0.f);
  player->SetState(State::FinishMission);
  // The wheelie input is still held, so it is the change of state that clears the timer.
  RunFrames();
  EXPECT_EQ(Stats().wheelieTime, 0.f);
}

TEST_F(ConnecterTest, AThrownRiderGetsBackOnAndResetsAreRationed) {
  player->resetBikeMode = bike::ResetBikeMode::ResetAtSafePoint;
  player->SetTeleportPoint({20.f, 0.f, 0.f}, kIdentity);
  RunSeconds(3.f);
  player->RagdollTrigger();
  RunFrames();
  ASSERT_TRUE(Stats().isCrash);
  // Nobody asks for a reset here: the rider returns unaided, to the safe point at x = 20.
  ASSERT_TRUE(RunUntil([&] { return !Stats().isCrash; }, 12.f));
  RunSeconds(1.f);
  EXPECT_NEAR(Position().x, 20.f, 0.1f);

  player->SetTeleportPoint({40.f, 0.f, 0.f}, kIdentity);
  // The first request comes about a second after the recovery and is refused, so the bike stays at
  // 20. The second, 2.5 s later, is granted and moves it to 40.
  for (const float x : {20.f, 40.f}) {
    player->ResetBike();
    RunSeconds(2.5f);
    EXPECT_NEAR(Position().x, x, 0.1f);
  }
}

TEST_F(ConnecterTest, AWreckedBikesHiddenBodyStaysPutUntilItIsRepaired) {
  player->TakeDamage(kFullHealth, true);
  player->SetTeleportPoint({20.f, 0.f, 0.f}, kIdentity);
  player->DoTeleport();
  RunSeconds(0.5f);
  EXPECT_NEAR(player->ragdollActivator->bikeRagdollInstance->Position().x, 20.f, 2.f);
  // While the wreck lies there, no change of state may set the hidden body moving. Only the repair
  // does.
  for (const State state : {State::Death, State::Ready, State::Running}) {
    player->SetState(state);
    EXPECT_TRUE(player->MRigidbody().IsKinematic());
  }
  player->Repair();
  EXPECT_FALSE(Controller().InCrash());
  EXPECT_FALSE(player->MRigidbody().IsKinematic());
}

TEST_F(ConnecterTest, AWreckIsLeftWhereItLiesUnlessTheResetIsForced) {
  player->SetTeleportPoint({20.f, 0.f, 0.f}, kIdentity);
  player->TakeDamage(kFullHealth, true);
  RunSeconds(3.5f);
  ASSERT_TRUE(Controller().InCrash());
  // With no health left, an ordinary request is turned down. Forcing it moves the bike, but does
  // not restore the health.
  player->ResetBike();
  RunSeconds(0.5f);
  EXPECT_NEAR(Position().x, 0.f, 0.5f) << "asked for by the player";

  player->DoReset(true);
  RunSeconds(0.5f);
  EXPECT_NEAR(Position().x, 20.f, 0.1f);
  EXPECT_TRUE(Controller().InCrash()) << "with no health it throws its rider off again";
}

TEST_F(ConnecterTest, OverridingTakesAsManyValuesAsThereAre) {
  // A copy, since the overrides below change the original.
  const bike::BikeSettings before = Controller().bikeSettings;
  player->OverrideStats(std::array{33.f});
  EXPECT_EQ(Controller().bikeSettings.maxSpeed, 33.f);
  EXPECT_EQ(Controller().bikeSettings.acceleration, before.acceleration);
  // Values go by position, the first to the top speed and the third to the reverse acceleration.
  // Even four of them leave the deceleration alone.
  player->OverrideStats(std::array{33.f, 2.f, 3.f, 4.f});
  EXPECT_EQ(Controller().bikeSettings.reverseAcceleration, 3.f);
  EXPECT_EQ(Controller().bikeSettings.deceleration, before.deceleration);
}

TEST_F(ConnecterTest, ContactsTellThePlayerFromARivalAndKnowTheThrownRider) {
  const Collider& mine = *Controller().bikeReferences.collider;
  const Collider& theirs = *AddRider(kRight * 5.f, false).bikeController->bikeReferences.collider;
  EXPECT_TRUE(GameplayUtilities::IsPlayer(mine) && !GameplayUtilities::IsBot(mine));
  EXPECT_TRUE(GameplayUtilities::IsBot(theirs) && !GameplayUtilities::TryGetContactPlayer(theirs));

  player->DoCrash(1.f);
  const Collider& hips = *player->ragdollActivator->mainBody->GetNode().Get<Collider>();
  // Once thrown, the rider's body leads back to the player but does not itself count as the
  // player, so code that must notice it has to use TryGetContactPlayer.
  EXPECT_TRUE(GameplayUtilities::TryGetContactPlayer(hips) && !GameplayUtilities::IsPlayer(hips));
}

TEST_F(ConnecterTest, FollowsAPathToItsEndAndOutlivesIt) {
  auto& path = Spawn<bike::AIPath>();
  path.spline = Spline(std::vector<Vec3>{kZero, kForward * 50.f});
  path.size = 5.f;
  // The spline and size are set first, so that Init works from them. The tracker is handed the
  // path after that and before the start.
  path.Init();
  bike::MissionStats& progress = Stats().missionStats;
  progress.maxLap = 1;
  bike::PathStatsComponent& tracker = *player->pathStats;
  tracker.InitPath(path);
  player->SetState(State::Ready);
  player->SetState(State::Running);
  RunFrames();
  // At the start line the target is already the minimum distance ahead, not at zero.
  EXPECT_NEAR(tracker.targetDistance, tracker.minimumTargetDistance, 0.1f);

  player->SetHandBrakeInput(0.f);
  player->SetForwardInput(1.f);
  ASSERT_TRUE(RunUntil([&] { return tracker.IsCompleteLap(); }));
  // The lap ends at the end of the 50 m path or just past it, between 49.9 and 51.1.
  EXPECT_NEAR(Position().z, 50.5f, 0.6f);
  EXPECT_EQ(tracker.turnDistance, path.pathLength);
  // The tracker must get through further frames without its path, and the finished lap must stay
  // counted.
  path.GetNode().Destroy();
  RunFrames(5);
  EXPECT_EQ(progress.Lap(), 1);
}

}  // namespace
}  // namespace ks::test
