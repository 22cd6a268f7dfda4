#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/gl/packed_vertex.h"
#include "engine/render/mesh_renderer.h"
#include "support/window_test.h"

namespace ks::test {
namespace {

constexpr Vec2i kScreenSize{64, 48};

/// What the graphics card makes of the ten bits at `shift` of a signed, normalised 2-10-10-10 value.
float Unpacked(uint32_t packed, int shift) {
  const int bits = static_cast<int>((packed >> shift) & 0x3ffu);
  return std::max(static_cast<float>(bits >= 512 ? bits - 1024 : bits) / 511.f, -1.f);
}

TEST(PackNormal, KeepsTheDirectionWhateverTheLengthAndSigns) {
  for (const Vec3& normal : {kUp, -kRight, Vec3(0.3f, -0.8f, 0.52f), Vec3(-2, -3, 6), Vec3(40, 0, -0.5f)}) {
    const uint32_t packed = gl::PackNormal(normal);
    EXPECT_TRUE(
        Near({Unpacked(packed, 0), Unpacked(packed, 10), Unpacked(packed, 20)}, Normalized(normal), 2e-3f));
    EXPECT_EQ(packed >> 30, 0u);
  }
  EXPECT_EQ(gl::PackNormal(kZero), 0u);
}

/// An offscreen window, and a camera at the origin that looks along +z at black.
class GpuCacheTest : public WindowTest {
 protected:
  GpuCacheTest() : WindowTest(kScreenSize) {}
  void SetUp() override {
    WindowTest::SetUp();
    if (HasFatalFailure()) return;
    Spawn<Camera>([](Camera& camera) { camera.background = kBlack; });
  }

  /// A triangle facing the camera 4 m ahead, a metre to the side, after `unused` vertices that only fill
  /// triangles of no size.
  static MeshData Triangle(float side, uint32_t unused = 0, Vec3 normal = kUp) {
    MeshData part;
    part.vertices.resize(unused);
    for (uint32_t index = 0; index < unused; ++index) part.indices.insert(part.indices.end(), 3, index);
    for (const Vec2& corner : {Vec2(-0.7f, -1), Vec2(0, 1), Vec2(0.7f, -1)})
      part.vertices.push_back({.position = Vec3(side + corner.x, corner.y, 0), .normal = normal});
    part.indices.insert(part.indices.end(), {unused, unused + 1, unused + 2});
    return part;
  }

  /// The pixels in the middle of the left and the right triangle.
  struct Drawn {
    Rgba8 left, right;
  };
  Drawn Draw(std::span<const MeshData> parts, std::vector<MaterialPtr> materials, bool fades = false) {
    Node& node = Node::Create("Subject", {kForward * 4.f});
    node.Add<MeshRenderer>(Mesh::FromParts(parts), std::move(materials)).fadesFromSight = fades;
    RunFrames();
    window->Draw();
    const Bitmap picture = window->Capture();
    node.Destroy();
    return {picture.At(kScreenSize.x / 3, kScreenSize.y / 2),
            picture.At(kScreenSize.x * 2 / 3, kScreenSize.y / 2)};
  }
};

TEST_F(GpuCacheTest, EverySubMeshDrawsWholeOnEitherSideOfTheShortIndexLimit) {
  const Rgba8 red(255, 0, 0, 255), blue(0, 0, 255, 255);
  const std::vector materials{Material::Create({.shading = Shading::Unlit, .color = red.ToFloat()}),
                              Material::Create({.shading = Shading::Unlit, .color = blue.ToFloat()})};
  for (const uint32_t vertices : {6u, 65'536u, 65'537u, 70'000u}) {
    SCOPED_TRACE(vertices);
    const MeshData parts[] = {Triangle(-1, vertices - 6), Triangle(1)};
    const Drawn drawn = Draw(parts, materials);
    EXPECT_EQ(drawn.left, red);
    EXPECT_EQ(drawn.right, blue);
  }
}

TEST_F(GpuCacheTest, ANormalLightsByItsDirectionAlone) {
  const Vec3 toSun = Environment::Current().DirectionToSun();
  const MaterialPtr white = Material::Create({});
  const auto brightness = [](Rgba8 pixel) { return pixel.r + pixel.g + pixel.b; };

  const MeshData towardAndAway[] = {Triangle(-1, 0, toSun), Triangle(1, 0, -toSun)};
  const Drawn lit = Draw(towardAndAway, {white, white});
  EXPECT_GT(brightness(lit.left), brightness(lit.right) + 90);

  const MeshData unitAndLong[] = {Triangle(-1, 0, toSun), Triangle(1, 0, toSun * 7.f)};
  const Drawn same = Draw(unitAndLong, {white, white});
  EXPECT_NEAR(brightness(same.right), brightness(same.left), 3);
}

TEST_F(GpuCacheTest, ASolidThingSeenThroughShowsOnlyItsNearFaces) {
  Camera::Main()->subject = kForward * 20.f;  // The thing stands across the line to it.
  const std::vector materials{Material::Create({.shading = Shading::Unlit, .color = {1, 0, 0, 1}}),
                              Material::Create({.shading = Shading::Unlit, .color = {0, 0, 1, 1}})};
  // Half as far again behind it, and half as large again, so that it covers the same pixels.
  MeshData farSide = Triangle(-1);
  for (Vertex& vertex : farSide.vertices)
    vertex.position = {vertex.position.x * 1.5f, vertex.position.y * 1.5f, 2.f};
  const MeshData parts[] = {Triangle(-1), farSide};
  const Drawn drawn = Draw(parts, materials, true);
  EXPECT_GT(drawn.left.r, 0) << "the near face, faintly";
  EXPECT_EQ(drawn.left.b, 0) << "the far face, drawn after it, stays behind it";
}

}  // namespace
}  // namespace ks::test
