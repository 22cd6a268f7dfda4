/*
 * Sends a heavy ball, standing in for the player's bike, past or into street props and checks how
 * they wake, fly, settle and tidy up. Most props are built by hand from nodes and colliders, and
 * the physics then runs for real, so distances, speeds and waiting times in the tests belong
 * together. The colour block at the end needs no bike and checks rendering state alone.
 */
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/layers.h"
#include "support/engine_test.h"
#include "world/props/break_manager.h"
#include "world/props/color_block.h"
#include "world/props/trigger_active_multi_rigid.h"
#include "world/props/trigger_active_rigid.h"

namespace ks::test {
namespace {

class PhysicalPropsTest : public EngineTest {
 protected:
  PhysicalPropsTest() {
    Node::Create("Ground", {kDown * 0.5f}).Add<BoxCollider>(Vec3(400, 1, 400));
    bike.GetNode().SetTag(foundation::tags::kPlayer);
    // The ball spans 0.4 m to 1.1 m above the ground, whose top is at y = 0. Without gravity or
    // rotation it keeps that height and touches only what stands in its path.
    bike.GetNode().Add<SphereCollider>(0.35f, kUp * 0.75f);
    bike.SetUseGravity(false);
    bike.freezeRotation = kAllAxes;
  }
  /// Along z through the origin, `x` to its side, and far beyond.
  void RidePast(float x) {
    bike.SetPosition({x, 0, -20});
    bike.SetVelocity({0, 0, 40});
    // At 40 m/s an unhindered bike covers 48 m, from z = -20 to z = 28, and so crosses the props
    // at the origin after half a second.
    RunSeconds(1.2f);
    bike.SetVelocity(kZero);
    bike.SetPosition({0, 0, -100});
    // These frames let the triggers notice that the bike has left.
    RunSeconds(0.1f);
  }

