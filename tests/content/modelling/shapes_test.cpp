/*
 * Checks the shape builders by the volume each solid encloses, against a figure worked out by
 * hand, and by the vertices and submeshes of a built mesh.
 */
#include "content/modelling/shapes.h"

#include <gtest/gtest.h>

namespace ks::content {
namespace {

// A solid that is inside out, or has a hole or a flipped face, misses its volume.
TEST(Shapes, SolidsAreClosedAndFaceOutwards) {
  const Outline ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  const Outline square = outlines::Rectangle({1, 1});
  // The L of ell has an area of 2 * 2 - 1 = 3, so a depth of 2 gives 6. The slanted rod is 5 long,
  // from sides of 3 and 4. ExtrudeUp gets the outline in reverse, as its volume comes out positive
  // with the opposite winding.
  const std::tuple<const char*, Shape, float> cases[] = {
      {"box", shapes::Box({1, 2, 3}), 6.f},
      {"bevelled box", shapes::Box({1, 2, 3}, 0.02f), 6.f},
      {"mirrored box", shapes::Box({1, 1, 1}).Move({2, 0, 0}).Mirror(), 2.f},
      {"cylinder", shapes::Cylinder(1, 2, 48), 2.f * kPi},
      {"sphere", shapes::Sphere(1, 48), 4.f / 3.f * kPi},
      {"torus", shapes::Torus(2, 0.5f, 48, 32), kPi * kPi},
      {"slanted rod", shapes::Rod({0, 0, 0}, {3, 0, 4}, 1, 48), 5.f * kPi},
      {"beam", shapes::Beam({0, 0, 0}, {0, 3, 4}, {1, 2}), 10.f},
      {"concave extrusion", shapes::Extrude(ell, 2), 6.f},
      {"side view", shapes::ExtrudeSide(ell, 2), 6.f},
      {"floor plan", shapes::ExtrudeUp({ell.rbegin(), ell.rend()}, 2), 6.f},
      {"sweep", shapes::Sweep(square, {{0, 0, 0}, {0, 0, 2}, {0, 0, 4}}), 4.f},
      {"loft", shapes::Loft({paths::RingZ(square, {0, 0, 0}), paths::RingZ(square, {0, 0, 3})}), 3.f},
  };
  // The 2 % leaves room for flat facets: a cylinder of 48 sides encloses about 0.3 % less than a
  // round one.
  for (const auto& [name, shape, volume] : cases) EXPECT_NEAR(shape.Volume(), volume, volume * 0.02f) << name;
}

TEST(Shapes, BuildingWeldsCornersAndSplitsSlots) {
  // Each of the 8 corners is kept once for each of its three faces, whose normals differ: 8 * 3 =
  // 24.
  EXPECT_EQ(shapes::Box({1, 1, 1}).Build().vertices.size(), 24u);
  const MeshPtr mesh = (shapes::Box({1, 1, 1}).Slot(1) + shapes::Triangle(kZero, kUp, kRight)).BuildMesh();
  ASSERT_EQ(mesh->SubMeshes().size(), 2u);
  // The triangle comes first although it was added last, because submeshes follow the slot number
  // and it kept slot 0.
  EXPECT_EQ(mesh->SubMeshes()[0].count, 3u);
}

}  // namespace
}  // namespace ks::content
