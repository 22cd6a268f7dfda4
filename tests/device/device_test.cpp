/*
 * Checks the components that adapt the game to a phone: quality tier, prop thinning, vibration,
 * weather, visibility, control settings and slow motion. Each test spawns what it needs, lets
 * simulated time pass and reads the outcome from nodes, events or static getters. Tier, vibration
 * switch and control settings are static and stored, so several tests relaunch to prove that a
 * value comes back from storage.
 */
#include "device/game_settings.h"
#include "device/invisible_checker.h"
#include "device/quality/quality_listener.h"
#include "device/slow_motion.h"
#include "device/vibration_manager.h"
#include "device/weather_fx.h"
#include "engine/animation/camera_brain.h"
#include "engine/input/rumble.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality_settings.h"
#include "engine/storage/preferences.h"
#include "platform/local/local_platform.h"
#include "support/engine_test.h"

namespace ks::device {
namespace {

using DeviceTest = test::EngineTest;
using platform::PhoneKind;

TEST_F(DeviceTest, TheTierFollowsTheMemory) {
  // The columns are system memory, then graphics memory, in megabytes. Plenty of one does not make
  // up for too little of the other: 2048 with 8192 is Low, and so is 8192 with 1024. The phone
  // counts too, as 12288 with 4096 gives High on Android and Ultra on an iPhone.
  const std::tuple<PhoneKind, int, int, Quality> cases[] = {
      {PhoneKind::Android, 6144, 3072, Quality::High},  {PhoneKind::Android, 6144, 2048, Quality::Normal},
      {PhoneKind::Android, 2048, 8192, Quality::Low},   {PhoneKind::Android, 8192, 1024, Quality::Low},
      {PhoneKind::Android, 12288, 4096, Quality::High}, {PhoneKind::IPhone, 12288, 4096, Quality::Ultra},
      {PhoneKind::IPhone, 4096, 1024, Quality::Normal},
  };
  for (const auto& [phone, system, graphics, tier] : cases) {
    platform::LocalPlatform::Install(
        {.phone = phone, .systemMemoryMb = system, .graphicsMemoryMb = graphics});
    QualityManager::AutoCheckQuality();
    EXPECT_EQ(QualityManager::Quality(), tier) << system << " " << graphics;
  }
}

TEST_F(DeviceTest, AChosenTierIsKeptAndListenersFollowIt) {
  // Stored before the manager is spawned, so this is the choice it finds when it starts.
  Preferences::SetInt("GraphicManager", 7);
  auto& manager = Spawn<QualityManager>();
  Node& detail = Node::Create("Detail");
  Spawn<QualityListener>([&](QualityListener& listener) { listener.activeObjects = {detail}; });
  manager.Next();
  manager.Prev();
  EXPECT_TRUE(detail.IsActive());
  // This last step lands on Normal, where the listener's object is switched off; the relaunch then
  // has to find the same tier, with level 1 set in the engine.
  manager.Prev();
  EXPECT_FALSE(detail.IsActive());

  Relaunch();
  Spawn<QualityManager>();
  EXPECT_EQ(QualityManager::Quality(), Quality::Normal);
  EXPECT_EQ(QualitySettings::Level(), 1);
}

TEST_F(DeviceTest, PropsAreThinnedOnce) {
  // Of ten props, Low leaves three, High leaves eight and an Unknown tier touches none.
  for (const auto& [tier, left] : {std::pair(Quality::Unknown, 10), {Quality::Low, 3}, {Quality::High, 8}}) {
    QualityManager::SetQuality(tier);
    auto& group = Spawn<DestroyOnLowDevice>();
    for (int i = 0; i < 10; ++i) group.GetNode().AddChild("Prop");
    // The group collects its children here, so the props have to be added first.
    group.TakeChildren();
    RunFrames();
    // A later change of tier must not thin what is left, so High still counts eight.
    QualityManager::SetQuality(Quality::Normal);
    EXPECT_EQ(group.GetNode().ChildCount(), left);
  }
}

TEST_F(DeviceTest, ImpactsAreSpacedAndObeyTheSwitch) {
  int pulses = 0;
  Rumble::onPlay->Add([&](float, float) { ++pulses; });
  auto& manager = Spawn<VibrationManager>();
  // The second request comes 0.05 s after the first and is dropped; the third has waited long
  // enough, which makes two pulses out of three.
  for (const float gap : {0.2f, 0.05f, 0.2f}) {
    RunSeconds(gap);
    VibrationManager::Vibrate(1);
  }
  EXPECT_EQ(pulses, 2);

  manager.OnToggleChanged(false);
  // The wait rules out the spacing as the reason for silence, leaving the switch.
  RunSeconds(0.2f);
  VibrationManager::Vibrate(3);
  EXPECT_EQ(pulses, 2);
  Relaunch();
  EXPECT_EQ(VibrationManager::IsOn(), 0);
}

TEST_F(DeviceTest, OneWeatherShowsAndKeepsUpWithTheCamera) {
  Node& camera = Spawn<Camera>([](Camera& made) { made.GetNode().Add<CameraBrain>(); }).GetNode();
  Node& shot = Spawn<VirtualCamera>().GetNode();
  auto& weather = Spawn<WeatherFX>([](WeatherFX& made) {
    // The empty third slot still counts when an index is wrapped.
    made.effects = {made.GetNode().AddChild("Rain"), made.GetNode().AddChild("Snow"), nullptr};
  });
  RunFrames();
  // Which effect shows at the start is left open; it just may not be both.
  EXPECT_FALSE(weather.effects[0]->IsActive() && weather.effects[1]->IsActive());
  // Four wraps around three slots to index 1, the snow.
  weather.Set(4);
  EXPECT_FALSE(weather.effects[0]->IsActive());
  EXPECT_TRUE(weather.effects[1]->IsActive());

  shot.SetPositionAndRotation({5, 2, 40}, AngleAxis(90.f, kUp));
  RunFrames();
  // Asserted first, because comparing the weather with a camera that never moved would prove
  // nothing.
  ASSERT_TRUE(test::Near(camera.Position(), {5, 2, 40}));
  EXPECT_TRUE(test::Near(weather.GetNode().Position(), camera.Position()));
  EXPECT_TRUE(test::Near(weather.GetNode().Forward(), kRight));
}

TEST_F(DeviceTest, TheCheckerKnowsWhenItsRendererIsSeen) {
  Spawn<Camera>();
  auto& checker = Spawn<InvisibleChecker>([](InvisibleChecker& made) {
    const MeshData triangle{.vertices = {{kZero}, {kUp}, {kRight}}, .indices = {0, 1, 2}};
    made.GetNode().Add<MeshRenderer>(Mesh::Create(triangle), Material::Create({}));
  });
  // In front of the camera, behind it and in front again, so that the flag has to recover as well
  // as drop.
  for (const float z : {10.f, -10.f, 10.f}) {
    checker.GetNode().SetPosition(kForward * z);
    RunFrames(2);
    EXPECT_EQ(checker.isUpdateWheelTransfroms, z > 0.f);
  }
}

TEST_F(DeviceTest, ControlSettingsSurviveARelaunchUnlessZero) {
  GameSettings::SetController(MobileController::Gyro);
  GameSettings::SetGyroSensitivity(4.f);
  GameSettings::SetButtonGravity(0.f);
  Relaunch();
  int announced = 0;
  // Added after the relaunch, so the earlier SetController is not counted. The stored layout is
  // announced twice while the component starts.
  GameSettings::OnControllerChanged->Add(
      [&](MobileController layout) { announced += layout == MobileController::Gyro; });
  Spawn<GameSettings>();
  RunFrames();
  EXPECT_EQ(announced, 2);
  EXPECT_EQ(GameSettings::GyroSensitivity(), 4.f);
  // A stored zero reads back as the default of 5, unlike the sensitivity of 4, which is kept.
  EXPECT_EQ(GameSettings::ButtonGravity(), 5.f);
}

TEST_F(DeviceTest, SlowMotionCarriesThePhysicsStepAndIsReplacedByItsStop) {
  std::string done;
  // Without a game manager the request comes to nothing: its callback has not run a second later,
  // nor by the end.
  SlowMotion::StartSlowmotion([&] { done += "ignored "; });
  RunSeconds(1.f);
  SlowMotion::gameManager = Spawn<Component>();
  SlowMotion::StartSlowmotion([&] { done += "slow "; });
  RunSeconds(0.3f);
  EXPECT_LT(Time::Scale(), 0.5f);
  // The physics step shrinks with the time scale, so at a scale of 0.4 it would be 0.008 s.
  EXPECT_FLOAT_EQ(Time::FixedDelta(), Time::Scale() * 0.02f);

  // Stopping before the slow motion has finished discards its callback, so "slow" never reaches
  // the string.
  SlowMotion::StopSlowmotion([&] { done += "stopped"; });
  RunSeconds(4.f);
  EXPECT_EQ(done, "stopped");
  EXPECT_EQ(Time::Scale(), 1.f);
}

}  // namespace
}  // namespace ks::device
