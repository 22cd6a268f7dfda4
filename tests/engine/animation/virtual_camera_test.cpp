/*
 * Moves a subject about and checks where the brain puts the one real camera. Virtual cameras work
 * out a pose for the subject they follow; the brain shows the newest of them and blends or cuts
 * when that changes. Most checks use the offset from the subject, so the subject's own travel
 * drops out. The later tests add walls, a notch, player input and a parent that chooses among
 * child cameras.
 */
#include "engine/animation/camera_brain.h"
#include "engine/animation/free_look_camera.h"
#include "engine/animation/state_driven_camera.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "support/engine_test.h"

namespace ks {
namespace {

using test::Near;

class VirtualCameraTest : public test::EngineTest {
 protected:
  VirtualCameraTest() {
    view.Add<Camera>();
    // One second, so the times driven below read directly as fractions of a blend.
    view.Add<CameraBrain>().defaultBlend.time = 1.f;
  }

  template <class T>
  T& AddCamera(Ref<Node> parent = {}) {
    // A parent is given when the camera is to be one of a state-driven rig's children; otherwise
    // it stands alone in the scene.
    T& camera = (parent ? parent->AddChild("Shot") : Node::Create("Shot")).Add<T>();
    camera.follow = camera.lookAt = subject;
    return camera;
  }
  VirtualCamera& AddFixed(Vec3 offset, Ref<Node> parent = {}) {
    auto& camera = AddCamera<VirtualCamera>(parent);
    camera.body.followOffset = offset;
    return camera;
  }
  void Drive(float speed, float seconds) {
    // Rounded, because a quotient just under a whole number would otherwise lose a step. The
    // subject moves before the frame runs, so the cameras see its new position.
    for (int i = RoundToInt(seconds / frameTime); i > 0; --i) {
      subject.SetPosition(subject.Position() + kForward * speed * frameTime);
      RunFrames();
    }
  }
  Vec3 Offset() const { return view.Position() - subject.Position(); }

