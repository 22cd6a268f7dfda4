/*
 * Models the garage in code: a ring of walls with furniture, a floor and a turntable at the
 * origin. Small functions return painted shapes, which Walls and BuildRoom add up into two meshes,
 * one for the walls and one for floor and turntable together. A single piece therefore cannot be
 * moved or hidden on its own once the room is built, and the turntable cannot turn by itself.
 */
#include "content/garage/garage_parts.h"
#include "content/modelling/materials.h"
#include "content/modelling/palette.h"
#include "content/modelling/shapes.h"
#include "engine/render/mesh_renderer.h"

namespace ks::content::garage_parts {
namespace {

using namespace finishes;
using namespace shapes;

constexpr int kWalls = 12;
constexpr float kWallDistance = 7.5f;
// A ring of twelve walls at 7.5 needs a half width of 7.5 * tan(15 degrees) = 2.01, so 2.02 lets
// neighbouring bays overlap slightly and leaves no slit. Work it out again when kWalls or
// kWallDistance changes.
constexpr float kWallHalfWidth = 2.02f;
constexpr float kHeight = 4.6f;
constexpr float kFloorY = -0.1f;  // The turntable's top is at 0.
constexpr float kTableRadius = 1.55f;

constexpr Rgba kWall = Rgba::Hex(0x27304f);
constexpr Rgba kDark = Rgba::Hex(0x12162a);
constexpr Rgba kStrip = Rgba::Hex(0xcfeaff);

Shape Ring(float inner, float outer, float y) { return Lathe({{outer, y}, {inner, y}}, 64); }

Shape Turntable() {
  Shape table =
      Lathe({{kTableRadius + 0.16f, kFloorY}, {kTableRadius + 0.04f, -0.01f}, {kTableRadius, 0.f}}, 64)
          .Paint(palette::kCharcoal, kBrushed);
  table += Lathe({{kTableRadius, 0.f}, {1.f, 0.f}, {0.f, 0.f}}, 64)
               .Paint([](Vec3 at) {
                 return Lerp(Rgba::Hex(0xa3acc6), Rgba::Hex(0x5b6586), Length(at) / kTableRadius);
               })
               .Finish(kSatin);
  table += Ring(kTableRadius - 0.07f, kTableRadius - 0.035f, 0.003f).Paint(theme::kAccent, kLamp);
  table += Block({-0.008f, 0.f, 1.3f}, {0.008f, 0.003f, 1.42f}).Paint(kDark).Radial(48);
  return table;
}

// The floor may leave a hole inside radius 1, since the turntable covers it out to 1.71. The
// colour starts to darken at radius 1.5 and reaches kDark at 7.5; at 3.5 it is a third of the way
// there.
Shape Flooring() {
  // A pool of light around the turntable, which dies away towards the walls.
  Shape floor =
      Lathe({{8.f, kFloorY}, {5.5f, kFloorY}, {3.5f, kFloorY}, {2.4f, kFloorY}, {1.f, kFloorY}}, 48)
          .Paint([](Vec3 at) { return Lerp(Rgba::Hex(0x4d5880), kDark, Clamp01((Length(at) - 1.5f) / 6.f)); })
          .Finish(kSatin);
  // Turned by 15 degrees, half the angle between two walls, the lines point at the corners and not
  // at the middle of a bay. They rise 0.002 above the floor and the rings lie at 0.003, so the
  // rings pass over them.
  floor += Block({-0.012f, kFloorY, 2.3f}, {0.012f, kFloorY + 0.002f, 7.6f})
               .Paint(kDark)
               .Rotate({0.f, 15.f, 0.f})
               .Radial(kWalls);
  floor += Ring(2.27f, 2.3f, kFloorY + 0.003f).Paint(theme::kNitro, kLamp);
  floor += Ring(5.f, 5.12f, kFloorY + 0.003f).Paint(palette::kYellow).Shade(0.6f);
  return floor;
}

// Whatever stands at a wall is modelled with that wall at z = 0 and the room towards -z.

Shape WallBay() {
  constexpr float kHalf = kWallHalfWidth;
  Shape bay =
      Quad({-kHalf, kFloorY, 0.f}, {-kHalf, kHeight, 0.f}, {kHalf, kHeight, 0.f}, {kHalf, kFloorY, 0.f})
          .Paint([](Vec3 at) { return Lerp(Rgba::Hex(0x3c4a7c), kDark, Clamp01(at.y / kHeight)); });
  bay += Block({-kHalf, kFloorY, -0.06f}, {kHalf, 0.2f, 0.f}).Paint(kDark);
  bay += Block({-kHalf, 0.2f, -0.04f}, {kHalf, 0.23f, 0.f}).Paint(theme::kAccent, kLamp);
  // A bay brings the pillar for its +x end alone, wide enough to cover the joint with its
  // neighbour. Round the whole ring that makes one pillar for each corner.
  bay += Block({kHalf - 0.2f, kFloorY, -0.2f}, {kHalf + 0.16f, kHeight, 0.f}, 0.03f).Paint(kWall, kSatin);
  bay += Block({kHalf - 0.07f, 0.45f, -0.22f}, {kHalf - 0.02f, 3.6f, -0.19f}).Paint(kStrip, kLamp);
  return bay;
}

Shape Sign() {
  Shape sign = Block({-1.7f, 1.15f, -0.08f}, {1.65f, 1.95f, 0.f}, 0.03f).Paint(kDark, kLacquer);
  sign += Lettering("KICKSTAND", 0.34f, 0.2f).Move({0.f, 1.6f, -0.09f}).Paint(theme::kAccent, kLamp);
  sign += Lettering("MOTOR WORKS", 0.11f).Move({0.f, 1.28f, -0.09f}).Paint(kStrip, kLamp);
  return sign;
}

Shape ToolChest(Rgba color) {
  Shape chest = Block({-0.55f, 0.f, -0.62f}, {0.55f, 0.92f, -0.1f}, 0.03f).Paint(color, kLacquer);
  chest += Block({-0.58f, 0.92f, -0.65f}, {0.58f, 0.97f, -0.08f}, 0.01f).Paint(palette::kSteel, kBrushed);
  chest += Block({-0.45f, 0.18f, -0.65f}, {0.45f, 0.205f, -0.62f})
               .Paint(palette::kWhite, kChrome)
               .Repeat(5, kUp * 0.15f);
  chest += Block({0.38f, kFloorY, -0.58f}, {0.48f, 0.f, -0.2f}).Paint(palette::kRubber).Mirror();
  return chest;
}

Shape Workbench() {
  Shape bench = ToolChest(palette::kRed).Move(kRight * 0.6f).Mirror();
  bench += Block({-1.15f, 1.15f, -0.04f}, {1.15f, 2.f, 0.f}).Paint(kDark);
  for (int i = 0; i < 11; ++i) {
    const Vec3 hook{-0.95f + 0.19f * static_cast<float>(i), 1.85f, -0.06f};
    // The remainder varies the lengths from 0.22 to 0.52, so the longest tool ends at 1.33, still
    // above the panel's lower edge at 1.15.
    const Vec3 tip = hook - kUp * (0.22f + 0.06f * static_cast<float>(i % 6));
    bench += (Rod(hook, tip, 0.016f, 5) + Sphere(0.04f, 6).Move(hook)).Paint(palette::kConcrete, kSatin);
  }
  bench += Block({-1.1f, 2.02f, -0.14f}, {1.1f, 2.06f, -0.02f}).Paint(palette::kCream, kLamp);
  return bench;
}

Shape TyreRack() {
  Shape rack = Torus(0.26f, 0.08f, 16)
                   .Stand({-1.05f, 0.62f, -0.45f}, kRight)
                   .Paint(palette::kRubber, kSatin)
                   .Repeat(11, kRight * 0.21f);
  rack += Block({-1.25f, 0.22f, -0.75f}, {1.25f, 0.28f, -0.15f}).Paint(palette::kYellow);
  // Doubles what the rack holds so far, tyres and shelf. The posts are added afterwards because
  // they already span both levels.
  rack.Repeat(2, kUp * 0.85f);
  rack += Block({1.22f, kFloorY, -0.76f}, {1.28f, 1.95f, -0.7f}).Paint(palette::kYellow).Mirror();
  return rack;
}

Shape RollerDoor() {
  Shape door = Block({-1.45f, kFloorY, -0.12f}, {1.45f, 0.1f, 0.f}, 0.02f)
                   .Paint(Rgba::Hex(0x66739c), kSatin)
                   .Repeat(13, kUp * 0.21f);
  door += Block({1.45f, kFloorY, -0.18f}, {1.6f, 2.7f, 0.f}).Paint(theme::kAccent).Mirror();
  door += Lettering("01", 0.8f, 0.2f).Move({0.f, 1.4f, -0.13f}).Paint(palette::kCream);
  return door;
}

Shape Walls() {
  using Furnish = Shape (*)();
  constexpr Furnish kFurniture[] = {Sign, TyreRack, Workbench, RollerDoor};
  Shape walls;
  for (int i = 0; i < kWalls; ++i) {
    // Bay 0 gets index 3, the roller door; sign, tyre rack and workbench follow. Twelve is a
    // multiple of four, so the cycle closes without two equal neighbours.
    Shape bay = WallBay() + kFurniture[(i + 3) % std::size(kFurniture)]();
    // Push the bay out first and turn it afterwards: the turn is about the room's centre and so
    // spreads the bays around it. In the reverse order they would all end up at the same wall.
    walls += bay.Move(kForward * kWallDistance).Rotate({0.f, 360.f / kWalls * static_cast<float>(i), 0.f});
  }
  // Radius 8 reaches past the corners of the walls, which lie at 7.5 / cos(15 degrees) = 7.76. The
  // profile runs outwards, against the direction of the floor's, as this surface is seen from
  // below.
  walls += Lathe({{0.f, kHeight}, {8.f, kHeight}}, kWalls * 2).Paint(kDark);
  walls += Torus(3.f, 0.05f, 48).Move(kUp * (kHeight - 0.3f)).Paint(kStrip, kLamp);
  return walls;
}

}  // namespace

void BuildRoom(Node& root) {
  // The key light is the sun, so nothing of the room may stand in its way.
  root.AddChild("Walls").Add<MeshRenderer>(Walls().BuildMesh(), materials::Shiny()).castShadows = false;
  root.AddChild("Floor")
      .Add<MeshRenderer>((Flooring() + Turntable()).BuildMesh(), materials::Shiny())
      .castShadows = false;
}

}  // namespace ks::content::garage_parts
