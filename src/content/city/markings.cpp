// Paint on the roads.
#include "content/city/scenery.h"
#include "content/modelling/shapes.h"

namespace ks::content::city {
namespace {

// Layers of paint are stacked in multiples of this, so that surfaces lying over each other never
// share a height and flicker.
constexpr float kLift = 0.01f;
constexpr float kLineWidth = 0.2f;

constexpr Rgba kPaint = palette::kWhite.Shaded(0.95f);

Shape Line(const Path& line, float right, Rgba color) {
  return Band(Beside(line, right - kLineWidth / 2.f, kLift), Beside(line, right + kLineWidth / 2.f, kLift),
              color);
}

Shape Dashes(const Path& line, float right, Rgba color) {
  constexpr float kPeriod = 8.f;
  Shape dashes;
  const float length = LengthOf(line);
  // Three metres of paint and five of gap. The limit keeps at least 3 m bare at the far end: a
  // line of 90 m gets ten dashes, the last from 76.5 to 79.5.
  for (float along = 4.5f; along + 6.f < length; along += kPeriod)
    dashes += Line({PoseAlong(line, along).position, PoseAlong(line, along + 3.f).position}, right, color);
  return dashes;
}

/// The crossing, stop line and arrow of an arm that comes from -z to a junction at the origin.
Shape Approach() {
  // Twelve bars from x = -6.6 to 6.6, which reach across both directions, 10.1 to 13.5 m from the
  // centre.
  Shape paint = Patch({-6.6f, kLift, -11.8f}, {0.65f, 3.4f}, kPaint).Repeat(12, kRight * 1.2f);
  // Covers x from 0.4 to 7.6, the right-hand half alone, since cars leaving the junction have
  // nothing to stop for.
  paint += Patch({4.f, kLift, -kStopLine}, {7.2f, 0.5f}, kPaint);
  const Outline arrow{{-0.14f, 0.f}, {-0.14f, 3.f}, {-0.6f, 3.f}, {0.f, 5.f},
                      {0.6f, 3.f},   {0.14f, 3.f},  {0.14f, 0.f}};
  // The arrow lies in the middle of the lane, and its tip ends 5 m before the stop line.
  return paint + shapes::Floor(arrow, kLift).Move({kLaneOffset, 0.f, -25.f}).Paint(kPaint);
}

/// A manhole, a mended patch and sealed cracks, so that no two streets are alike.
Shape Wear(const Path& line, RandomStream& random) {
  // A new place at each call. The 26 m held back at the far end leave room for cracks, which run
  // up to 6.4 m on from their place. The line has to be longer than 38 m for the range to hold.
  const auto somewhere = [&] {
    return PoseAlong(line, random.Range(12.f, LengthOf(line) - 26.f),
                     random.Range(1.5f, 4.f) * Sign(random.Value() - 0.5f));
  };
  Shape cover = shapes::Floor(outlines::Circle(0.5f, 12), 2.f * kLift).Paint(kTarmac.Shaded(0.66f));
  cover += Patch({0.f, 3.f * kLift, -0.24f}, {0.62f, 0.07f}, palette::kSteel.Shaded(0.85f))
               .Repeat(4, kForward * 0.16f);
  Shape wear = cover.Transform(somewhere());
  // Half a lift is lower than the lane paint, so dashes and lines stay visible across the patch.
  wear +=
      Patch(kUp * (kLift / 2.f), {random.Range(1.4f, 2.2f), random.Range(3.f, 8.f)}, kTarmac.Shaded(0.86f))
          .Transform(somewhere());
  for (int i = 0; i < 3; ++i) {
    // Four random steps, each of which goes forward, so a crack wanders sideways but never doubles
    // back.
    Path crack{kZero};
    for (int step = 0; step < 4; ++step)
      crack.push_back(crack.back() + Vec3(random.Range(-0.4f, 0.4f), 0.f, random.Range(0.6f, 1.6f)));
    wear += Band(Beside(crack, -0.03f, kLift), Beside(crack, 0.03f, kLift), kTarmac.Shaded(0.7f))
                .Transform(somewhere());
  }
  return wear;
}

/// A coloured strip along each gutter tells the districts apart, and its bays stream by.
Shape ParkingBays(const Path& line) {
  constexpr float kInner = 5.8f;
  constexpr Rgba kColors[] = {Rgba::Hex(0x4f7fb8), Rgba::Hex(0xa86452), Rgba::Hex(0x4aa59c),
                              Rgba::Hex(0xa8904c)};
  const Pose start = PoseAlong(line, 0.f);
  // Indexed by `District`, so the colours must keep that enum's order. The district is looked up
  // behind the right-hand pavement, so the two sides of one street can differ.
  const Rgba color = kColors[static_cast<int>(DistrictAt(PoseAlong(line, 46.f, kFrontage).position))];
  const Shape ticks = Patch({(kInner + kRoadHalfWidth) / 2.f, 2.f * kLift, 4.f},
                            {kRoadHalfWidth - kInner, kLineWidth}, kPaint)
                          .Repeat(13, kForward * 7.f);
  // The strip begins at the outer edge of the white line, as both lie at the same height.
  return Band(Beside(line, kInner + kLineWidth / 2.f, kLift), Beside(line, kRoadHalfWidth, kLift), color,
              color.Shaded(0.85f)) +
         Line(line, kInner, kPaint) + ticks.Copy().Transform(start);
}

/// Red and white along the right-hand kerb.
Shape RacingKerb(const Path& line) {
  constexpr float kStripe = 2.f;
  Shape stripes;
  const float length = LengthOf(line);
  // Only every second stripe is painted; the kerb itself shows in the 2 m between.
  for (float along = 0.f; along + kStripe < length; along += 2.f * kStripe) {
    const Path piece{PoseAlong(line, along).position, PoseAlong(line, along + kStripe).position};
    // Follows the slope of the kerb, 2 cm above it, from the road's edge to the kerb's top.
    stripes += Band(Beside(piece, kRoadHalfWidth, 2.f * kLift),
                    Beside(piece, kKerbTop, kKerbHeight + 2.f * kLift), palette::kRed);
  }
  return stripes;
}

}  // namespace

void AddMarkings(Scenery& scenery) {
  // A fixed seed gives the same wear on each run. The streets share the stream, so a change to one
  // shifts the wear of those after it.
  RandomStream random(11);
  const Shape approach = Approach();
  for (const Street& street : TheLayout().streets) {
    const Path line = Carriageway(street);
    if (!street.HasTraffic()) {
      if (line.front().x < kRingReach) scenery.markings += Dashes(line, 0.f, kPaint) + Wear(line, random);
      continue;
    }
    // The helpers for bays and kerbs dress the right-hand side only, so the reversed line serves
    // the left.
    const Path back(line.rbegin(), line.rend());
    if (street.kind == StreetKind::Ring && line.size() > 2)
      scenery.markings += RacingKerb(line) + RacingKerb(back);
    if (street.kind == StreetKind::Town) {
      scenery.markings += Dashes(line, 0.f, palette::kYellow) + Wear(line, random);
      scenery.markings += ParkingBays(line) + ParkingBays(back);
    } else {
      for (const float side : {-1.f, 1.f}) {
        scenery.markings += Line(line, side * 0.22f, palette::kYellow) + Line(line, side * 7.5f, kPaint);
        scenery.markings += Dashes(line, side * 2.4f, kPaint);
      }
    }
    for (const auto& [junction, mouth] : {std::pair(street.from, line.front()), {street.to, line.back()}}) {
      const Vec3 centre = TheLayout().junctions[junction].position;
      // Approach() is drawn for traffic heading along +z, so turning it from the mouth towards the
      // centre puts its stop line on the incoming side.
      scenery.markings += approach.Copy().Transform(Pose{centre, LookRotation(centre - mouth)});
    }
  }
}

}  // namespace ks::content::city