  Node& view = Node::Create("View");
  Node& subject = Node::Create("Subject");
};

TEST_F(VirtualCameraTest, TheBrainSwingsAroundAFastSubjectToTheNewestCamera) {
  AddFixed(kBack * 4.f);
  // At 60 units a second, a view that lagged by a single frame of 1/60 s would be a whole unit
  // off.
  Drive(60.f, 0.1f);
  EXPECT_TRUE(Near(Offset(), kBack * 4.f));
  const CameraBrain& brain = *view.Get<CameraBrain>();
  EXPECT_TRUE(brain.IsSettled());

  VirtualCamera& side = AddFixed(kRight * 4.f);
  side.lens.fieldOfView = 40.f;
  EXPECT_FALSE(brain.IsSettled()) << "a blend is about to begin";
  Drive(60.f, 0.5f);
  EXPECT_FALSE(brain.IsSettled()) << "halfway";
  // The blend travels around the subject: halfway it is still 4 away, at about (2.83, 0, -2.83). A
  // straight line between the two views would pass at 2.83 from it.
  EXPECT_TRUE(Near(Offset(), Normalized(kBack + kRight) * 4.f, 0.01f));
  EXPECT_TRUE(Near(view.Forward(), -Normalized(Offset())));
  // Halfway between the default 60 and the 40 set above.
  EXPECT_NEAR(view.Get<Camera>()->fieldOfView, 50.f, 0.01f);
  Drive(60.f, 0.6f);
  EXPECT_TRUE(brain.IsSettled()) << "the blend is over";

  side.GetNode().DestroyNow();
  RunFrames();
  EXPECT_TRUE(Near(Offset(), kBack * 4.f)) << "a lost camera is cut away from";
}

// Carried across, the old view would fly through everything between.
TEST_F(VirtualCameraTest, ABlendToASubjectFarAwayOrJustTeleportedCuts) {
  AddFixed(kBack * 4.f);
  RunFrames();
  Node& other = Node::Create("Other", {{500.f, 0.f, 0.f}});
  VirtualCamera& there = AddFixed(kRight * 4.f);
  there.follow = there.lookAt = other;
  RunFrames();
  EXPECT_TRUE(Near(view.Position(), other.Position() + kRight * 4.f));

  // The subject jumps just before a new camera appears, so there is no nearby view to blend from.
  subject.SetPosition({-500.f, 0.f, 0.f});
  AddFixed(kLeft * 4.f);
  RunFrames();
  EXPECT_TRUE(Near(Offset(), kLeft * 4.f));

  AddFixed(kBack * 4.f);
  RunFrames();
  // The blend runs from x = -4 to 0, and its first frame has to stay close to the start.
  EXPECT_LT(Offset().x, -3.5f) << "a blend nearby still eases";
}

TEST_F(VirtualCameraTest, DampingTrailsAlikeAtAnyFrameRateAndDropsAtATeleport) {
  VirtualCamera& camera = AddFixed(kBack * 4.f);
  camera.damping = Vec3(0.1f);
  // Far above the lag expected here, so this limit does not shape the result.
  camera.maxLag = 100.f;
  for (const float rate : {30.f, 120.f}) {
    frameTime = 1.f / rate;
    Drive(10.f, 2.f);
    // A subject at 10 units a second with a damping of 0.1 s leaves the camera 1 unit behind its
    // place, hence 5 instead of 4, at 30 and at 120 frames a second.
    EXPECT_TRUE(Near(Offset(), kBack * 5.f, 0.01f));
  }
  subject.SetPosition({300.f, 0.f, 0.f});
  RunFrames();
  // Merely limiting the lag would leave the camera trailing by up to 100; it is dropped
  // altogether.
  EXPECT_TRUE(Near(Offset(), kBack * 4.f));
}

TEST_F(VirtualCameraTest, ACameraJumpsInFrontOfAWallAndEasesBackOut) {
  AddFixed(kBack * 4.f).obstacles = kAllLayers;
  RunFrames();
  Node& wall =
      Instantiate("Wall", [](Node& root) { root.Add<BoxCollider>(Vec3(9.f, 9.f, 1.f), kBack * 3.f); });
  RunFrames();
  // The wall is 1 thick around z = -3, so its near face is at -2.5 and the camera has to stop a
  // little in front of it.
  EXPECT_GT(Offset().z, -2.3f);
  wall.DestroyNow();
  RunFrames();
  // With the wall gone the way is free, yet the camera must not snap back in the first frame.
  EXPECT_GT(Offset().z, -2.5f);
  RunSeconds(3.f);
  EXPECT_TRUE(Near(Offset(), kBack * 4.f, 0.01f));
}

// Beside a panel, say. The spot is measured from the middle of what a notch leaves of the screen, and the
// horizon stays level however steeply the camera looks down.
TEST_F(VirtualCameraTest, TheSubjectStandsOnItsScreenSpotUnderALevelHorizon) {
  struct Case {
    Vec2 spot;
    float notch;
    Vec3 offset;
  };
  // Each case adds a new camera, and a blend would still be under way when the picture is
  // measured.
  view.Get<CameraBrain>()->defaultBlend.style = BlendStyle::Cut;
  Screen::SetSize({1440, 1080});
  for (const Case& c : {Case{{-0.15f, 0.f}, 0.f, {1.f, 3.f, 5.f}}, Case{{0.2f, 0.1f}, 0.f, kBack * 4.f},
                        Case{{-0.15f, -0.2f}, 80.f, {-2.f, 6.f, -3.f}}}) {
    Screen::SetInsets({.left = c.notch});
    VirtualCamera& camera = AddFixed(c.offset);
    camera.screenSpot = c.spot;
    RunFrames();
    const Vec3 seen = view.Get<Camera>()->WorldToScreenPoint(subject.Position());
    // Both parts of the spot are in screen heights. In the last case the notch moves the middle
    // from 720 to 760, and -0.15 of 1080 takes off 162, which gives 598.
    EXPECT_NEAR(seen.x, 720.f + c.notch / 2.f + c.spot.x * 1080.f, 0.5f) << c.offset.x;
    EXPECT_NEAR(seen.y, 540.f + c.spot.y * 1080.f, 0.5f) << c.offset.x;
    EXPECT_NEAR(view.Right().y, 0.f, 1e-5f) << c.offset.x;
    camera.GetNode().DestroyNow();
  }
}

// Pulled in along its arm, the camera would end up in the subject's back.
TEST_F(VirtualCameraTest, AWallBehindTheSubjectSwingsTheCameraUpToLookDownOverIt) {
  struct Case {
    float wallHeight;
    float leastHeight, mostHeight;  // Of the camera over the subject.
  };
  // The camera can look over the lower wall from not far above its top at 2.5. The wall of 30 is
  // too tall for that, so the camera goes almost overhead, near its full distance of 4.
  for (const Case& wall : {Case{2.5f, 2.6f, 3.6f}, Case{30.f, 3.8f, 4.f}}) {
    SCOPED_TRACE(wall.wallHeight);
    Node& shot = AddFixed(kBack * 4.f).GetNode();
    shot.Get<VirtualCamera>()->obstacles = kAllLayers;
    RunFrames();
    Node& block = Instantiate("Wall", [&](Node& root) {
      // The box is centred on the subject's height, so half of it lies below and its top is at
      // wallHeight.
      root.Add<BoxCollider>(Vec3(9.f, wall.wallHeight * 2.f, 1.f), kBack * 2.f);
    });
    RunSeconds(0.5f);
    EXPECT_GT(Offset().y, wall.leastHeight);
    EXPECT_LT(Offset().y, wall.mostHeight);
    EXPECT_GT(Length(Offset()), 3.9f) << "it keeps its distance";
    EXPECT_LT(Offset().z, 0.f) << "it stays behind";
    EXPECT_GT(Dot(view.Forward(), -Normalized(Offset())), 0.99f) << "it looks down at the subject";
    // Looking nearly straight down, the picture could easily flip; its top has to keep pointing
    // the way the subject faces.
    EXPECT_GT(view.Up().z, 0.5f) << "the top of the picture is ahead of the subject";

    block.DestroyNow();
    RunSeconds(3.f);
    EXPECT_TRUE(Near(Offset(), kBack * 4.f, 0.01f));
    shot.DestroyNow();
  }
}

// Over a roof it would lose the subject's foot from sight; along the wall it keeps both.
TEST_F(VirtualCameraTest, UnderARoofAndAgainstAWallTheCameraSwingsRoundToTheSide) {
  VirtualCamera& camera = AddFixed(kBack * 4.f);
  camera.obstacles = kAllLayers;
  camera.sightDepth = 0.5f;
  RunFrames();
  // The wall's face is 1.5 behind the subject and the roof's underside 1.25 above, which closes
  // the ways back and up. Left and right are equally good, so the check takes the absolute value.
  Instantiate("Wall", [](Node& root) { root.Add<BoxCollider>(Vec3(20.f, 30.f, 1.f), kBack * 2.f); });
  Instantiate("Roof",
              [](Node& root) { root.Add<BoxCollider>(Vec3(20.f, 0.5f, 3.f), Vec3(0.f, 1.5f, -0.5f)); });
  RunSeconds(0.5f);
  EXPECT_GT(std::abs(Offset().x), 3.5f);
  EXPECT_LT(Offset().y, 1.f);
  EXPECT_GT(Dot(view.Forward(), -Normalized(Offset())), 0.99f) << "it looks at the subject";
}

TEST_F(VirtualCameraTest, FreeLookTurnsByInputRecentresAndCanBePutBack) {
  auto& camera = AddCamera<FreeLookCamera>();
  subject.SetWorldEuler({0.f, 90.f, 0.f});
  RunFrames();
  // The subject faces +x, so 4 behind and 1 up is (-4, 1, 0).
  EXPECT_TRUE(Near(Offset(), {-4.f, 1.f, 0.f}));

  // Input is a speed: 90 held for one second turns the axis by 90. The two seconds without input
  // let the motion die down.
  camera.xAxis.input = 90.f;
  camera.yAxis.input = 0.2f;
  RunSeconds(1.f);
  camera.xAxis.input = camera.yAxis.input = 0.f;
  RunSeconds(2.f);
  EXPECT_NEAR(camera.xAxis.value, 90.f, 0.1f);
  const Pose turned = view.WorldPose();

  camera.xAxis.recenters = camera.yAxis.recenters = true;
  RunSeconds(4.f);
  EXPECT_TRUE(Near(Offset(), {-4.f, 1.f, 0.f}, 0.01f));
  // Recentring has undone the turn, so the recorded view can come back only through this call.
  camera.ForceCameraPosition(turned.position, turned.rotation);
  RunFrames();
  EXPECT_TRUE(Near(view.Position(), turned.position, 0.01f));
}

TEST_F(VirtualCameraTest, ATowedFreeLookIgnoresHowItsTargetTumbles) {
  auto& camera = AddCamera<FreeLookCamera>();
  RunFrames();
  camera.binding = FreeLookCamera::Binding::FollowWithWorldUp;
  subject.SetWorldEuler({70.f, 160.f, 40.f});
  // The subject travels along world forward whatever way it faces, and the camera has to end up
  // behind the travel, not behind the tilted body.
  Drive(10.f, 1.f);
  EXPECT_TRUE(Near(Offset(), {0.f, 1.f, -4.f}));
}

TEST_F(VirtualCameraTest, AStateDrivenCameraBlendsBetweenItsChildren) {
  auto& rig = Spawn<StateDrivenCamera>();
  rig.views = {{"Rear", AddFixed(kBack * 4.f, rig.GetNode())},
               {"Side", AddFixed(kLeft * 2.f, rig.GetNode())}};
  RunFrames();
  EXPECT_TRUE(Near(Offset(), kBack * 4.f));
  rig.Play("Side");
  RunSeconds(rig.blend.time / 2.f);
  // The distance blends as well, from 4 to 2, so it is 3 at the halfway point.
  EXPECT_NEAR(Length(Offset()), 3.f, 0.01f);
  // An unknown state leaves the running blend alone, and it finishes at the side view.
  rig.Play("Nowhere");
  RunSeconds(1.f);
  EXPECT_TRUE(Near(Offset(), kLeft * 2.f));
}

}  // namespace
}  // namespace ks
