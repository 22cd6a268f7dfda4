/*
 * Drives a camera rig on a posed bike and reads the outcome from the camera, the blend of its
 * brain and the saved preference. Modes are changed through the static SetCamera or the input
 * signal, which act on the current rig. The view tests write speed, ground contact or drag by hand
 * and then let time run until the view settles.
 */
#include "bike/camera/camera_input.h"
#include "bike/camera/camera_orbit_input.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "posed_bike.h"

namespace ks::bike {
namespace {

using enum CameraController::CameraMode;

class CamerasTest : public test::EngineTest {
 protected:
  CamerasTest() {
    rig.GetNode().SetActive(true);
    RunFrames();
  }
  static int Saved() { return Preferences::GetInt("cameraMode", -1); }

  Camera& view = Spawn<Camera>();
  CameraBrain& brain = view.GetNode().Add<CameraBrain>();
  test::PosedBike bike;
  // Bound to a part of bike, which therefore has to be declared above it.
  CameraController& rig = *bike.cameras;
};

TEST_F(CamerasTest, SwitchingGoesRoundSavesAndAnnounces) {
  std::vector<CameraController::CameraMode> heard;
  rig.OnCameraChanged.Add([&](auto mode) { heard.push_back(mode); });
  for (int i = 0; i < 5; ++i) (*CameraInput::OnChangeCamera)();
  // Five presses make a full round that ends on TPS1, whose saved value is 1.
  EXPECT_EQ(heard, (std::vector{TPS2, FPS, Wheel, Cinematic, TPS1}));
  EXPECT_EQ(Saved(), 1);
}

TEST_F(CamerasTest, ACrashKeepsTheSavedModeAndTheBlendComesBack) {
  CameraController::SetCamera(FPS);
  EXPECT_EQ(brain.defaultBlend.style, BlendStyle::Cut);
  // A crash is shown through TPS1 but not saved: the 3 of FPS stays, and None goes back to it.
  CameraController::SetCamera(Crash);
  EXPECT_EQ(rig.Mode(), TPS1);
  EXPECT_EQ(Saved(), 3);
  CameraController::SetCamera(None);
  EXPECT_EQ(rig.Mode(), FPS);
  CameraController::SetCamera(TPS2);
  EXPECT_EQ(brain.defaultBlend.style, BlendStyle::EaseInOut);
}

TEST_F(CamerasTest, AnOldBikeLeavesTheNewOnesCameraAlone) {
  CameraController::SetCamera(FPS);
  const test::PosedBike next;
  next.cameras->GetNode().SetActive(true);
  const Ref<CameraController> old = rig;
  // The old rig goes after the new one was switched on, so its end must neither clear the current
  // rig nor leave the cut of FPS behind.
  bike.controller->GetNode().Destroy();
  RunFrames(3);
  EXPECT_FALSE(old);
  CameraController::SetCamera(Wheel);
  EXPECT_EQ(next.cameras->Mode(), Wheel);
  EXPECT_EQ(brain.defaultBlend.style, BlendStyle::EaseInOut);
}

TEST_F(CamerasTest, TheViewWidensWithSpeedNitroAndAirTime) {
  // Twice the top speed must not widen the view beyond maxFOV plus the nitro bonus.
  bike.SetSpeed(bike.controller->bikeSettings.maxSpeed * 2.f);
  bike.controller->InBoost = true;
  RunSeconds(3.f);
  const float flatOut = rig.maxFOV + rig.nitroBonusPOV;
  EXPECT_NEAR(view.fieldOfView, flatOut, 0.01f);
  bike.SetGrounded(false);
  // After 0.45 s off the ground the view is still the same; after 1.45 s it is more than 3 degrees
  // wider.
  RunSeconds(0.45f);
  EXPECT_NEAR(view.fieldOfView, flatOut, 0.01f);
  RunSeconds(1.f);
  EXPECT_GT(view.fieldOfView, flatOut + 3.f);
}

TEST_F(CamerasTest, ADragSwingsTheChaseViewWhichThenComesBack) {
  auto& area = Spawn<CameraOrbitInput>();
  area.isPress = true;
  area.delta = {450.f, 0.f};
  RunFrames(3);
  EXPECT_LT(view.GetNode().Position().x, -3.f);
  area.isPress = false;
  RunSeconds(6.f);
  EXPECT_NEAR(view.GetNode().Position().x, 0.f, 0.01f);
  EXPECT_EQ(*CameraInput::Orbit, Vec2());
}

TEST_F(CamerasTest, ADiveRaisesTheCamera) {
  bike.SetSpeed(20.f);
  bike.SetGrounded(false);
  // Pitched by 10 degrees, the 20 m/s point forward and down. SetSpeed does not touch the body's
  // velocity, so it is set here.
  bike.controller->bikeReferences.BikeRb->SetVelocity(Euler(10.f, 0.f, 0.f) * kForward * 20.f);
  RunSeconds(6.f);
  EXPECT_NEAR(rig.cameraDatas[0].freeLookCamera->yAxis.value, 0.55f, 0.002f);
}

}  // namespace
}  // namespace ks::bike
