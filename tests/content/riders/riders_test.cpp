/*
 * Seats riders on posed bikes and checks where their bones end up. Place loads a character and
 * parents it to a seat node. A test then changes the bike's speed, steering, lean or ground
 * contact, lets time run for the pose to settle, and compares bones with the seat's targets to
 * within 1 cm. The last test starts a ragdoll instead and follows it until it sleeps.
 */
#include "bike/rider/ragdoll_parts.h"
#include "content/physics_setup.h"
#include "engine/physics/collider.h"
#include "posed_bike.h"

namespace ks::content {
namespace {

using enum HumanBone;
using test::Near;
using test::PosedBike;

class RidersTest : public test::EngineTest {
 protected:
  RidersTest() { RegisterRiders(); }

  static HumanoidAnimator& Place(const std::string& id, Ref<Node> parent) {
    return *Instantiate(Resources::Load<Template>("Characters/" + id), {.parent = parent})
                .Get<HumanoidAnimator>();
  }
  static testing::AssertionResult IsOn(const HumanoidAnimator& figure, HumanBone bone, Ref<Node> target) {
    return Near(figure.Bone(bone)->Position(), target->Position(), 0.01f);
  }
};

TEST_F(RidersTest, HandsAndFeetStayOnAnyBikeAtEverySpeedLockAndLean) {
  const SeatMounts superbike{{0.f, 0.83f, -0.25f}, {0.29f, 0.88f, 0.42f}, {0.19f, 0.42f, -0.33f}};
  const SeatMounts cruiser{{0.f, 0.68f, -0.28f}, {0.38f, 1.08f, 0.22f}, {0.28f, 0.32f, 0.35f}};
  const SeatMounts supermoto{{0.f, 0.9f, -0.15f}, {0.38f, 1.14f, 0.36f}, {0.2f, 0.4f, -0.08f}};
  for (const SeatMounts& mounts : {SeatMounts(), superbike, cruiser, supermoto}) {
    const PosedBike bike(mounts);
    const HumanoidAnimator& rider = Place("ace", bike.seat->GetNode());
    // Each row holds speed, lock and lean: standing with the bars turned 30 degrees either way, a
    // slow bend, and a fast one that leans the other way.
    for (const auto& [speed, lock, lean] :
         {std::array{0.f, 30.f, 0.f}, {0.f, -30.f, 0.f}, {12.f, 10.f, -25.f}, {50.f, -2.f, 40.f}}) {
      SCOPED_TRACE(testing::Message()
                   << "saddle " << mounts.seat.y << ", speed " << speed << ", lock " << lock);
      bike.SetSpeed(speed);
      // The tilt of 24 degrees comes first, so the lock turns about the tilted steering axis. In
      // the other order the bars would swing about the upright.
      bike.steering->SetLocalRotation(Euler(-24.f, 0.f, 0.f) * AngleAxis(lock, kUp));
      bike.controller->currentLeanAngle = lean;
      RunSeconds(1.5f);
      EXPECT_TRUE(IsOn(rider, LeftHand, bike.seat->leftHandTarget));
      EXPECT_TRUE(IsOn(rider, RightHand, bike.seat->rightHandTarget));
      EXPECT_TRUE(IsOn(rider, RightFoot, bike.seat->rightlegInMotionTarget));
      // The left foot is on its idle target only at a standstill, while the right foot keeps its
      // riding target throughout.
      EXPECT_TRUE(IsOn(rider, LeftFoot,
                       speed == 0.f ? bike.seat->leftlegIdleTarget : bike.seat->leftlegInMotionTarget));
    }
  }
}

TEST_F(RidersTest, TheHipsFollowTheReferenceForTheSpeed) {
  const PosedBike bike;
  const HumanoidAnimator& rider = Place("juno", bike.seat->GetNode());
  const auto& seat = *bike.seat;
  // -0.5 still counts as standing and -0.6 as reversing, so this pair encloses the limit.
  for (const auto& [speed, reference] : {std::pair(-0.5f, seat.hipIdleTarget),
                                         {-0.6f, seat.hipReverseTarget},
                                         {1.f, seat.hipNormalSpeedTarget},
                                         {24.f, seat.hipHighSpeedTarget}}) {
    bike.SetSpeed(speed);
    RunSeconds(1.5f);
    EXPECT_TRUE(IsOn(rider, Hips, reference)) << speed;
  }
}

TEST_F(RidersTest, TheAirPoseNeedsALongJumpWithNoLandingInSight) {
  const PosedBike bike;
  const HumanoidAnimator& rider = Place("nova", bike.seat->GetNode());
  bike.SetSpeed(30.f);
  bike.SetGrounded(false);
  // 0.3 s in the air is too short for the pose, and 0.6 s is enough.
  RunSeconds(0.3f);
  EXPECT_FALSE(bike.seat->currentAnimController->CurrentAnimation());
  RunSeconds(0.3f);
  EXPECT_TRUE(bike.seat->currentAnimController->CurrentAnimation());

  // The near face of this 9 m cube is 15 - 4.5 = 10.5 m ahead, about 0.35 s away at 30 m/s, so a
  // landing is now in sight.
  Instantiate("Hill", [](Node& root) { root.Add<BoxCollider>(Vec3(9.f), kForward * 15.f); });
  RunSeconds(1.5f);
  EXPECT_TRUE(IsOn(rider, Hips, bike.seat->hipInAirTarget));
}

TEST_F(RidersTest, APassengerSeatedFirstTakesHoldOnceThereIsARider) {
  const PosedBike bike;
  Place("pip", nullptr);  // With no seat at all.
  const HumanoidAnimator& passenger = Place("coral", bike.pillion->GetNode());
  RunFrames(3);
  // The passenger's hand target belongs to the rider's seat, so the passenger has to notice a
  // rider who arrives some frames later.
  Place("rook", bike.seat->GetNode());
  RunSeconds(1.f);
  EXPECT_TRUE(IsOn(passenger, RightHand, bike.seat->friendRightHandTarget));
}

TEST_F(RidersTest, ARiderSeatedInFirstPersonMovesTheHeadOutOfTheView) {
  const PosedBike bike;
  bike.controller->bikeReferences.cameraController = bike.cameras;
  bike.cameras->GetNode().SetActive(true);
  bike.cameras->SetMode(bike::CameraController::CameraMode::FPS);
  // The mode was set before the rider is seated. No change of mode follows, so the rider has to
  // read it on arrival.
  Place("ace", bike.seat->GetNode());
  RunFrames();
  EXPECT_TRUE(bike.seat->currentAnimController->IsFPSMode());
}

TEST_F(RidersTest, AThrownRiderStartsInThePoseAndComesToRestInOnePiece) {
  SetUpPhysicsLayers();
  // The top lies at y = -1 + 1 = 0, and the ground runs from z = -15 to 175, which leaves room for
  // a throw at 29 m/s.
  Instantiate("Ground",
              [](Node& root) { root.Add<BoxCollider>(Vec3(190.f, 2.f, 190.f), Vec3(0.f, -1.f, 80.f)); });
  const PosedBike bike;
  const HumanoidAnimator& rider = Place("blitz", bike.seat->GetNode());
  // Lets the rider take up the riding pose, which the ragdoll's forearm is compared with below.
  RunFrames(10);
  bike.seat->ActiveRagdoll(kZero, kIdentity, {0.f, 19.f, 29.f}, kZero);
  const Ref<Node> ragdoll = bike.seat->characterRagdollInstance;
  const HumanoidAnimator& thrown = *ragdoll->Get<HumanoidAnimator>();
  EXPECT_TRUE(Near(thrown.Bone(LeftLowerArm)->Up(), rider.Bone(LeftLowerArm)->Up()));
  EXPECT_EQ(bike.seat->hipRig, ragdoll->Get<bike::RagdollReference>()->hips);

  ASSERT_TRUE(RunUntil([&] { return bike.seat->hipRig->IsSleeping(); }, 20.f));
  for (const Ref<Node>& bone : thrown.bones) {
    // A bone more than 1 m from the hips would mean that a joint came apart, and one below 0 that
    // it sank into the ground.
    EXPECT_LT(Distance(bone->Position(), bike.seat->hipRig->Position()), 1.f) << bone->Name();
    EXPECT_GT(bone->Position().y, 0.f) << bone->Name();
  }
  bike.controller->GetNode().Destroy();
  RunFrames(2);
  EXPECT_FALSE(ragdoll);
}

}  // namespace
}  // namespace ks::content
