#include "bike/crash/bike_switcher.h"
#include "bike_test.h"

namespace ks::test {
namespace {

using CrashTest = BikeTest;
using Mode = bike::CameraController::CameraMode;

TEST_F(CrashTest, OnlyAHardHitOnSomethingHeavyThrowsTheRider) {
  struct Case {
    float speed, mass, height;
    bool crashes;
  };
  // A mass of 0 is scenery. The last two meet the bike below its middle.
  for (const Case& hit :
       {Case{8.f, 0.f, 3.f, false}, Case{15.f, 0.f, 3.f, true}, Case{60.f, 50.f, 3.f, false},
        Case{60.f, 80.f, 3.f, true}, Case{20.f, 0.f, 0.7f, false}, Case{30.f, 0.f, 0.7f, true}}) {
    Node& obstacle = Instantiate("Obstacle", [&hit](Node& root) {
      // The box rests on the ground with its near face 3.5 m ahead of the bike's origin, so even
      // the slowest case, 4 m in half a second, has room to reach it.
      root.Add<BoxCollider>(Vec3(2.f, hit.height, 1.f), Vec3(0.f, hit.height / 2, 4.f));
      if (hit.mass > 0.f) root.Add<Rigidbody>(hit.mass);
    });
    // Position, heading and speed are set afresh because the previous hit may have changed them.
    body->SetPosition(kZero);
    bike->bikeReferences.Rotator->SetRotation(kIdentity);
    body->SetVelocity(kForward * hit.speed);
    RunSeconds(0.5f);
    EXPECT_EQ(bike->InCrash(), hit.crashes)
        << hit.speed << " m/s, " << hit.mass << " kg, " << hit.height << " m";
    // Puts the rider back on before the obstacle goes, so that a crash in one case cannot count
    // for the next.
    activator->ReEnableBike();
    obstacle.DestroyNow();
    RunFrames();
  }
}

TEST_F(CrashTest, SwapsTheBikeForAWreckAndBack) {
  activator->ActivateRagdoll(kForward * 100.f, 1.f);
  // These references are held across the reset, where their turning null shows that both nodes are
  // gone.
  const Ref<Node> wreck = activator->bikeRagdollInstance;
  const Ref<Node> ragdoll = activator->CharacterRagdollInstance();
  EXPECT_TRUE(Near(activator->DummyBody->Velocity(), kForward * 35.f));
  // The push of 100 is cut to 35 m/s for both bodies, but the rider's is tilted upwards: about
  // 19.1 up and 29.3 forward.
  EXPECT_TRUE(Near(activator->mainBody->Velocity(), Normalized(Vec3(0.f, 0.65f, 1.f)) * 35.f, 0.01f));
  EXPECT_TRUE(activator->mainBody->GetNode().HasTag("Player"));
  EXPECT_TRUE(body->IsKinematic());
  EXPECT_FALSE(bike->bikeReferences.Rotator->IsActive());

  activator->ActivateRagdoll(kZero, 1.f);
  EXPECT_EQ(activator->bikeRagdollInstance, wreck) << "a second request only pushes the rider";

  bike->ResetBike();
  RunFrames(2);
  EXPECT_FALSE(wreck || ragdoll || bike->InCrash() || body->IsKinematic());
  EXPECT_TRUE(bike->bikeAudio.engineSound->IsPlaying());
}

TEST_F(CrashTest, NoHealthThrowsTheRiderOverTheBarsUnlessCrashesAreOff) {
  bike::VehicleStatsComponent& stats = bike->GetNode().Get<bike::ICharacterController>()->VehicleStats();
  activator->skipRagdoll = true;
  stats.SetHp(0.f);
  EXPECT_FALSE(bike->InCrash());
  activator->skipRagdoll = false;
  // Another value at or below zero asks for the crash again, now that crashes are on. The rider
  // leaves at 5 m/s, 3.54 up and 3.54 forward.
  stats.SetHp(-1.f);
  ASSERT_TRUE(bike->InCrash());
  EXPECT_TRUE(Near(activator->mainBody->Velocity(), Normalized(kUp + kForward) * 5.f, 0.01f));
}

TEST_F(CrashTest, ARivalsCrashLeavesTheCameraAlone) {
  bike::CameraController& camera = *bike->bikeReferences.cameraController;
  camera.GetNode().SetActive(true);
  bike::CameraController::SetCamera(Mode::Wheel);
  SpawnBike(kRight * 5.f).ActiveRagdoll();
  // The rival's crash must not touch the mode. The player's own crash switches to TPS1, and the
  // reset brings back the mode that was set before.
  EXPECT_EQ(camera.Mode(), Mode::Wheel);
  bike->ActiveRagdoll();
  EXPECT_EQ(camera.Mode(), Mode::TPS1);
  bike->ResetBike();
  EXPECT_EQ(camera.Mode(), Mode::Wheel);
}

TEST_F(CrashTest, ACrashBeforeTheStartDoesNotSilenceLaterOnes) {
  bike::BikeController& early = SpawnBike(kRight * 5.f);
  // No frame has run since this bike was spawned. The other bike crashes only after frames have
  // run, so its volume is the yardstick.
  early.ActiveRagdoll();
  RunFrames(2);
  early.ResetBike();
  early.ActiveRagdoll();
  bike->ActiveRagdoll();
  EXPECT_GT(early.bikeAudio.crashSoundSoundInited, 0.f);
  EXPECT_EQ(early.bikeAudio.crashSound->volume, bike->bikeAudio.crashSound->volume);
}

TEST_F(CrashTest, TheSwitcherWrapsRoundAndItsBikeCanBeReset) {
  // With no bikes in its list, switching must simply do nothing.
  Spawn<bike::BikeSwitcher>().SwitchToNextBike();

  const std::vector<Ref<bike::BikeController>> bikes{bike, SpawnBike(kRight * 5.f), SpawnBike(kRight * 10.f)};
  auto& switcher = Spawn<bike::BikeSwitcher>([&bikes](auto& made) { made.bikes = bikes; });
  // Stepping back from the first bike wraps to index 2, the last of three.
  switcher.SwitchToPreviousBike();
  EXPECT_EQ(switcher.GetCurrentBike(), bikes[2]);
  EXPECT_FALSE(bikes[0]->GetNode().IsActive() || bikes[1]->GetNode().IsActive());
  EXPECT_TRUE(bikes[2]->bikeReferences.cameraController->IsActiveAndEnabled());

  bikes[2]->ActiveRagdoll();
  Spawn<bike::ResetBike>([&switcher](auto& made) { made.bikeSwitcher = switcher; }).ResetCurrentBike();
  EXPECT_FALSE(bikes[2]->InCrash());
  // This bike was spawned 10 m to the right, so the reset has moved it and not merely put its
  // rider back.
  EXPECT_TRUE(Near(bikes[2]->GetNode().Position(), kZero));
}

}  // namespace
}  // namespace ks::test
