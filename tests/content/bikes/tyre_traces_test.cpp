#include "content/bikes/tyre_traces.h"

#include "bike/controller/skidmark_controller.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "support/window_test.h"

namespace ks::test {
namespace {

constexpr Vec2i kScreenSize{128, 128};
constexpr float kTrackWidth = 0.2f;  // Metres: a rear tyre's.
constexpr float kRoadGrey = 0.5f;

/// A camera a metre over a plain grey road, looking straight down, with the skid marks of the game's own
/// template on it. The track runs along z through the middle of the picture.
class TyreTracesTest : public WindowTest {
 protected:
  TyreTracesTest() : WindowTest(kScreenSize) {}
  void SetUp() override {
    WindowTest::SetUp();
    if (HasFatalFailure()) return;
    camera = Spawn<Camera>([](Camera& eye) { eye.background = kBlack; });
    camera->GetNode().SetPositionAndRotation(kUp, Euler(90.f, 0.f, 0.f));
    const MeshData road{.vertices = {{{-5, 0, -5}}, {{-5, 0, 5}}, {{5, 0, 5}}, {{5, 0, -5}}},
                        .indices = {0, 1, 2, 0, 2, 3}};
    Node::Create("Road").Add<MeshRenderer>(
        Mesh::Create(road),
        Material::Create(
            {.shading = Shading::Unlit, .color = {kRoadGrey, kRoadGrey, kRoadGrey, 1.f}, .hazy = false}));
    marks = Instantiate("Skidmarks", content::BuildSkidmarks).Get<bike::SkidmarkController>();
    marks->SkidmarkWidth = kTrackWidth;
    RunFrames();
  }

  /// One wheel's strip from z = -2 m to 2 m, as a straight stop lays it.
  void LayStrip(float opacity) {
    int last = bike::SkidmarkController::kNoMark;
    for (float z = -2.f; z <= 2.f; z += 0.4f) last = marks->AddSkidMark({0.f, 0.f, z}, kUp, opacity, last);
  }

  /// Brightness of the middle row, `across` metres to the right of the track's centre line.
  float Brightness(const Bitmap& picture, float across) const {
    const float metresAcross = 2.f * std::tan(camera->fieldOfView * 0.5f * kDegToRad);
    const int column =
        kScreenSize.x / 2 + RoundToInt(across / metresAcross * static_cast<float>(kScreenSize.x));
    const Rgba8 pixel = picture.At(column, kScreenSize.y / 2);
    return static_cast<float>(pixel.g) / 255.f;
  }

  Bitmap Draw() {
    RunFrames();
    window->Draw();
    return window->Capture();
  }

  Ref<Camera> camera;
  Ref<bike::SkidmarkController> marks;
};

// Braking gives both wheels half opacity or more, and they run in one track. In flat black the pair makes a
// hard band; rubber on asphalt lets the road show through, and thins out at its edges.
TEST_F(TyreTracesTest, AStopLeavesASoftTraceThatTheRoadShowsThrough) {
  LayStrip(0.5f);
  LayStrip(0.5f);
  const Bitmap picture = Draw();
  const float road = Brightness(picture, 0.5f);
  const float centre = Brightness(picture, 0.f);
  const float nearEdge = Brightness(picture, kTrackWidth * 0.42f);
  ASSERT_NEAR(road, kRoadGrey, 0.02f);
  EXPECT_LT(centre, road * 0.85f) << "the trace shows";
  EXPECT_GT(centre, road * 0.5f) << "the road shows through the trace";
  EXPECT_GT(nearEdge, centre + 0.1f * road) << "the trace fades towards its edges";
  EXPECT_LT(nearEdge, road) << "and it fades out there, without a hard edge";
}

}  // namespace
}  // namespace ks::test
