/*
 * Stages one hazard at a time in a small test world, puts the player into it by riding or by
 * direct placement, and reads the outcome from player stats, positions, the time scale and event
 * counters. Simulated time has to run between an action and its check, because triggers, blasts
 * and lifts take effect over frames. Several tests keep a Ref to a node and later test it as a
 * boolean, which is how they see that the node was destroyed. Slow motion and game state are
 * global, so the order of state changes within a test matters.
 */
#include "content/hazards/hazards.h"
#include "bike/crash/ragdoll_activator.h"
#include "device/slow_motion.h"
#include "support/world_test.h"
#include "world/hazards/change_position_component.h"
#include "world/hazards/crash_objects.h"
#include "world/hazards/explosion_area.h"
#include "world/hazards/machines.h"
#include "world/hazards/platforms.h"
#include "world/hazards/slow_motion_component.h"
#include "world/hazards/teleport_zone.h"

namespace ks::world {
namespace {

using namespace test;

class HazardsTest : public WorldTest {
 protected:
  // SlowMotion reaches the hub through a static member, so each new fixture has to point it at its
  // own hub before a hazard slows time.
  HazardsTest() { device::SlowMotion::gameManager = Hub(); }

  /// A deck 8 m square, flush with the ground, that can rise by 5 m in 2 s.
  template <class Platform>
  Node& PutPlatform(Vec3 position) {
    return Put(position, [](Node& root) {
      Node& deck = root.AddChild("Deck");
      deck.Add<Rigidbody>().SetKinematic(true);
      // The box is 1 m thick and its centre sits 0.49 m down, so its top is 0.5 - 0.49 = 0.01 m
      // above the deck's origin. That is low enough for the bike to roll on without a step.
      deck.AddChild("Floor").Add<BoxCollider>(Vec3(8.f, 1.f, 8.f), kDown * 0.49f);
      Platform& platform = AddZone<Platform>(deck);
      platform.tagCollider = foundation::tags::kPlayer;
      platform.moveTimeScale = 0.4f;
      platform.startPosition = root.AddChild("Start");
      platform.endPosition = root.AddChild("End", {kUp * 5.f});
    });
  }
};

TEST_F(HazardsTest, ABarrelSetsOffItsNeighbourAndTimeRecovers) {
  int blasts = 0;
  for (const float x : {0.f, 4.f}) {
    Put({x, 0.5f, 15.f}, [&](Node& root) {
      root.SetLayer(foundation::layers::kProp);
      root.Add<BoxCollider>();
      root.Add<Rigidbody>(20.f);
      auto& barrel = root.Add<ExplosionArea>();
      // The barrels themselves are on the prop layer, so this mask is what lets the first blast
      // reach the second barrel 4 m away. The rider heads only for the one at x = 0.
      barrel.layer = MaskOf(foundation::layers::kProp, foundation::layers::kBike);
      barrel.force = 2000.f;
      barrel.OnExplosion.Add([&] { ++blasts; });
    });
  }
  RideUntil([] { return Time::Scale() < 0.3f; });
  player->SetForwardInput(0.f);
  RunSeconds(5.f);
  EXPECT_EQ(blasts, 2);
  EXPECT_EQ(Time::Scale(), 1.f);
}

TEST_F(HazardsTest, ACrashItemSparesTheGridAndCountsItsHits) {
  PutZone<ForceCrashItem>(kForward * 20.f, [](auto& item) {
    item.useTrigger = true;
    item.hitCount = 1;
  });
  // Going back to the origin first makes each call a fresh entry into the trigger; a bike already
  // standing in the zone would not enter it again.
  const auto crashes = [&] {
    MoveTo(kZero);
    MoveTo(kForward * 20.f);
    return Stats().isCrash;
  };
  GameStateManager::Ready();
  // With hitCount at 1, this pass must neither crash the rider nor use up the hit, or the next
  // call, made in play, would find nothing left. The third call shows that the hit is then spent.
  EXPECT_FALSE(crashes());
  GameStateManager::Play();
  EXPECT_TRUE(crashes());
  EXPECT_EQ(Stats().Hp(), 98.f);
  player->Repair();
  RunSeconds(1.f);
  EXPECT_FALSE(crashes());
}

TEST_F(HazardsTest, CratesBurstWithoutThrowingTheRider) {
  const Node& stack = Put(kForward * 25.f, [](Node& root) { content::BuildCrateStack(root, 3); });
  const size_t crates = stack.GetAllInChildren<CrateCrashObject>().size();
  RideTo(35.f);
  EXPECT_LT(stack.GetAllInChildren<CrateCrashObject>().size(), crates);
  EXPECT_FALSE(Stats().isCrash);
}

TEST_F(HazardsTest, ASkipCrashZoneKeepsOnlyThePlayerInTheSaddleAlsoBeyondIt) {
  PutZone<SkipCrashComponent>(kForward * 20.f);
  // The rival stands inside the same zone, so its unchanged flag shows that the zone tells the
  // player from other riders. The player's own protection is tested 20 m past the zone.
  const auto rival = AddRider(false, {2.f, 0.f, 20.f});
  MoveTo(kForward * 20.f);
  MoveTo(kForward * 40.f);
  player->DoCrash(1.f);
  RunFrames(2);
  EXPECT_FALSE(Stats().isCrash);
  EXPECT_FALSE(rival->SkipCrash());
}

TEST_F(HazardsTest, ATeleportZoneChoosesItsNearestPoint) {
  PutZone<TeleportZoneToPoints>(kForward * 50.f, [](auto& zone) {
    // From the zone at 50 m, Far is 30 m away and Near is 10 m away. Near comes last and a null
    // entry sits between them, so taking the first point or stopping at the null would fail.
    zone.safePoints = {Node::Create("Far", {kForward * 80.f}), nullptr,
                       Node::Create("Near", {kForward * 40.f})};
  });
  MoveTo(kForward * 50.f);
  EXPECT_TRUE(Near(Position(), kForward * 40.f, 0.1f));
}

TEST_F(HazardsTest, SlowMotionEndsHoweverTheRiderLeavesIt) {
  const std::function<void(Node&)> waysOut[] = {[&](Node&) { MoveTo(kZero); },
                                                [](Node& zone) { zone.Destroy(); },
                                                [](Node&) { GameStateManager::WaitGameOver(); }};
  for (const auto& leave : waysOut) {
    int exits = 0;
    auto& zone = PutZone<SlowMotionComponent>(kForward * 20.f);
    // One way out destroys the zone, which leaves the zone reference dangling. The Ref turns null
    // instead, so the cleanup below can ask whether there is still something to destroy.
    const Ref<Node> node = zone.GetNode();
    zone.TriggerExit.Add([&] { ++exits; });
    MoveTo(kForward * 20.f);
    RunSeconds(4.f);
    EXPECT_NEAR(Time::Scale(), 0.05f, 0.01f);
    leave(*node);
    EXPECT_TRUE(RunUntil([] { return Time::Scale() == 1.f; }));
    // The zone goes before the count is checked, so a second exit event raised by its destruction
    // would show. It must also not outlive this pass, since its handler writes to the local
    // counter.
    if (node) node->DestroyNow();
    EXPECT_EQ(exits, 1);
  }
}

TEST_F(HazardsTest, APlatformCarriesThePlayerUp) {
  PutPlatform<PlatformMoveRig>(kForward * 20.f);
  MoveTo(kForward * 20.f);
  RunSeconds(3.f);
  EXPECT_NEAR(Position().y, 5.f, 0.3f);
}

TEST_F(HazardsTest, ALiftWaitsCarriesAndHandsTheBikeBack) {
  Node& level = PutPlatform<PlatformMoveTrigger>(kForward * 20.f);
  MoveTo(kForward * 20.f);
  RunSeconds(0.3f);
  // The lift waits before it takes the bike: after 0.3 s the player still has no parent, and about
  // 3 s later it hangs under the level at the top, 5 m up.
  EXPECT_FALSE(player->GetNode().Parent());
  RunSeconds(3.f);
  EXPECT_TRUE(player->GetNode().IsUnder(level));
  EXPECT_NEAR(Position().y, 5.f, 0.3f);

  // The player is a child of the level at this moment, so it would be destroyed along with it
  // unless the lift lets go first. The 2 s cover the drop from 5 m, which takes about 1 s, and the
  // ride proves that the bike still works.
  level.Destroy();
  RunSeconds(2.f);
  ASSERT_TRUE(player);
  RideTo(40.f);
}

TEST_F(HazardsTest, ALiftLeavesAFallenRiderInOnePiece) {
  PutPlatform<PlatformMoveTrigger>(kForward * 20.f);
  MoveTo(kForward * 18.f);
  auto& crash = *player->GetNode().Get<bike::RagdollActivator>();
  crash.setRagdollCamera = true;
  player->DoCrash(1.f);
  const Ref<Rigidbody> hips = crash.mainBody;
  RunSeconds(1.5f);
  ASSERT_TRUE(hips);
  // The ragdoll's parts must stay under their own instance even though they lie on a lift that
  // adopts what it carries. Repair then removes the hips with the rest, and the Ref goes null.
  EXPECT_TRUE(hips->GetNode().IsUnder(*crash.CharacterRagdollInstance()));
  player->Repair();
  RunFrames(2);
  EXPECT_FALSE(hips);
}

TEST_F(HazardsTest, APistonFollowsTheHingeThatItMakes) {
  Node& piston = Put({20.f, 10.f, 0.f}, [](Node& root) {
    root.Add<BoxCollider>();
    root.Add<Rigidbody>(50.f);
    root.Add<PistonItem>();
  });
  // Without a joint on the node the call has to log one message and carry on. After a slider joint
  // is added, the same call creates the body that the joint hangs from.
  piston.Get<PistonItem>()->CreateHinge();
  EXPECT_EQ(CountLogged("joint was not found"), 1);

  const Joint& joint = piston.Add<SliderJoint>();
  RunFrames(5);
  piston.Get<PistonItem>()->CreateHinge();
  ASSERT_TRUE(joint.connectedBody);
  EXPECT_EQ(joint.connectedBody->GetNode().Name(), "Hinge_Object");
  RunFrames(5);
  joint.connectedBody->MovePosition({20.f, 11.f, 0.f});
  RunSeconds(1.f);
  EXPECT_NEAR(piston.Position().y, 11.f, 0.1f);
}

TEST_F(HazardsTest, PistonsSlideAndSpinnersTurn) {
  const Node& piston = Put({20.f, 10.f, 0.f}, [](Node& root) {
    root.Add<BoxCollider>();
    auto& item = root.Add<PistonItem>();
    item.rigid = root.Add<Rigidbody>(500.f);
    item.rigid->SetUseGravity(false);
    item.length = 20.f;
    item.speed = 3.f;
    root.Add<SliderJoint>().axis = kUp;
  });
  const Node& spinner = Put({30.f, 10.f, 0.f}, [](Node& root) {
    root.Add<BoxCollider>();
    auto& item = root.Add<SpinItem>();
    item.body = root.Add<Rigidbody>(500.f);
    item.body->SetUseGravity(false);
    item.torque = 0.01f;
    item.spinAround = SpinItem::SpinAround::Y;
  });
  Bounds swept;
  // The bounds start empty and take in one position per frame, so their size is the piston's
  // travel alone: 2 m upwards and next to nothing sideways.
  for (int frame = 0; frame < 240; ++frame, RunFrames()) swept.Include(piston.Position());
  EXPECT_TRUE(Near(swept.Size(), kUp * 2.f, 0.2f));
  EXPECT_TRUE(Near(spinner.Get<Rigidbody>()->AngularVelocity(), kUp * 1.8f, 0.1f));
}

TEST_F(HazardsTest, ARelocatingObjectTakesItsPlacesInTurn) {
  // Each pass spawns a new object, yet the places advance 1, 2, 3 and wrap to 1, so the turn is
  // remembered between objects and not inside one.
  for (const float expected : {1.f, 2.f, 3.f, 1.f}) {
    const auto& object = Spawn<ChangePositionComponent>(
        [](auto& it) { it.localtions = {{kRight}, {kRight * 2.f}, {kRight * 3.f}}; });
    RunFrames();
    EXPECT_EQ(object.GetNode().Position().x, expected);
  }
}

}  // namespace
}  // namespace ks::world
