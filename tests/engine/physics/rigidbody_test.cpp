/*
 * Pushes, teleports and carries rigid bodies, then checks where they end up and how fast they
 * move. The fixture gives one physics step a frame, so a test sets up its bodies, applies forces
 * or moves, runs frames and reads the result. Several expected values rest on a step of 0.02 s and
 * a mass of 10 kg.
 */
#include "engine/physics/physics_test.h"

namespace ks::test {
namespace {

using RigidbodyTest = PhysicsTest;

// A push of 100 on 10 kg gives 100 * 0.02 / 10 = 0.2 as a force and 100 / 10 = 10 as an impulse;
// the other two modes leave out the mass. Four frames run so that a push lasting beyond one step
// would show.
TEST_F(RigidbodyTest, EachForceModeActsInTheNextStepOnly) {
  for (const auto& [mode, speed] : {std::pair(ForceMode::Force, 0.2f),
                                    {ForceMode::Acceleration, 2.f},
                                    {ForceMode::Impulse, 10.f},
                                    {ForceMode::VelocityChange, 100.f}}) {
    Rigidbody& body = AddShot(kZero, kZero);
    body.AddForce({100, 0, 0}, mode);
    EXPECT_EQ(body.Velocity(), kZero);
    RunFrames(4);
    EXPECT_TRUE(Near(body.Velocity(), {speed, 0, 0}));
    body.GetNode().DestroyNow();
  }
}

TEST_F(RigidbodyTest, AnOffCentrePushTurnsItAboutItsCentreOfMassUnlessFrozen) {
  Rigidbody& body = AddShot(kZero, kZero, Form::Box);
  // The push lands 0.25 m ahead of this centre, so it turns the nose towards +x.
  body.SetCenterOfMass({0, 0, -0.25f});
  body.freezePosition = kAllAxes;
  body.AddForceAtPosition({1, 0, 0}, kZero, ForceMode::Impulse);
  RunFrames(20);
  EXPECT_GT(body.GetNode().Forward().x, 0.05f);
  EXPECT_TRUE(Near(body.GetNode().TransformPoint({0, 0, -0.25f}), {0, 0, -0.25f}));
  EXPECT_GT(body.PointVelocity(kForward).x, 0.2f);
  body.freezeRotation.y = true;
  RunFrames();
  EXPECT_EQ(body.AngularVelocity(), kZero);
}

// Distance counts to the sphere's surface: 2.75 - 0.25 = 2.5 leaves 0.75 of the impulse, and 75 /
// 10 kg = 7.5. The far sphere begins at 10.75, outside the radius of 10.
TEST_F(RigidbodyTest, AnExplosionFadesWithDistance) {
  Rigidbody& near = AddShot({2.75f, 0, 0}, kZero);
  Rigidbody& far = AddShot({0, 0, 11}, kZero);
  for (Rigidbody* body : {&near, &far}) body->AddExplosionForce(100.f, kZero, 10.f, ForceMode::Impulse);
  RunFrames();
  EXPECT_TRUE(Near(near.Velocity(), {7.5f, 0, 0}, 0.01f));
  EXPECT_EQ(far.Velocity(), kZero);
}

// Frames are shorter than steps here: 12 m/s over 1/120 s is 0.1 m a frame, though the body itself
// moves 0.24 m a step. Turning the node now and then must not disturb that.
TEST_F(RigidbodyTest, AnInterpolatedNodeMovesEvenlyAtAnyFrameRateAndTeleportsCleanly) {
  frameTime = 1.f / 120.f;
  Rigidbody& body = AddShot(kZero, {0, 0, 12});
  body.interpolate = true;
  Node& node = body.GetNode();
  RunFrames(6);
  for (int frame = 0; frame < 30; ++frame) {
    const float before = node.Position().z;
    if (frame % 7 == 0) node.SetRotation(Euler(0, static_cast<float>(frame), 0));
    RunFrames();
    EXPECT_NEAR(node.Position().z - before, 0.1f, 1e-3f);
  }
  node.SetPosition({100, 0, 0});
  EXPECT_TRUE(Near(body.Position(), {100, 0, 0}));
  RunFrames();
  EXPECT_TRUE(Near(node.Position(), {100, 0, 0.1f}, 0.11f));
  body.SetPosition({-5, 0, 0});
  EXPECT_TRUE(Near(node.Position(), {-5, 0, 0}));
}

TEST_F(RigidbodyTest, APlatformCarriesWhatStandsOnItAndWhatIsParentedToIt) {
  Rigidbody& platform = AddBox({0, -0.5f, 0}, {8, 1, 8}).GetNode().Add<Rigidbody>();
  platform.SetKinematic(true);
  Rigidbody& loose = AddBody({2, 0.25f, 0});
  Rigidbody& parented = AddBody({-2, 0.25f, 0});
  Rigidbody& hovering = AddShot({0, 1, 0}, kZero);
  hovering.interpolate = true;
  RunSeconds(1.f);
  for (Rigidbody* body : {&parented, &hovering}) body->GetNode().SetParent(platform.GetNode());
  // One step a pass, so 100 passes lift the platform by 1 m and carry it 2 m forward.
  for (int step = 0; step < 100; ++step, RunFrames())
    platform.MovePosition(platform.Position() + Vec3(0, 0.01f, 0.02f));
  RunSeconds(1.f);
  EXPECT_TRUE(Near(platform.GetNode().Position(), {0, 0.5f, 2}));
  EXPECT_TRUE(Near(parented.GetNode().Position(), {-2, 1.25f, 2}, 0.03f));
  EXPECT_TRUE(Near(hovering.GetNode().Position(), {0, 2, 2}, 0.01f));
  EXPECT_NEAR(loose.Position().y, 1.25f, 0.03f);

  for (Rigidbody* body : {&parented, &hovering}) body->GetNode().SetParent(nullptr);
  const float before = loose.Position().z;
  for (int step = 0; step < 100; ++step, RunFrames())
    platform.MovePosition(platform.Position() + kForward * 0.02f);
  // Friction alone carries the loose body, hence the wide tolerance; the hovering one, no longer a
  // child, stays at 2.
  EXPECT_NEAR(loose.Position().z - before, 2.f, 0.15f);
  EXPECT_NEAR(hovering.Position().z, 2.f, 0.01f);
}

TEST_F(RigidbodyTest, SceneryTakesABodyAtRunTimeAndLosesItAgain) {
  Node& crate = AddBox({0, 10, 0}, kOne).GetNode();
  RunFrames(2);
  Rigidbody& body = crate.Add<Rigidbody>();
  RunSeconds(0.5f);
  EXPECT_NEAR(crate.Position().y, 8.72f, 0.05f);
  body.DestroyComponent();
  RunSeconds(0.5f);
  const auto hit = Physics::Raycast(kZero, kUp);
  ASSERT_TRUE(hit);
  EXPECT_FALSE(hit->body);
  // The ray from below meets the underside, half a metre under the centre, where the crate stopped
  // falling.
  EXPECT_NEAR(hit->distance, crate.Position().y - 0.5f, 1e-3f);
}

}  // namespace
}  // namespace ks::test