  Rigidbody& bike = Node::Create("Bike", {{0, 0, -100}}).Add<Rigidbody>(200.f);
};

TEST_F(PhysicalPropsTest, APropSleepsInPlaceAfterANearMissAndFliesWhenHit) {
  Ref<Node> lid;
  const Ref<Node> bin = Instantiate("Bin", [&](Node& root) {
    root.Add<BoxCollider>(Vec3(0.6f, 1.2f, 0.6f), kUp * 0.6f);
    lid = root.AddChild("Lid");
    Node& trigger = root.AddChild("Trigger");
    trigger.Add<SphereCollider>(4.f);
    auto& waker = trigger.Add<world::TriggerActiveRigid>();
    waker.interactiveGameOjects = {lid};
    waker.Prepare();
  });
  // At x = 2 the ball's near side is at 1.65 m: inside the trigger's 4 m radius, but well clear of
  // the bin, which ends at 0.3 m.
  RidePast(2.f);
  RunSeconds(2.f);
  EXPECT_TRUE(bin->Get<Rigidbody>()->IsKinematic());
  EXPECT_TRUE(Near(bin->Position(), kZero));
  // The ray passes through the bin's place at 0.6 m height and hits nothing, so a sleeping prop is
  // out of reach of ray casts.
  EXPECT_FALSE(Physics::Raycast({0, 0.6f, -5}, kForward));
  EXPECT_FALSE(lid->IsActive());

  RidePast(0.f);
  EXPECT_TRUE(lid->IsActive());
  RunSeconds(8.f);
  EXPECT_GT(bin->Position().z, 10.f);
  // The loose bound on the height shows that the bin did not fall through the ground.
  EXPECT_NEAR(bin->Position().y, 0.3f, 1.f);
  // The bin is still there about 8.8 s after the hit and must be gone by about 10.3 s, when the
  // reference reads as empty.
  RunSeconds(1.5f);
  EXPECT_FALSE(bin);
}

TEST_F(PhysicalPropsTest, AGroupStaysAwakeOnceEveryMemberIsHit) {
  auto& group = Spawn<world::TriggerActiveMultiRigid>([](auto& cones) {
    Node& node = cones.GetNode();
    node.Add<BoxCollider>(Vec3(12.f)).isTrigger = true;
    for (const float x : {-2.f, 2.f})
      node.AddChild("Cone", {{x, 0.55f, 0}}).Add<BoxCollider>(Vec3(0.4f, 1.f, 0.4f));
  });
  // This line of travel runs through the first cone and misses the second by more than 3 m, though
  // both share one trigger. The second must end up kinematic and back in its place.
  RidePast(-2.f);
  EXPECT_EQ(group.itemImpactCount, 1);
  EXPECT_TRUE(group.rigidbodies[1]->IsKinematic());
  EXPECT_TRUE(Near(group.targets[1]->Position(), {2, 0.55f, 0}));
  RidePast(2.f);
  EXPECT_TRUE(group.isImpacted);
  EXPECT_FALSE(group.rigidbodies[1]->IsKinematic());
}

TEST_F(PhysicalPropsTest, ABreakablePropBurstsOnceTidiesUpAndMends) {
  auto& crate = Spawn<world::BreakManager>([](auto& manager) {
    Node& node = manager.GetNode();
    node.SetPosition(kUp);
    manager.hideVitural = node.AddChild("Whole");
    for (const float x : {-0.5f, 0.5f}) node.AddChild("Half", {{x, 0, 0}}).Add<BoxCollider>(Vec3(0.4f));
    manager.AddComponentToChildren();
  });
  Node& piece = crate.breakObjs[1]->GetNode();
  crate.Break();
  RunSeconds(0.2f);
  // The repeated Break comes while the pieces are flying. The speed is read after it, so a second
  // push would show up there.
  crate.Break();
  RunFrames(3);
  EXPECT_FALSE(crate.hideVitural->IsActive());
  EXPECT_NEAR(piece.Get<Rigidbody>()->Velocity().x, 8.8f, 0.1f);
  // By now the pieces have been cleared away, but the whole crate does not return on its own.
  RunSeconds(2.5f);
  EXPECT_FALSE(piece.IsActive());
  EXPECT_FALSE(crate.hideVitural->IsActive());

  // Switching the component off and on brings the whole crate back. Reset then returns the pieces
  // to their places: the half at x = 0.5 under a node at height 1 is again at (0.5, 1, 0).
  crate.SetEnabled(false);
  crate.SetEnabled(true);
  EXPECT_TRUE(crate.hideVitural->IsActive());
  crate.Reset(true);
  RunSeconds(0.5f);
  EXPECT_TRUE(Near(piece.Position(), {0.5f, 1, 0}));
}

TEST_F(PhysicalPropsTest, AColourBlockLeavesTheSharedMaterialAlone) {
  const MaterialPtr paint = Material::Create({.name = "Paint"});
  auto& block = Spawn<world::ColorBlock>([&](world::ColorBlock& colours) {
    // The paint is the second of two materials, so the block has to find slot 1 and leave the trim
    // in slot 0 white.
    colours.GetNode().Add<MeshRenderer>(Mesh::Create(),
                                        std::vector{Material::Create({.name = "Trim"}), paint});
    colours.targetMaterial = paint;
    colours.indexColor = 12;
    colours.Prepare();
  });
  EXPECT_EQ(block.indexColor, 0);
  EXPECT_EQ(block.rend->ColorOf(1), block.colors[0]);
  EXPECT_EQ(block.rend->ColorOf(0), kWhite);

  world::MaterialPropertyBlockExtend::DOColorBlock(*block.rend, block.colorName, kWhite, kBlack, 0.5f);
  // The run outlasts the 0.5 s fade, so the final colour is exact. The shared material stays white
  // because the colour is kept per renderer.
  RunSeconds(0.6f);
  EXPECT_EQ(block.rend->ColorOf(1), kBlack);
  EXPECT_EQ(paint->color, kWhite);

  // The renderer has two slots, so index 5 matches none, and SetColor reports it in the log with
  // the node's name, "Subject", which Spawn gave it.
  block.indexTargetMaterial = 5;
  block.SetColor(kWhite);
  EXPECT_TRUE(Logged("!!!!!! Subject "));
}

}  // namespace
}  // namespace ks::test
