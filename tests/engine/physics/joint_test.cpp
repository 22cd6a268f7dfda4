/*
 * Checks ragdoll joints, sliders and wheels by applying forces and looking at where the bodies end
 * up. AddLimb chains a body, a capsule and a joint onto a parent, and BuildRagdoll calls it from
 * the hips outwards to form a whole figure. WheelTest builds a car once for each test, and Drive
 * sets its controls and then runs time.
 */
#include "engine/physics/joints.h"
#include "engine/physics/physics_test.h"
#include "engine/physics/wheel_collider.h"

namespace ks::test {
namespace {

constexpr Layer kLimbs = 5;

/// A limb from its parent's `joint` along `reach`.
Node& AddLimb(Node& parent, Vec3 joint, Vec3 reach, float radius, float mass, JointRange bend = {-40, 40}) {
  Node& limb = parent.AddChild("Limb", {joint});
  limb.Add<Rigidbody>(mass).interpolate = true;
  // The limb's node sits at the joint, so the capsule is centred half a reach away and spans from
  // this joint to the next.
  limb.Add<CapsuleCollider>(radius, Length(reach), reach, reach * 0.5f);
  RagdollJoint& socket = limb.Add<RagdollJoint>();
  // The parent must already have its Rigidbody, which is why a figure has to be built from the
  // hips outwards.
  socket.connectedBody = parent.Get<Rigidbody>();
  socket.twistAxis = Normalized(reach);
  socket.bend = bend;
  return limb;
}

void BuildRagdoll(Node& hips) {
  hips.SetLayer(kLimbs);
  hips.Add<Rigidbody>(12.f).interpolate = true;
  hips.Add<BoxCollider>(Vec3(0.32f, 0.2f, 0.2f));
  Node& chest =
      AddLimb(AddLimb(hips, kUp * 0.1f, kUp * 0.2f, 0.12f, 9.f), kUp * 0.2f, kUp * 0.25f, 0.14f, 12.f);
  AddLimb(chest, kUp * 0.27f, kUp * 0.25f, 0.12f, 5.f);
  for (const float side : {-1.f, 1.f}) {
    Node& thigh = AddLimb(hips, {side * 0.1f, -0.05f, 0}, kDown * 0.43f, 0.08f, 8.f, {-110, 20});
    // The inner call makes the shin and returns it as the parent of the foot. Knees bend from 0 to
    // 130 and elbows from -140 to 0, so they fold in opposite directions.
    AddLimb(AddLimb(thigh, kDown * 0.43f, kDown * 0.42f, 0.06f, 4.f, {0, 130}), kDown * 0.42f,
            kForward * 0.22f, 0.05f, 1.f);
    Node& arm = AddLimb(chest, {side * 0.2f, 0.2f, 0}, kDown * 0.29f, 0.05f, 2.5f, {-150, 50});
    AddLimb(AddLimb(arm, kDown * 0.29f, kDown * 0.26f, 0.045f, 1.5f, {-140, 0}), kDown * 0.26f, kDown * 0.14f,
            0.04f, 0.6f);
  }
}

using JointTest = PhysicsTest;

TEST_F(JointTest, ARagdollThrownAt35MetresASecondComesToRestInOnePiece) {
  // Neighbouring limbs overlap at their joints; colliding with each other they would push the
  // figure apart.
  Physics::SetLayersMeet(kLimbs, kLimbs, false);
  AddGround(40);
  AddBox({100, 15, 20.15f}, {100, 30, 0.3f});
  for (int attempt = 0; attempt < 24; ++attempt) {
    SCOPED_TRACE(attempt);
    // Odd attempts start 10 m in front of the wall, whose near face is at z = 20; even ones have
    // open ground ahead.
    const bool atWall = attempt % 2 == 1;
    Node& hips =
        Instantiate("Ragdoll", BuildRagdoll, {.position = Vec3(atWall ? 100 : 0, 1.5f, atWall ? 10 : -150)});
    const auto bodies = hips.GetAllInChildren<Rigidbody>();
    // Hips, spine, chest and head make 4, and each side adds 6: three for the leg and three for
    // the arm.
    ASSERT_EQ(bodies.size(), 16u);
    std::vector<Vec3> sockets;
    const Vec3 velocity =
        Euler(Random().Range(-33.f, 30.f), Random().Range(-20.f, 20.f), 0) * kForward * 35.f;
    for (const auto& body : bodies) {
      // The socket position is recorded before the throw, as the place in its parent where the
      // limb has to stay.
      sockets.push_back(body->GetNode().LocalPosition());
      // Random turns start the limbs out of pose, some possibly beyond their bend range, so the
      // joints must recover while the figure flies.
      body->GetNode().RotateLocal(Euler(Random().InsideUnitSphere() * 45.f));
      body->SetVelocity(velocity);
    }
    float widestGap = 0.f;
    float gap = 0.f;
    EXPECT_TRUE(RunUntil(
        [&] {
          gap = 0.f;
          // Index 0 is the hips, which hang from no joint. The current gap is kept apart from the
          // widest one: joints may stretch up to 0.25 m in a crash but must close to 0.01 m at
          // rest.
          for (size_t i = 1; i < bodies.size(); ++i)
            gap = std::max(gap, Distance(bodies[i]->GetNode().LocalPosition(), sockets[i]));
          widestGap = std::max(widestGap, gap);
          return bodies.front()->IsSleeping();
        },
        14.f));
    EXPECT_LT(widestGap, 0.25f);
    EXPECT_LT(gap, 0.01f);
    for (const auto& body : bodies) {
      EXPECT_GT(body->Position().y, -0.03f);
      // The wall's face is at z = 20, so a body beyond 20.03 has gone into it or through it.
      EXPECT_LT(body->Position().z, atWall ? 20.03f : 200.f);
    }
    hips.DestroyNow();
  }
}

TEST_F(JointTest, AKneeBendsOneWayOnly) {
  for (const auto& [push, angle] : {std::pair(-1.f, 60.f), {1.f, 0.f}}) {
    Node& thigh = Node::Create("Thigh");
    thigh.Add<Rigidbody>().SetKinematic(true);
    Rigidbody& shin = *AddLimb(thigh, kZero, kDown * 0.4f, 0.05f, 4.f, {0, 60}).Get<Rigidbody>();
    for (int step = 0; step < 100; ++step, RunFrames())
      shin.AddForce(kForward * push * 40.f, ForceMode::Acceleration);
    // Angles read back from 0 to 360, so a shin slightly short of zero would read near 360.
    // DeltaAngle turns that into a small negative number.
    EXPECT_NEAR(DeltaAngle(0.f, shin.GetNode().LocalEuler().x), angle, 2.f);
    thigh.DestroyNow();
  }
}

TEST_F(JointTest, ASliderKeepsToItsAxisAndItsTravel) {
  Rigidbody& piston = AddShot({3, 0, 0}, kZero, Form::Box);
  SliderJoint& slider = piston.GetNode().Add<SliderJoint>();
  slider.axis = kUp;
  slider.travel = {-0.5f, 2.f};
  // The second push starts from the upper stop and must cross the whole travel to the lower one.
  // The sideways part of each push must move nothing.
  for (const auto& [push, height] : {std::pair(1.f, 2.f), {-1.f, -0.5f}}) {
    for (int step = 0; step < 100; ++step, RunFrames())
      piston.AddForce(Vec3(5, push * 10.f, 5), ForceMode::Acceleration);
    EXPECT_TRUE(Near(piston.Position(), {3, height, 0}, 0.02f));
  }
}

class WheelTest : public PhysicsTest {
 protected:
  // The member initialisers run first, in the order of their declaration, so the car and its
  // Rigidbody exist before the colliders and wheels are added here.
  WheelTest() {
    car.Add<BoxCollider>(Vec3(1.8f, 1, 4.2f), kUp * 0.8f);
    for (const Vec3& hub :
         {Vec3(-0.8f, 0.33f, 1.3f), {0.8f, 0.33f, 1.3f}, {-0.8f, 0.33f, -1.3f}, {0.8f, 0.33f, -1.3f}})
      wheels.push_back(&car.AddChild("Wheel", {hub}).Add<WheelCollider>());
  }
  void Drive(float motor, float brake, float steer, float seconds) {
    for (size_t i = 0; i < wheels.size(); ++i) {
      // The first two wheels are the front pair, at z = 1.3. They alone drive and steer, while the
      // brake acts on all four.
      wheels[i]->SetMotorTorque(i < 2 ? motor : 0.f);
      wheels[i]->SetSteerAngle(i < 2 ? steer : 0.f);
      wheels[i]->SetBrakeTorque(brake);
    }
    RunSeconds(seconds);
  }

