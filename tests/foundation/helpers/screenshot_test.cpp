/*
 * Renders small scenes in a real window, saves them through the screenshot tool and reads the PNG
 * files back. The fixture points the engine's two capture hooks at its window and HOME at the
 * test's data folder. Pixels are compared with wide margins, so the tests rely on which colour
 * dominates and not on exact shades.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen_capture.h"
#include "engine/storage/storage.h"
#include "foundation/helpers/camera_take_screen_shot.h"
#include "support/window_test.h"

namespace ks::foundation {
namespace {

constexpr Vec2i kScreenSize{64, 48};

class ScreenshotTest : public test::WindowTest {
 protected:
  ScreenshotTest() : WindowTest(kScreenSize) {}
  void SetUp() override {
    WindowTest::SetUp();
    // A fatal failure in the base SetUp() only returns from that function, so without this check
    // the code below would go on without a window.
    if (HasFatalFailure()) return;
    ScreenCapture::screen = [this] {
      // Draws first, so that the capture shows the scene as it is now.
      window->Draw();
      return window->Capture();
    };
    ScreenCapture::camera = [this](const Camera& camera) { return window->Capture(camera); };
    tool.cameraMain = Spawn<Camera>([](Camera& camera) { camera.background = kBlack; });
    // The desktop is found through it.
    ::setenv("HOME", DataFolder().c_str(), 1);
  }
  void TearDown() override { ::setenv("HOME", home_.c_str(), 1); }

  /// A triangle that covers the middle of the picture.
  static Node& Subject(std::string name, Rgba color) {
    // At y 0 the triangle reaches from x -0.5 to 0.5, so it covers the centre that Middle() reads,
    // while the picture's corners stay background.
    const MeshData triangle{.vertices = {{{-1, -1, 0}}, {{0, 1, 0}}, {{1, -1, 0}}}, .indices = {0, 1, 2}};
    Node& node = Node::Create(std::move(name), {kForward * 4.f});
    node.Add<MeshRenderer>(Mesh::Create(triangle), Material::Create({})).OwnMaterial()->color = color;
    return node;
  }
  static Bitmap Saved(const Path& file) { return *Bitmap::DecodePng(Storage::Files().Read(file)); }
  static Rgba8 Middle(const Bitmap& picture) { return picture.At(picture.width / 2, picture.height / 2); }

  // Spawned along with the fixture; its camera is set later, in SetUp().
  CameraTakeScreenShot& tool = Spawn<CameraTakeScreenShot>();

 private:
  // Read during construction, before SetUp() replaces the variable, so that TearDown() can put it
  // back. An unset HOME is kept as empty text.
  std::string home_ = std::getenv("HOME") ? std::getenv("HOME") : "";
};

TEST_F(ScreenshotTest, TheCamerasPictureIsEnlargedAndTheScreensIsNot) {
  Subject("Red", {1.f, 0.f, 0.f, 1.f});
  RunFrames();
  const Bitmap enlarged = Saved(tool.SaveScreenshotToPersistentData());
  // The camera's picture is four times the window in each direction: 256 by 192 for 64 by 48.
  EXPECT_EQ(Vec2i(enlarged.width, enlarged.height), kScreenSize * 4);
  EXPECT_GT(Middle(enlarged).r, enlarged.At(0, 0).r + 50);
  // The tool must not leave its render target on the camera, or the camera would not draw to the
  // window again.
  EXPECT_FALSE(tool.cameraMain->target);

  const Bitmap screen = Saved(tool.CaptureScreenshot());
  EXPECT_EQ(Vec2i(screen.width, screen.height), kScreenSize);
  EXPECT_NEAR(Middle(screen).r, Middle(enlarged).r, 4);
}

TEST_F(ScreenshotTest, EachObjectIsPhotographedAlone) {
  // Both triangles stand on the same spot, so either picture would show the wrong colour if the
  // other object were not hidden.
  tool.gameObjects = {Subject("Red", {1.f, 0.f, 0.f, 1.f}), Subject("Blue", {0.f, 0.f, 1.f, 1.f})};
  tool.SaveAllScreenshot();
  // The pictures are taken over several frames, and each file is named after its node.
  RunFrames(5);
  const Rgba8 red = Middle(Saved(Storage::PathOf("Desktop/Red.png")));
  const Rgba8 blue = Middle(Saved(Storage::PathOf("Desktop/Blue.png")));
  EXPECT_GT(red.r, red.b + 50);
  EXPECT_GT(blue.b, blue.r + 50);
}

}  // namespace
}  // namespace ks::foundation
