#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "support/window_test.h"

namespace ks::test {
namespace {

/// One screen pixel a texel.
constexpr Vec2i kSize{64, 32};

/// A mask that covers the whole screen, over black.
class MaskTest : public WindowTest {
 protected:
  MaskTest() : WindowTest(kSize) {}
  void SetUp() override {
    WindowTest::SetUp();
    if (HasFatalFailure()) return;
    Node& screen = Node::Create("Screen");
    screen.Add<Canvas>();
    Node& picture = screen.AddChild("Mask");
    UiRect& rect = picture.Add<UiRect>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsets({}, {});
    picture.Add<Image>(Sprite::FromTexture(mask));
  }

  Bitmap Draw() {
    RunFrames();
    window->Draw();
    return window->Capture();
  }
  void Fill(int top, int count, uint8_t level) {
    GreyBitmap& alpha = mask->EditAlpha(top, count);
    std::fill_n(&alpha.At(0, top), count * alpha.width, level);
  }

  TexturePtr mask =
      Texture::CreateMask(GreyBitmap::Filled(kSize.x, kSize.y, 96), {.mipmaps = false, .keepPixels = true});
};

/// White at that alpha, over black.
void ExpectGrey(const Bitmap& picture, int row, uint8_t level) {
  const Rgba8 pixel = picture.At(kSize.x / 2, row);
  for (const uint8_t channel : {pixel.r, pixel.g, pixel.b}) EXPECT_NEAR(channel, level, 2) << "row " << row;
}

TEST_F(MaskTest, DrawsWhiteWithItsAlphaAndTakesRowsChangedAfterTheFirstUpload) {
  ExpectGrey(Draw(), kSize.y / 2, 96);

  // Two changes far apart before the next draw: both reach the graphics card, and only where they were made.
  Fill(4, 6, 255);
  Fill(22, 6, 0);
  const Bitmap changed = Draw();
  ExpectGrey(changed, 2, 96);
  ExpectGrey(changed, 6, 255);
  ExpectGrey(changed, 16, 96);
  ExpectGrey(changed, 25, 0);
  ExpectGrey(changed, 30, 96);
}

}  // namespace
}  // namespace ks::test
