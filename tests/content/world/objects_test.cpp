/*
 * Places pickups, checkpoints, teleport zones, safe points and the garage in the world and checks
 * what each does to the player and when it returns. Most of them act on entry and then run a
 * timer, so the tests differ mainly in how long they let time run.
 */
#include "content/world/gates.h"
#include "content/world/pickups.h"
#include "content/world/points.h"
#include "support/world_test.h"

namespace ks::world {
namespace {

using namespace test;

using ObjectsTest = WorldTest;

TEST_F(ObjectsTest, CashPaysThePlayerOnceAndIsGone) {
  const auto coin = [](Node& root) { content::BuildCash(root, 50); };
  const Ref<Node> ahead = Put(kForward * 60.f, coin);
  const Ref<Node> beside = Put(kRight * 20.f, coin);
  AddRider(false, kRight * 20.f);
  RideTo(70.f);
  // The second visit must not pay again, and the rival parked on the other coin must leave it in
  // place.
  MoveTo(kForward * 60.f);
  EXPECT_EQ(paid, std::vector{50});
  EXPECT_FALSE(ahead);
  EXPECT_TRUE(beside);
}

TEST_F(ObjectsTest, NitroBoostsAndReturnsOnTheRealClock) {
  const Node& nitro = Put(kForward * 20.f, content::BuildNitro);
  MoveTo(kForward * 20.f);
  EXPECT_FALSE(nitro.IsActive());
  RunSeconds(1.f);
  EXPECT_GT(Stats().speed, 18.f);

  MoveTo(kZero);
  Time::SetScale(0.1f);
  // With 1 s already gone, this reaches about 9.5 s, and 0.6 s more passes the 10 s mark. A timer
  // on scaled time would have counted less than 2 s here.
  RunSeconds(8.5f);
  EXPECT_FALSE(nitro.IsActive());
  RunSeconds(0.6f);
  EXPECT_TRUE(nitro.IsActive());
}

TEST_F(ObjectsTest, FallingIntoATeleportZoneReturnsToTheLastCheckpoint) {
  Put(kForward * 30.f, [](Node& root) { content::BuildCheckPoint(root, 16.f); });
  Put(kForward * 60.f, [](Node& root) { content::BuildCheckPoint(root, 16.f); });
  // The box is 40 m tall and centred 25 m down, so its top lies 5 m below the ground.
  Put(kDown * 25.f, [](Node& root) { content::BuildTeleportZone(root, {500.f, 40.f, 500.f}); });
  for (const float z : {30.f, 60.f}) {
    RideTo(z + 10.f);
    player->SetForwardInput(0.f);
    MoveTo(kRight * 100.f);
    RunSeconds(3.f);
    EXPECT_TRUE(Near(Position(), kForward * z, 0.6f));
  }
}

TEST_F(ObjectsTest, AMarkerReappearsUnlessItsLevelHasGone) {
  Node& point = Put(kForward * 20.f, [](Node& root) { content::BuildSafePoint(root, 8.f); });
  const Ref<Node> marker = point.Get<SafePoint>()->renderObject;
  MoveTo(kForward * 20.f);
  EXPECT_FALSE(marker->IsActive());
  RunSeconds(2.f);
  EXPECT_TRUE(marker->IsActive());

  MoveTo(kZero);
  MoveTo(kForward * 20.f);
  // The marker is hidden and its return is pending. Running 3 s outlasts the 2 s delay, so the
  // timer fires with its target gone.
  point.Destroy();
  RunSeconds(3.f);
}

TEST_F(ObjectsTest, TheGarageOpensAfterAnUnbrokenWait) {
  std::string bar;
  NotificationSeam::ShowProcess->Add([&](const std::string& title, float) { bar = title; });
  NotificationSeam::HideProcess->Add([&] { bar.clear(); });
  Put(kForward * 30.f, content::BuildGaragePoint);
  MoveTo(kForward * 30.f);
  RunSeconds(0.95f);
  EXPECT_EQ(bar, "GARAGE IN 1.0");
  MoveTo(kZero);
  RunSeconds(3.f);
  EXPECT_EQ(bar, "");
  EXPECT_EQ(State(), GameState::Play);

  MoveTo(kForward * 30.f);
  RunSeconds(2.1f);
  EXPECT_EQ(State(), GameState::Main);
  NotificationSeam::HideProcess->Clear();
}

}  // namespace
}  // namespace ks::world
