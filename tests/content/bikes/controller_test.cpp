/*
 * Rides one bike through the bike, input and body objects that BikeTest supplies. A test sets
 * input fields or the body's velocity, lets the engine run for some frames or seconds, then reads
 * back the controller, the body or the events raised. Input fields keep their value until a test
 * changes them, so a throttle set once still holds in later runs. The first test runs no frame at
 * all and reads the controller's arithmetic directly.
 */
#include "bike/controller/hyper_speed_look_at.h"
#include "bike/controller/press_button.h"
#include "bike_test.h"
#include "engine/input/input.h"

namespace ks::test {
namespace {

using ControllerTest = BikeTest;

TEST_F(ControllerTest, AWheelieOpensTheThrottleAndSteeringShadesTheBrake) {
  input->wheelie = 1.f;
  bike->bikeSettings.wheelieAnimationStopSpeedCurve = Curve::Constant(0.5f);
  // There is no throttle yet, so 0.76 comes from the wheelie alone. Full throttle lifts it to
  // 1.25, so the result may exceed 1.
  EXPECT_FLOAT_EQ(bike->AccelerationInput(), 0.76f);
  input->Acceleration = 1.f;
  EXPECT_FLOAT_EQ(bike->AccelerationInput(), 1.25f);

  // With no frame run, the speed written here stays put. Throttle and wheelie are still 1: the
  // result is -0.3 without the brake, a full brake adds 1 to make 0.7, and full left steering
  // raises that to 1.129.
  bike->speedKmh = 150.f;
  for (const auto [brake, steering, expected] :
       {std::array{1.f, 0.f, 0.7f}, std::array{1.f, -1.f, 1.129f}, std::array{0.f, 0.f, -0.3f}}) {
    input->BrakeReverse = brake;
    input->Horizontal = steering;
    EXPECT_NEAR(bike->ReverseInput(), expected, 1e-3f);
  }
}

TEST_F(ControllerTest, ReadsKeysAndButtonsWhenNobodyFeedsIt) {
  bike->useInputConnect = false;
  bike->bikeInput.SteeringLeftButton = Spawn<bike::PressButton>();
  bike->bikeInput.SteeringLeftButton->isPressed = true;
  Input::Post(KeyEvent{"A", true});
  RunFrames();
  EXPECT_EQ(bike->SteeringInput(), -1.f);
  // The left button and the A key together count as one push, -1 and not -2, so a single D cancels
  // both.
  Input::Post(KeyEvent{"D", true});
  RunFrames();
  EXPECT_EQ(bike->SteeringInput(), 0.f);
}

TEST_F(ControllerTest, AShiftUnderThrottleCutsTheDriveForAMoment) {
  bike->bikeSettings.maxSpeed = 80.f;
  bike->AutoGearSpeeds();
  // The steps are 80 / 5 = 16 apart, except that the last gear ends at 76, short of the top speed.
  EXPECT_EQ(bike->gearSpeeds, (std::vector{16, 32, 48, 64, 76}));

  int shifts = 0;
  bike->bikeEvents.OnGearChange.Add([&shifts] { ++shifts; });
  input->Acceleration = 1.f;
  // 40 lies between 32 and 48, which is gear 2 counting from zero. The bike gets there in one
  // shift, not one for each gear passed.
  body->SetVelocity(kForward * 40.f);
  RunSeconds(0.25f);
  EXPECT_EQ(bike->currentGear, 2);
  EXPECT_EQ(shifts, 1);
  // Full throttle is on, yet the speed has hardly moved: the shift holds the drive back. Half a
  // second later it must have gained over 2 m/s.
  EXPECT_NEAR(body->Velocity().z, 40.f, 0.2f);
  RunSeconds(0.5f);
  EXPECT_GT(body->Velocity().z, 42.f);
}

TEST_F(ControllerTest, APickUpBurnsBothPoolsUnlessControlIsBlocked) {
  bike->SetMaxAmount();
  bike->ActiveSoftBooster(1.f, 5.f);
  bike->BlockControl = true;
  RunSeconds(0.2f);
  EXPECT_FALSE(bike->InBoost);

  bike->BlockControl = false;
  // Long enough to outlast the booster, which costs one unit of nitro.
  RunSeconds(1.2f);
  EXPECT_FALSE(bike->InBoost);
  EXPECT_NEAR(bike->bikeSettings.nitroEnergy, bike->bikeSettings.maxNitroEnergy - 1.f, 0.03f);
  EXPECT_GT(body->Velocity().z, 5.f);
}

TEST_F(ControllerTest, AQuickStopOverridesTheThrottle) {
  body->SetVelocity(kForward * 15.f);
  input->Acceleration = 1.f;
  // 15 m/s is 54 km/h, and nearly all of it must go within half a second against full throttle.
  bike->quickStop = true;
  RunSeconds(0.5f);
  EXPECT_LT(bike->speedKmh, 5.f);
}

TEST_F(ControllerTest, JumpsOnlyFromTheGroundAndAnnouncesBothEnds) {
  std::string events;
  bike->bikeEvents.OnTakeOff.Add([&events] { events += "up "; });
  bike->bikeEvents.OnGrounded.Add([&events] { events += "down "; });
  bike->DoJump();
  RunSeconds(0.2f);
  const float rising = body->Velocity().y;
  // Asked for in mid-air, this jump must do nothing: the climb keeps slowing, and only one "up" is
  // recorded.
  bike->DoJump();
  RunFrames(2);
  EXPECT_LT(body->Velocity().y, rising);
  RunSeconds(0.15f);
  EXPECT_GT(body->Position().y, 0.8f);
  RunSeconds(2.f);
  EXPECT_EQ(events, "up down ");
}

TEST_F(ControllerTest, ThePitchInTheAirBuildsUpToALimit) {
  const auto pitch = [this] {
    // Folds an Euler angle into a signed one, so 315.5 reads as -44.5.
    return DeltaAngle(0.f, bike->bikeReferences.WheelieTransform->LocalEuler().x);
  };
  // High enough for the bike to stay in the air through the six seconds below.
  body->SetPosition(kUp * 500.f);
  input->FrontBrake = 1.f;
  RunSeconds(1.f);
  EXPECT_NEAR(pitch(), 30.f, 1.f);
  RunSeconds(1.f);
  EXPECT_NEAR(pitch(), 44.5f, 0.51f);
  input->FrontBrake = 0.f;
  input->wheelie = 1.f;
  // The swing from 44.5 to -44.5 is 89 degrees, about three seconds at the pace of the first
  // second.
  RunSeconds(4.f);
  EXPECT_NEAR(pitch(), -44.5f, 0.51f);
}

TEST_F(ControllerTest, AWheelieComesDownByTheCubicDampedStepFromItsFirstFrame) {
  const auto pitch = [this] {
    return DeltaAngle(0.f, bike->bikeReferences.WheelieTransform->LocalEuler().x);
  };
  // A stop speed of 1 and no haste from the curve make every frame's step x = 2, whose factor is
  // 3 / 6.8 = 0.441; the exact exponential would give 3 e^-2 = 0.406.
  bike->bikeSettings.wheelieStopSpeed = 1.f;
  bike->bikeSettings.wheelieAnimationStopSpeedCurve = Curve::Constant(0.f);
  input->Acceleration = 1.f;
  input->wheelie = 1.f;
  ASSERT_TRUE(RunUntil([&] { return bike->isDoingWheelie && pitch() < -25.f; }));
  input->wheelie = 0.f;
  const float raised = pitch();
  RunFrames(1);
  // From -25 degrees the step leaves -11.03, where the exact exponential would leave -10.15. The
  // tolerance of 0.25 tells the two apart.
  EXPECT_NEAR(pitch(), raised * 0.441176f, 0.25f);
}

TEST_F(ControllerTest, AWheelieOntoASteepRampHandsItsPitchToTheBike) {
  Node& ramp = Node::Create("Ramp", {{0.f, 0.f, 14.f}, Euler(-25.f, 0.f, 0.f)});
  ramp.Add<BoxCollider>(Vec3(6.f, 1.f, 30.f), Vec3(0.f, -0.5f, 10.f));
  input->wheelie = 0.3f;
  ASSERT_TRUE(RunUntil([this] { return bike->wheelieTime > 1.f; }));
  // The wheelie input is still held, so it is the ramp that ends the wheelie.
  ASSERT_TRUE(RunUntil([this] { return !bike->isDoingWheelie; }, 3.f));
  EXPECT_NEAR(Angle(bike->bikeReferences.Rotator->Forward(), kForward), 13.f, 3.f);
  EXPECT_LT(Angle(bike->bikeReferences.WheelieTransform->LocalRotation(), kIdentity), 0.1f);
  EXPECT_FALSE(bike->InCrash());
}

TEST_F(ControllerTest, SpeedLinesThickenWithSpeedOnThePlayersBikeOnly) {
  const auto linesOf = [](const Component& owner) {
    return owner.GetNode().GetInChildren<bike::HyperSpeedLookAt>(Search::IncludeInactive);
  };
  const bike::BikeController& rival = SpawnBike(kRight * 5.f);
  bike->GetNode().Get<bike::ICharacterController>()->Init(true);
  Spawn<foundation::GameStateManager>();
  foundation::GameStateManager::Ready();
  EXPECT_FALSE(linesOf(rival)->GetNode().IsActive());

  bike::HyperSpeedLookAt& lines = *linesOf(*bike);
  EXPECT_TRUE(lines.GetNode().IsActive());
  lines.SetSpeed(lines.minSpeed - 1.f);
  EXPECT_EQ(lines.particle->emission.rateOverTime, 0.f);
  lines.SetSpeed((lines.minSpeed + lines.maxSpeed) / 2);
  EXPECT_FLOAT_EQ(lines.particle->emission.rateOverTime, lines.maxRateOverLifeTime / 2);
}

TEST_F(ControllerTest, RidesWithoutItsSkidMarksAndSmoke) {
  bike::BikeController& bare = SpawnBike(kRight * 5.f, [](Node& root) {
    bike::BikeReferences& references = root.Get<bike::BikeController>()->bikeReferences;
    references.skidmarksTemplate = references.tireSmokeTemplate = nullptr;
  });
  bare.arcadeInputConnect->Acceleration = bare.arcadeInputConnect->BrakeReverse = 1.f;
  RunSeconds(0.5f);
  EXPECT_TRUE(bare.isDoingBurnout);
  // One message for each missing template, not one for each frame of the burnout.
  EXPECT_EQ(CountLogged("template is assigned"), 2);
}

}  // namespace
}  // namespace ks::test
