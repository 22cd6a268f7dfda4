/*
 * Poses a small leg with an animator and then bends it with constraints, checking where the joints
 * end up. The animator and the constraint share the same three nodes: the clip sets the pose and
 * the rig's layer corrects it by its weight. Tests change the target, hint, weight or clip and run
 * frames before reading positions, because nothing is solved until a frame runs. The look-at test
 * uses a node of its own.
 */
#include "engine/animation/constraints.h"
#include "engine/animation/humanoid.h"
#include "support/engine_test.h"

namespace ks {
namespace {

using enum HumanBone;
using test::Near;

/// One leg of two half-metre segments, hanging from the origin.
class RigTest : public test::EngineTest {
 protected:
  RigTest() {
    Instantiate("Figure", [this](Node& root) {
      Node& thigh = root.AddChild("Thigh");
      Node& shin = thigh.AddChild("Shin", {kDown * 0.5f});
      leg = root.Add<TwoBoneConstraint>();
      animator = root.Add<HumanoidAnimator>();
      animator->bones[LeftUpperLeg] = leg->root = thigh;
      animator->bones[LeftLowerLeg] = leg->middle = shin;
      animator->bones[LeftFoot] = leg->tip = shin.AddChild("Foot", {kDown * 0.5f});
      leg->target = root.AddChild("Target", {kDown * 0.6f});
      leg->hint = root.AddChild("Hint", {kForward});
      rig = root.Add<RigBuilder>();
      rig->layers = {{.constraints = {leg}}};
    });
    // Turning by -90 degrees about the right axis swings the hanging leg straight forward, so
    // "kick" ends with the foot one metre ahead.
    HumanPose raised;
    raised.rotations[LeftUpperLeg] = AngleAxis(-90.f, kRight);
    animator->clips = {std::make_shared<HumanClip>(HumanClip{"rest", {HumanPose()}}),
                       std::make_shared<HumanClip>(HumanClip{"kick", {HumanPose(), raised}, 0.5f})};
    animator->Play("rest");
  }

  Ref<TwoBoneConstraint> leg;
  Ref<HumanoidAnimator> animator;
  Ref<RigBuilder> rig;
};

TEST_F(RigTest, ALimbReachesItsTargetAndBendsTowardTheHint) {
  // Turned about two axes, so that a foot which kept the shin's rotation would be noticed.
  leg->target->SetRotation(Euler(20.f, 30.f, 0.f));
  for (const bool knee : {true, false}) {
    for (const Vec3& hint : {kForward, kLeft, kBack}) {
      leg->bendsForward = knee;
      leg->hint->SetPosition(hint);
      RunFrames();
      EXPECT_TRUE(Near(leg->tip->Position(), kDown * 0.6f));
      // The foot is 0.6 from the hip, so the joint sits halfway at 0.3 and sticks out by the root
      // of 0.5² - 0.3², which is 0.4.
      EXPECT_TRUE(Near(leg->middle->Position(), kDown * 0.3f + hint * 0.4f));
      EXPECT_TRUE(Near(leg->tip->Forward(), leg->target->Forward()));
      // A knee turns the front of the thigh toward the hint; a joint that bends the other way
      // turns it away.
      EXPECT_GT(Dot(leg->root->Forward(), hint) * (knee ? 1.f : -1.f), 0.f) << "the limb is twisted";
    }
  }
}

TEST_F(RigTest, ALimbStretchesOnlyAsFarAsItMayAndSurvivesAHintInLine) {
  leg->maxStretch = 1.2f;
  // The hint lies on the line from hip to target and so gives no side to bend toward.
  leg->hint->SetPosition(kForward * 3.f);
  // The leg is 1 long and may grow to 1.2. A target at 1.1 is reached by stretching, while one at
  // 2 stops at 1.188, which is 99% of the limit.
  for (const auto& [wanted, reached] : {std::pair(1.1f, 1.1f), {2.f, 1.188f}, {0.5f, 0.5f}}) {
    leg->target->SetPosition(kForward * wanted);
    RunFrames();
    EXPECT_TRUE(Near(leg->tip->Position(), kForward * reached));
  }
  // The last target was close, so the segment must have its own length back after stretching.
  EXPECT_TRUE(Near(leg->middle->LocalPosition(), kDown * 0.5f));
}

TEST_F(RigTest, APartWeightDoesNotCreepAndNoWeightGivesTheClipBack) {
  rig->layers[0].weight = 0.5f;
  RunFrames();
  const Vec3 halfway = leg->middle->Position();
  // If each frame started from the last result instead of the clip's pose, the joint would creep
  // on toward the full bend.
  RunFrames(20);
  EXPECT_TRUE(Near(leg->middle->Position(), halfway));
  EXPECT_GT(halfway.z, 0.1f);

  rig->layers[0].weight = 0.f;
  RunFrames();
  EXPECT_TRUE(Near(leg->tip->Position(), kDown));

  animator->Play("kick");
  RunSeconds(0.5f);
  EXPECT_TRUE(Near(leg->tip->Position(), kForward));
  animator->Play("dance");
  RunSeconds(0.5f);
  EXPECT_TRUE(Near(leg->tip->Position(), kDown));
  EXPECT_TRUE(Logged("no animation \"dance\""));
}

TEST_F(RigTest, LookAtWeighsTheSourcesThatStillExist) {
  auto& look = Spawn<LookAtConstraint>();
  Node& right = Node::Create("Right", {kRight});
  look.sources = {{Node::Create("Ahead", {kForward}), 3.f}, {right, 1.f}};
  RunFrames();
  // Weights of 3 ahead and 1 to the right add up to the direction (1, 0, 3).
  EXPECT_TRUE(Near(look.GetNode().Forward(), Normalized(Vec3(1.f, 0.f, 3.f))));
  right.DestroyNow();
  RunFrames();
  EXPECT_TRUE(Near(look.GetNode().Forward(), kForward));
}

}  // namespace
}  // namespace ks
