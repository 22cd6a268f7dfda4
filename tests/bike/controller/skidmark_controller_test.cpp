#include "bike/controller/skidmark_controller.h"

#include "support/engine_test.h"

namespace ks::bike {
namespace {

using test::Near;
constexpr int kNoMark = SkidmarkController::kNoMark;

class SkidmarkTest : public test::EngineTest {
 protected:
  SkidmarkTest() { RunFrames(); }

  int Mark(float z, int last, float opacity = 1.f) {
    return marks.AddSkidMark({0.f, 0.f, z}, kUp, opacity, last);
  }
  const MeshPtr& Drawn() const { return marks.GetNode().Get<MeshRenderer>()->mesh; }
  const Vertex& Corner(int section, int corner) const {
    return Drawn()->Data().vertices[section * 4 + corner];
  }

  SkidmarkController& marks = Spawn<SkidmarkController>([](auto& layer) { layer.MaxSkidMarks = 4; });
};

TEST_F(SkidmarkTest, JoinsMarksIntoAStripJustAboveTheRoad) {
  EXPECT_EQ(Mark(0.f, kNoMark, 0.5f), 0);
  EXPECT_EQ(Mark(0.2f, 0), 0) << "too close to add anything";
  EXPECT_FALSE(Drawn());
  EXPECT_EQ(Mark(0.5f, 0, 1.7f), 1);
  EXPECT_TRUE(Near(Corner(1, 0).position, {-0.25f, 0.02f, 0.f}));
  EXPECT_TRUE(Near(Corner(1, 3).position, {0.25f, 0.02f, 0.5f}));
  EXPECT_EQ(Corner(1, 0).color.a, 127);
  EXPECT_EQ(Corner(1, 3).color.a, 255);
  EXPECT_TRUE(Drawn()->LocalBounds().Contains(Corner(1, 3).position));
}

TEST_F(SkidmarkTest, AGapOrGripBreaksTheStrip) {
  EXPECT_EQ(Mark(0.f, kNoMark), 0);
  EXPECT_EQ(Mark(0.8f, 0), 1);
  EXPECT_EQ(Mark(1.2f, 1, 0.f), kNoMark);
  EXPECT_EQ(Mark(1.2f, 1, -0.1f), kNoMark);
  EXPECT_FALSE(Drawn());
}

TEST_F(SkidmarkTest, NewMarksOverwriteTheOldest) {
  int last = kNoMark;
  for (int i = 0; i <= 5; ++i) last = Mark(0.5f * i, last);
  EXPECT_EQ(last, 1);
  EXPECT_FLOAT_EQ(Corner(1, 3).position.z, 2.5f);
}

}  // namespace
}  // namespace ks::bike
