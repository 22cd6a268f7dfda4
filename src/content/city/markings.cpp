// Paint on the roads.
#include "content/city/scenery.h"
#include "content/modelling/shapes.h"

namespace ks::content::city {
namespace {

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
  for (float along = 4.5f; along + 6.f < length; along += kPeriod)
    dashes += Line({PoseAlong(line, along).position, PoseAlong(line, along + 3.f).position}, right, color);
  return dashes;
}

/// The crossing, stop line and arrow of an arm that comes from -z to a junction at the origin.
Shape Approach() {
  Shape paint = Patch({-6.6f, kLift, -11.8f}, {0.65f, 3.4f}, kPaint).Repeat(12, kRight * 1.2f);
  paint += Patch({4.f, kLift, -kStopLine}, {7.2f, 0.5f}, kPaint);
  const Outline arrow{{-0.14f, 0.f}, {-0.14f, 3.f}, {-0.6f, 3.f}, {0.f, 5.f},
                      {0.6f, 3.f},   {0.14f, 3.f},  {0.14f, 0.f}};
  return paint + shapes::Floor(arrow, kLift).Move({kLaneOffset, 0.f, -25.f}).Paint(kPaint);
}

/// Manhole covers and mended patches, so that no two streets are alike.
Shape Wear(const Path& line, RandomStream& random) {
  const auto somewhere = [&] {
    return PoseAlong(line, random.Range(14.f, 78.f), random.Range(1.5f, 4.f) * Sign(random.Value() - 0.5f));
  };
  return shapes::Floor(outlines::Circle(0.5f, 8), kLift)
             .Paint(palette::kCharcoal.Shaded(1.2f))
             .Transform(somewhere()) +
         Patch(kUp * (kLift / 2.f), {random.Range(1.4f, 2.2f), random.Range(3.f, 8.f)}, kTarmac.Shaded(0.84f))
             .Transform(somewhere());
}

}  // namespace

void AddMarkings(Scenery& scenery) {
  RandomStream random(11);
  const Shape approach = Approach();
  for (const Street& street : TheLayout().streets) {
    if (!street.HasTraffic()) continue;
    const Path line = Carriageway(street);
    if (street.kind == StreetKind::Town) {
      scenery.markings += Dashes(line, 0.f, palette::kYellow) + Wear(line, random);
      for (const float side : {-1.f, 1.f}) scenery.markings += Line(line, side * 5.8f, kPaint.Shaded(0.85f));
    } else {
      for (const float side : {-1.f, 1.f}) {
        scenery.markings += Line(line, side * 0.22f, palette::kYellow) + Line(line, side * 7.5f, kPaint);
        scenery.markings += Dashes(line, side * 2.4f, kPaint);
      }
    }
    for (const auto& [junction, mouth] : {std::pair(street.from, line.front()), {street.to, line.back()}}) {
      const Vec3 centre = TheLayout().junctions[junction].position;
      scenery.markings += approach.Copy().Transform(Pose{centre, LookRotation(centre - mouth)});
    }
  }
}

}  // namespace ks::content::city
