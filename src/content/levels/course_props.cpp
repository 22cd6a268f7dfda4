/*
 * Models the props around a course and returns them as shapes, leaving it to the caller to place
 * them. Support works out how far down the sea is and hands over to one of four builders, chosen
 * by the look. Many props are built as one half or one copy and then mirrored or repeated about an
 * axis through the origin, so such steps have to come before the move to the final place. Nothing
 * is kept between calls: varied props depend on their variant or seed alone.
 */
#include "content/levels/course_props.h"

#include "content/city/layout.h"
#include "content/levels/level_parts.h"
#include "content/props/clutter.h"

namespace ks::content::course_props {
namespace {

// Height at which supports meet the road, a little inside the deck so that no gap shows. On a road
// 12 m wide, a tower's leg starts 3.84 m out, where the deck's underside is about 1.73 m down.
constexpr float kUnderside = -1.6f;
constexpr Rgba kBright[] = {palette::kRed,  palette::kYellow, palette::kTeal, palette::kPink,
                            palette::kBlue, palette::kOrange, palette::kGreen};

// The cast comes before the remainder, so a negative variant still lands inside the table. Variant
// 7 is red again.
Rgba Bright(int variant) { return kBright[static_cast<size_t>(variant) % std::size(kBright)]; }

/// Paints every other of `count` sectors about the y axis.
Shape& Gores(Shape& shape, int count, Rgba color) {
  return shape.PaintWhere(
      [count](Vec3 at, Vec3) {
        // Rounding down, not towards zero, keeps the stripes even across angle 0: with 12 sectors,
        // 10 degrees falls in sector 0 and is painted, and -10 falls in sector -1 and is not.
        // `count` must be even, or two like sectors meet at 180 degrees.
        return FloorToInt(Atan2Deg(at.z, at.x) / 360.f * static_cast<float>(count)) % 2 == 0;
      },
      color);
}

/// Two braced legs that spread towards a caisson in the sea.
Shape Tower(const CourseLook& look, float width, float depth) {
  // Storeys of about 17 m: a depth of 40 gives two of 20. At least one, or a low road would get no
  // legs.
  const int storeys = std::max(RoundToInt(depth / 17.f), 1);
  const auto leg = [&](int storey) {
    const float down = depth * Fraction(storey, storeys);
    return Vec3(width * 0.32f + down * 0.035f, kUnderside - down, 0.f);
  };
  Shape half;
  for (int i = 0; i < storeys; ++i) {
    half += shapes::Rod(leg(i), leg(i + 1), 0.9f, 5).Paint(i % 2 ? look.accent : palette::kWhite);
    // Runs from this leg to the foot of the storey on the other side. Its mirror image completes
    // the cross.
    half += shapes::Rod(leg(i), leg(i + 1) * Vec3(-1.f, 1.f, 1.f), 0.32f, 3).Paint(look.frame);
  }
  half += shapes::Cylinder(3.f, 8.f, 8).Move(leg(storeys)).Paint(palette::kConcrete);
  return half.Mirror();
}

/// Crosswise under the road, on a barge.
Shape ContainerStack(float depth, int variant) {
  Shape stack =
      shapes::Box({19.f, 3.f, 11.f}, 0.7f).Move(kUp * (kUnderside - depth + 1.f)).Paint(palette::kNavy);
  // Seeded by the variant, so a stack comes out the same at each build. Adding or reordering draws
  // changes the stacks.
  RandomStream random(static_cast<uint32_t>(variant));
  // Stacks from the road downwards, so that the odd remainder of the height ends in the barge and
  // not as a gap under the deck. The limit lies just above the barge's bottom, which keeps
  // containers from showing below it.
  for (float y = kUnderside - clutter::kContainerSize.y; y > -depth - 2.f; y -= clutter::kContainerSize.y) {
    for (const float z : {-1.3f, 1.3f}) {
      const Rgba color = Bright(random.Range(0, 7));
      // There are hundreds, all far from the eye: a box, and ribs on the side that shows.
      Shape ribs = shapes::Quad({-5.2f, 0.3f, -1.28f}, {-5.2f, 2.3f, -1.28f}, {-4.6f, 2.3f, -1.28f},
                                {-4.6f, 0.3f, -1.28f})
                       .Repeat(6, kRight * 1.96f)
                       .Rotate(Vec3(0.f, z > 0.f ? 180.f : 0.f, 0.f))
                       .Paint(color.Shaded(0.78f));
      ribs += shapes::Block({-6.f, 0.f, -1.22f}, {6.f, 2.55f, 1.22f}).Paint(color);
      stack += ribs.Move({random.Range(-1.2f, 1.2f), y, z});
    }
  }
  return stack;
}

/// A yoke under the road, with a balloon at each end.
Shape BalloonYoke(const CourseLook& look, float width, int variant) {
  // A balloon is 7.4 m in radius, which leaves 1.6 m between it and the edge of the road.
  const float reach = width / 2.f + 9.f;
  Shape yoke =
      shapes::Beam({-reach, kUnderside, 0.f}, {reach, kUnderside, 0.f}, {1.f, 1.f}).Paint(look.frame);
  for (const float side : {-1.f, 1.f}) {
    yoke += shapes::Rod({side * reach, kUnderside, 0.f}, {side * reach, 8.f, 0.f}, 0.12f, 3)
                .Paint(palette::kCream);
    yoke += Balloon(variant + (side > 0.f ? 3 : 0)).Move({side * reach, 21.f, 0.f});
  }
  return yoke;
}

/// Outriggers with an engine that points down and a mast of light.
Shape Jets(const CourseLook& look, float width) {
  const Vec3 pod(width / 2.f + 5.f, -1.f, 0.f);
  Shape half = shapes::Beam({0.f, kUnderside - 0.6f, 0.f}, pod, {2.f, 0.7f}).Paint(look.frame);
  // The paint goes on before the move, as its planes are measured from the engine's middle. The
  // second plane must follow the first, whose accent would otherwise cover the frame colour below
  // 0.4 m.
  half += shapes::Lathe({{1.5f, -3.f}, {2.2f, -1.5f}, {2.2f, 1.f}, {1.2f, 2.6f}, {0.f, 3.f}}, 12)
              .Paint(palette::kWhite, kSignage)
              .PaintBeyond(kUp * 1.f, kDown, look.accent)
              .PaintBeyond(kUp * 0.4f, kDown, look.frame)
              .Move(pod);
  half += shapes::Cone(pod + kDown * 10.f, pod + kDown * 3.f, 0.1f, 1.4f)
              .Paint(Rgba::Hex(0x6fe6ff), finishes::kLamp);
  half +=
      shapes::Cone(pod + kUp * 2.8f, pod + kUp * 12.f, 0.35f, 0.1f, 4).Paint(look.accent, finishes::kLamp);
  return half.Mirror();
}

}  // namespace

Shape Gantry(std::string_view text, float width, const CourseLook& look, float middle) {
  // Puts the inner face of each post 0.4 m beyond the road's edge, flush with the outside of the
  // rail.
  const float leg = width / 2.f + 0.8f;
  Shape gantry = shapes::Block({leg - 0.4f, kUnderside, -0.5f}, {leg + 0.5f, middle + 1.7f, 0.5f}, 0.12f)
                     .Paint(look.accent, kSignage)
                     .Mirror();
  gantry += shapes::Box({2.f * leg, 2.8f, 0.5f}).Move(kUp * middle).Paint(palette::kWhite, kSignage);
  gantry += shapes::Box({2.f * leg, 2.3f, 0.6f}).Move(kUp * middle).Paint(palette::kNavy);
  Shape words = shapes::Lettering(text, 1.3f, 0.22f).Paint(palette::kWhite, finishes::kLamp);
  // Long texts shrink to the board, and short ones are not enlarged: with `leg` at 6.8 m, words
  // that reach 7.25 m from the middle are scaled by 0.8. They stand before the -z face, which an
  // approaching rider sees.
  return gantry + words.Scale(std::min(1.f, (leg - 1.f) / words.Max().x)).Move({0.f, middle, -0.38f});
}

Shape ContainerGate(float width) {
  constexpr Vec3 kSize = clutter::kContainerSize;
  // The inner faces of the piles stand 0.5 m beyond the road's edge, just clear of a rail.
  const float x = (width + kSize.x) / 2.f + 0.5f;
  Shape gate = shapes::Block({-x - 1.5f, kUnderside, -6.f}, {x + 1.5f, -0.1f, 6.f}).Paint(palette::kCharcoal);
  for (int i = 0; i < 6; ++i)
    gate +=
        clutter::Container(Bright(i)).Move({i % 2 ? x : -x, kSize.y * static_cast<float>(i / 2) - 0.1f, 0.f});
  for (int i = 0; i < 2; ++i) {
    // Stretched along z first and then turned across the road, so that each lid reaches from the
    // outer face of one pile to that of the other.
    gate += clutter::Container(Bright(5 + i))
                .Scale({1.f, 1.f, (2.f * x + kSize.x) / kSize.z})
                .Rotate(Vec3(0.f, 90.f, 0.f))
                .Move({0.f, 3.f * kSize.y - 0.1f, i ? 4.f : -4.f});
  }
  return gate;
}

Shape Buffer(float width, const CourseLook& look) {
  constexpr int kStripes = 9;
  // With an odd number of stripes, one is centred on the road and both ends have the accent
  // colour.
  const float stripe = width / kStripes;
  Shape board;
  for (int i = 0; i < kStripes; ++i) {
    board += shapes::Box({stripe, 1.4f, 0.4f})
                 .Move({stripe * static_cast<float>(i - kStripes / 2), 0.7f, 0.f})
                 .Paint(i % 2 ? palette::kWhite : look.accent, kSignage);
  }
  return board;
}

Shape Hoop(float radius, const CourseLook& look) {
  Shape hoop = shapes::Torus(radius, 0.7f, 32, 6).Paint(palette::kWhite, {.glow = std::max(look.glow, 0.5f)});
  // Gores works about the y axis, so the stripes have to be painted before the ring is stood up.
  return Gores(hoop, 16, look.accent).Rotate(Vec3(90.f, 0.f, 0.f));
}

Shape Flag() {
  Shape flag = shapes::Rod(kZero, kUp * 5.f, 0.08f, 5).Paint(palette::kWhite) +
               shapes::Extrude({{0.f, 5.f}, {1.f, 4.7f}, {1.1f, 2.f}, {0.f, 1.6f}}, 0.05f)
                   .Paint(palette::kGreen, kSignage);
  // A tick on either face says that a fall from here on comes back to this point.
  constexpr Vec3 kStart{0.18f, 3.55f, 0.f}, kCorner{0.42f, 3.05f, 0.f}, kEnd{0.95f, 4.3f, 0.f};
  for (const float face : {-0.035f, 0.035f}) {
    const Vec3 out = kForward * face;
    flag += (shapes::Beam(kStart + out, kCorner + out, {0.22f, 0.02f}) +
             shapes::Beam(kCorner + out, kEnd + out, {0.22f, 0.02f}))
                .Paint(palette::kWhite, kSignage);
  }
  return flag;
}

Shape Support(const CourseLook& look, float width, float height, int variant) {
  // Measured from the underside, not the road's surface, so that the foot of a tower comes out
  // exactly at sea level.
  const float depth = height - city::kSeaLevel + kUnderside;
  switch (look.support) {
    case CourseLook::Support::Towers: return Tower(look, width, depth);
    case CourseLook::Support::Containers: return ContainerStack(depth, variant);
    case CourseLook::Support::Balloons: return BalloonYoke(look, width, variant);
    case CourseLook::Support::Jets: break;
  }
  return Jets(look, width);
}

float SupportSpacing(const CourseLook& look) {
  return look.support == CourseLook::Support::Balloons ? 150.f : 70.f;
}

Shape Balloon(int variant) {
  Shape balloon = shapes::Lathe({{0.f, -10.f},
                                 {1.4f, -10.f},
                                 {4.4f, -6.f},
                                 {7.f, -1.5f},
                                 {7.4f, 2.f},
                                 {6.f, 5.5f},
                                 {3.2f, 7.6f},
                                 {0.f, 8.2f}},
                                12)
                      .Paint(palette::kWhite, {.glow = 0.2f});
  // Striped before the ropes and basket are added, or they would be striped too.
  Gores(balloon, 12, Bright(variant));
  balloon +=
      shapes::Rod({0.7f, -12.f, 0.7f}, {0.95f, -9.9f, 0.95f}, 0.06f, 3).Radial(4).Paint(palette::kCharcoal);
  return balloon + shapes::Box({1.8f, 1.4f, 1.8f}).Move(kDown * 12.6f).Paint(palette::kWood);
}

Shape Airship(std::string_view text, Rgba color) {
  Shape ship = shapes::Ellipsoid({9.f, 9.f, 32.f}, 16).Paint(palette::kWhite, {.glow = 0.2f});
  ship.PaintBeyond(kForward * 23.f, kForward, color).PaintBeyond(kForward * -23.f, -kForward, color);
  ship += shapes::ExtrudeSide({{-20.f, 6.f}, {-28.f, 12.f}, {-33.f, 12.f}, {-31.f, 1.f}}, 0.5f)
              .Radial(4, kForward)
              .Paint(color);
  ship += shapes::Box({3.5f, 3.f, 11.f}, 0.8f).Move({0.f, -9.8f, 3.f}).Paint(palette::kNavy);
  Shape board = shapes::Box({30.f, 6.f, 0.4f}).Paint(palette::kNavy);
  Shape words = shapes::Lettering(text, 3.4f, 0.22f).Paint(palette::kYellow, finishes::kLamp);
  board += words.Scale(std::min(1.f, 13.5f / words.Max().x)).Move(kForward * -0.5f);
  // The half turn puts a second board on the other side. The quarter turn then brings both, with
  // the ship's length along z, to its flanks.
  return ship + board.Move(kForward * -9.f).Radial(2).Rotate(Vec3(0.f, 90.f, 0.f));
}

Shape Gulls(int count, int seed) {
  Shape gull = shapes::Beam(kZero, {0.8f, 0.35f, 0.1f}, {0.5f, 0.06f}).Paint(palette::kWhite, kSignage);
  gull += shapes::Beam({0.8f, 0.35f, 0.1f}, {1.7f, 0.15f, -0.2f}, {0.3f, 0.06f}).Paint(palette::kSteel);
  // The body joins after the wings are mirrored, so that it is not doubled.
  gull.Mirror() += shapes::Ellipsoid({0.2f, 0.2f, 0.7f}, 5).Paint(palette::kWhite, kSignage);
  RandomStream random(static_cast<uint32_t>(seed));
  Shape flock;
  for (int i = 0; i < count; ++i) {
    // Braces make the three draws run from left to right. As arguments in parentheses their order
    // would be open, and one seed could give different flocks.
    const Vec3 place{random.Range(-14.f, 14.f), random.Range(-3.f, 3.f), random.Range(-20.f, 20.f)};
    // Rotate and Move change the shape they are called on, so each bird needs a copy of its own.
    flock += gull.Copy().Rotate(Vec3(0.f, 0.f, random.Range(-25.f, 25.f))).Move(place);
  }
  return flock;
}

}  // namespace ks::content::course_props