  Node& ground = AddGround().GetNode();
  Node& car = Node::Create("Car", {kUp * 0.1f});
  Rigidbody& body = car.Add<Rigidbody>(1500.f);
  std::vector<WheelCollider*> wheels;
};

TEST_F(WheelTest, ACarStandsDrivesTurnsAndBrakes) {
  const ContactLog& log = LogOf(body);
  Drive(0, 0, 0, 2.f);
  // The car is created 0.1 m up and must settle with its origin at ground level, its hubs at their
  // built height of 0.33.
  EXPECT_TRUE(Near(car.Position(), kZero, 0.005f));
  EXPECT_TRUE(body.IsSleeping());
  EXPECT_NEAR(wheels[0]->WorldPose().position.y, 0.33f, 0.005f);

  Drive(600, 0, 0, 3.f);
  EXPECT_TRUE(Near(body.Velocity(), {0, 0, 6.8f}, 0.3f));
  Drive(0, 0, 15, 2.f);
  const float radius = Length(body.Velocity()) / body.AngularVelocity().y;
  // Speed over yaw rate is the radius actually driven. Steering geometry gives wheelbase /
  // tan(angle) = 2.6 / 0.268, about 9.7 m.
  EXPECT_NEAR(radius, 2.6f / std::tan(15.f * kDegToRad), 1.f);
  EXPECT_GT(car.Up().y, 0.99f);
  // A brake this strong must bring the car to a stop and hold it, not drive it backwards.
  Drive(0, 1e6f, 0, 1.5f);
  EXPECT_LT(Length(body.Velocity()), 0.05f);
  // The body box clears the ground by 0.3 m, so a logged hit would mean that the wheels failed to
  // carry the car.
  EXPECT_TRUE(log.hits.empty());
}

TEST_F(WheelTest, ABrakedCarHoldsOnASlopeAndRollsWhenLetGo) {
  // Ground and car tilt together so that the wheels still meet the surface squarely. Positive
  // pitch lowers the front, which makes +z downhill.
  for (Node* node : {&ground, &car}) node->SetRotation(Euler(12, 0, 0));
  Drive(0, 3000, 0, 2.f);
  // Taken after 2 s of settling, so the 3 s that follow show creep alone.
  const Vec3 parked = car.Position();
  Drive(0, 3000, 0, 3.f);
  EXPECT_TRUE(Near(car.Position(), parked, 0.01f));
  Drive(0, 0, 0, 2.f);
  // Rolling freely at 12 degrees, g * sin(12°) is about 2 m/s², or some 4 m in 2 s; the limit of 3
  // m leaves room for losses.
  EXPECT_GT(car.Position().z, parked.z + 3.f);
}

}  // namespace
}  // namespace ks::test
