/*
 * Lays skid marks by hand and checks the mesh they build up. Each call to Mark takes the index
 * that the last one returned, which is how a strip is continued; kNoMark begins a new one. The
 * layer holds just four marks, so a few calls are enough to wrap it.
 */
#include "bike/controller/skidmark_controller.h"

#include "engine/render/camera.h"
#include "engine/render/draw_queue.h"
#include "support/engine_test.h"

namespace ks::bike {
namespace {

using test::Near;
constexpr int kNoMark = SkidmarkController::kNoMark;

class SkidmarkTest : public test::EngineTest {
 protected:
  // The layer and the camera are members and exist before this body runs, so the frame reaches
  // both before the first mark.
  SkidmarkTest() { RunFrames(); }

  int Mark(float z, int last, float opacity = 1.f) {
    return marks.AddSkidMark({0.f, 0.f, z}, kUp, opacity, last);
  }
  const MeshPtr& Drawn() const { return marks.GetNode().Get<MeshRenderer>()->mesh; }
  // A section owns four vertices: corner 0 lies at the previous mark and corner 3 at the new one.
  const Vertex& Corner(int section, int corner) const {
    return Drawn()->Data().vertices[section * 4 + corner];
  }

  /// What a camera high over the marks is given to draw.
  uint32_t DrawnTriangles() {
    DrawQueue queue;
    queue.Begin(eye.MakeView());
    const MeshRenderer& renderer = *marks.GetNode().Get<MeshRenderer>();
    queue.Offer(renderer, renderer.WorldBounds());
    queue.Finish();
    uint32_t triangles = 0;
    for (const MeshBatch& batch : queue.Blended())
      triangles += batch.indices.count * batch.instances.count / 3;
    return triangles;
  }

  SkidmarkController& marks = Spawn<SkidmarkController>([](auto& layer) {
    layer.MaxSkidMarks = 4;
    layer.SkidmarkMaterial = Material::Create({.blend = Blend::Transparent});
  });
  Camera& eye = Node::Create("Eye", {{0.f, 30.f, 0.f}, Euler(90.f, 0.f, 0.f)}).Add<Camera>();
};

TEST_F(SkidmarkTest, JoinsMarksIntoAStripJustAboveTheRoad) {
  EXPECT_EQ(Mark(0.f, kNoMark, 0.5f), 0);
  EXPECT_EQ(Mark(0.2f, 0), 0) << "too close to add anything";
  EXPECT_FALSE(Drawn());
  EXPECT_EQ(Mark(0.5f, 0, 1.7f), 1);
  EXPECT_TRUE(Near(Corner(1, 0).position, {-0.25f, 0.02f, 0.f}));
  EXPECT_TRUE(Near(Corner(1, 3).position, {0.25f, 0.02f, 0.5f}));
  // Half opacity is 0.5 * 255 = 127.5, cut to 127; the 1.7 of the second mark is held to 255.
  EXPECT_EQ(Corner(1, 0).color.a, 127);
  EXPECT_EQ(Corner(1, 3).color.a, 255);
  EXPECT_TRUE(Drawn()->LocalBounds().Contains(Corner(1, 3).position));
}

TEST_F(SkidmarkTest, AGapOrGripBreaksTheStrip) {
  EXPECT_EQ(Mark(0.f, kNoMark), 0);
  // The mark 0.8 away gets an index but no quad, so nothing is drawn.
  EXPECT_EQ(Mark(0.8f, 0), 1);
  EXPECT_EQ(Mark(1.2f, 1, 0.f), kNoMark);
  EXPECT_EQ(Mark(1.2f, 1, -0.1f), kNoMark);
  EXPECT_FALSE(Drawn());
}

TEST_F(SkidmarkTest, NewMarksOverwriteTheOldest) {
  int last = kNoMark;
  // Six marks in four places take the indices 0, 1, 2, 3, 0, 1.
  for (int i = 0; i <= 5; ++i) last = Mark(0.5f * i, last);
  EXPECT_EQ(last, 1);
  EXPECT_FLOAT_EQ(Corner(1, 3).position.z, 2.5f);
}

TEST_F(SkidmarkTest, DrawsOnlyTheQuadsWrittenSoFar) {
  int last = Mark(0.f, kNoMark);
  EXPECT_EQ(DrawnTriangles(), 0u);
  // Two triangles for each mark laid, the first included, up to 4 * 2 = 8.
  for (const auto& [z, triangles] :
       {std::pair(0.5f, 4u), std::pair(1.f, 6u), std::pair(1.5f, 8u), std::pair(2.f, 8u)}) {
    last = Mark(z, last);
    EXPECT_EQ(DrawnTriangles(), triangles) << "after the mark at " << z;
  }
}

}  // namespace
}  // namespace ks::bike
