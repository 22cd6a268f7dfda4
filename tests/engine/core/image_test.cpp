/*
 * Checks bitmaps by exact pixel values when halving and by near ones after a JPEG round trip,
 * which loses detail.
 */
#include "engine/core/image.h"

#include <gtest/gtest.h>

namespace ks::test {
namespace {

TEST(Bitmap, HalvingAveragesSquaresAndDropsAnOddEdge) {
  Bitmap picture = Bitmap::Filled(5, 3, {0, 0, 0, 255});
  picture.At(1, 1) = {200, 100, 40, 255};
  picture.At(4, 0) = {255, 255, 255, 255};  // In the odd column, so it is lost.
  // Each result pixel averages four, so one of 200 among three blacks gives 50. The fifth column
  // and third row have no partner and are left out.
  const Bitmap half = picture.Halved();
  ASSERT_EQ(half.width, 2);
  ASSERT_EQ(half.height, 1);
  EXPECT_EQ(half.At(0, 0).r, 50);
  EXPECT_EQ(half.At(0, 0).g, 25);
  EXPECT_EQ(half.At(0, 0).b, 10);
  EXPECT_EQ(half.At(1, 0).r, 0);
}

TEST(Bitmap, AJpegReadsBackAtItsSizeAndNearItsColours) {
  const Rgba8 orange{230, 120, 40, 255};
  const Result<Bitmap> read = Bitmap::DecodePng(Bitmap::Filled(64, 32, orange).EncodeJpeg(88));
  ASSERT_TRUE(read) << read.Message();
  EXPECT_EQ(read->width, 64);
  EXPECT_EQ(read->height, 32);
  // A pixel from the middle of a plain picture, allowed to be 4 off because JPEG is lossy.
  const Rgba8 middle = read->At(32, 16);
  EXPECT_NEAR(middle.r, orange.r, 4);
  EXPECT_NEAR(middle.g, orange.g, 4);
  EXPECT_NEAR(middle.b, orange.b, 4);
}

}  // namespace
}  // namespace ks::test
