/*
 * Builds the models of trees, palms and lamps from swept stems, lathed clumps and bent bands, and
 * works out how streets meet a junction. Each model has a near and a far form with the same
 * overall shape, the far one made from fewer sides and parts. Parts are painted before they are
 * joined wherever they must keep colours of their own.
 */
#include "content/city/fixtures.h"

#include "content/modelling/shapes.h"

namespace ks::content::city {
namespace {

constexpr Finish kUntinted{.tint = 0.f};
constexpr Rgba kBark = Rgba::Hex(0x7d5a3e);

Shape Stem(const Path& path, float radius, int sides, const std::vector<float>& scales) {
  return shapes::Sweep(outlines::Circle(radius, sides), path,
                       {.scales = scales, .caps = false, .smoothAngle = 130.f});
}

Shape Clump(Vec3 centre, float radius, int sides) {
  // The turn comes from the clump's own position, so clumps at different places show different
  // sides, yet the model is the same on every run.
  return shapes::Lathe({{0.f, -0.75f}, {0.85f, -0.42f}, {0.92f, 0.35f}, {0.f, 0.9f}}, sides)
      .Scale(radius)
      .Rotate(centre * 9.f * Vec3(1.f, 4.f, 1.f))
      .Move(centre)
      .Flat();
}

Shape Tree(bool isNear) {
  Shape crown = isNear ? Clump({0.f, 6.2f, 0.f}, 2.2f, 7) : Clump({0.f, 5.5f, 0.f}, 2.8f, 5);
  if (isNear) crown += Clump({1.4f, 4.7f, 0.3f}, 1.65f, 6).Radial(3);
  crown.Paint([](Vec3 at) { return kWhite.Shaded(Lerp(0.68f, 1.f, (at.y - 3.3f) / 3.5f)); })
      .Finish({.glow = 0.06f});
  // The bark is untinted, so a copy's tint changes the leaves and leaves the trunk brown.
  return crown + Stem({kZero, kUp * 4.5f}, 0.26f, isNear ? 6 : 3, {1.f, 0.6f}).Paint(kBark, kUntinted);
}

Shape Frond(float lift, bool isNear) {
  const int steps = isNear ? 3 : 2;
  Path spine, edge;
  for (int i = 0; i <= steps; ++i) {
    const float t = Fraction(i, steps);
    // No width at either end makes the frond pointed. The near form is wide at two points, the far
    // form at one.
    const float width = i == 0 || i == steps ? 0.f : 0.62f;
    // With a lift of 3.4 the tip ends 0.8 above the crown's centre; with 1.2 it hangs 1.4 below
    // it.
    spine.emplace_back(0.f, lift * t - 2.6f * t * t, 3.8f * t);
    edge.push_back(spine.back() + Vec3(width, -0.45f * width, 0.f));
  }
  Shape frond = isNear ? Band(spine, edge, Rgba::Hex(0x7fbb4c), palette::kLeaf).Mirror()
                       : Band(spine, edge, Rgba::Hex(0x62a248)).Scale({1.6f, 1.f, 1.f});
  return TwoSided(frond).Finish({.glow = 0.1f});
}

Shape Palm(bool isNear) {
  constexpr Vec3 kTop{0.9f, 9.f, 0.f};
  Shape crown = Frond(3.4f, isNear).Radial(isNear ? 5 : 4);
  crown += Frond(1.2f, isNear).Radial(isNear ? 5 : 4).Rotate(Vec3(0.f, 38.f, 0.f));
  Shape trunk =
      isNear ? Stem({kZero, {0.1f, 3.f, 0.f}, {0.4f, 6.f, 0.f}, kTop}, 0.28f, 5, {1.f, 0.7f, 0.6f, 0.55f})
             : Stem({kZero, kTop}, 0.26f, 3, {1.f, 0.7f});
  return crown.Move(kTop) + trunk.Paint(palette::kWood).DarkenFeet(4.f, 0.25f);
}

Shape Lamp(bool isNear) {
  Shape lamp = Stem({kZero, kUp * 7.2f, {-0.7f, 8.1f, 0.f}, {-2.6f, 8.4f, 0.f}}, 0.12f, isNear ? 5 : 3,
                    {1.f, 0.7f, 0.6f, 0.5f});
  if (!isNear) return lamp.Paint(palette::kNavy);
  lamp += Stem({kZero, kUp * 1.1f}, 0.22f, 5, {1.f, 0.55f}) +
          shapes::Box({1.1f, 0.16f, 0.42f}).Move({-2.8f, 8.4f, 0.f});
  // Everything so far turns navy before the glowing panel joins, so the panel keeps its cream.
  lamp.Paint(palette::kNavy) +=
      shapes::Box({0.9f, 0.08f, 0.32f}).Move({-2.8f, 8.3f, 0.f}).Paint(palette::kCream, finishes::kLamp);
  return lamp + shapes::Box({0.65f, 1.6f, 0.03f}).Move({-0.45f, 5.4f, 0.f}).Paint(palette::kOrange);
}

}  // namespace

Shape FixtureModel(Fixture fixture, bool isNear) {
  return fixture == Fixture::Tree ? Tree(isNear) : fixture == Fixture::Palm ? Palm(isNear) : Lamp(isNear);
}

std::vector<Pose> ArmsOf(const Junction& junction) {
  std::vector<Pose> arms;
  for (const int index : junction.streets) {
    const Street& street = TheLayout().streets[index];
    if (!street.HasTraffic()) continue;
    const Path line = Carriageway(street);
    // The exact comparison tells which end of the street is here. The carriageway has to stop
    // short of the centre, or there would be no direction to look along.
    const Vec3 mouth = street.centreLine.front() == junction.position ? line.front() : line.back();
    arms.push_back({junction.position, LookRotation(junction.position - mouth)});
  }
  return arms;
}

}  // namespace ks::content::city
