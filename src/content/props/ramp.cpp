/*
 * Builds a take-off ramp from one side-on line of points, which both the collider and the visible
 * model share, so that the wheels meet the surface the player sees. The model paints the solid and
 * lays markings over each piece of that line.
 */
#include "content/props/ramp.h"

#include "content/modelling/shapes.h"

namespace ks::content {
namespace {

constexpr float kPieceLength = 2.f;
constexpr float kPieceTurn = 2.5f;  ///< Degrees. More than this, and the suspension bottoms out.
constexpr float kPaintLift = 0.015f;

}  // namespace

std::vector<Vec2> Ramp::Profile() const {
  std::vector<Vec2> points(1);
  // At 15 degrees this makes five pieces of 2 metres, at 2.5 to 12.5 degrees. The straight follows
  // at the full angle, so the last turn is never more than one step either.
  for (float slope = kPieceTurn; slope < angle; slope += kPieceTurn)
    points.push_back(points.back() + OnCircle(slope) * kPieceLength);
  points.push_back(points.back() + OnCircle(angle) * straight);
  return points;
}

Shape Ramp::Solid() const {
  Outline side = Profile();
  // One point on the ground under the lip is enough, as the outline closes from there back to the
  // foot.
  side.emplace_back(side.back().x, 0.f);
  return shapes::ExtrudeSide(side, width);
}

Shape Ramp::Model() const {
  Shape model = Solid()
                    .Paint(palette::kOrange)
                    .PaintWhere([](Vec3, Vec3 normal) { return normal.y > 0.5f; }, palette::kCharcoal);
  const std::vector<Vec2> profile = Profile();
  const float half = width * 0.5f;
  for (size_t i = 1; i < profile.size(); ++i) {
    const auto at = [&](float x, float along) {
      const Vec2 point = Lerp(profile[i - 1], profile[i], along);
      // The markings float just above the surface, as two faces in the same plane would flicker.
      return Vec3(x, point.y + kPaintLift, point.x);
    };
    const float arm = half * 0.6f;
    // The middle lies half a piece further on than the arm's end, so with its mirror image this
    // makes an arrow that points up the ramp.
    model += shapes::Quad(at(0.f, 0.55f), at(0.f, 0.95f), at(arm, 0.45f), at(arm, 0.05f))
                 .Paint(palette::kYellow)
                 .Mirror();
    model += shapes::Beam(at(half - 0.15f, 0.f), at(half - 0.15f, 1.f), {0.34f, 0.1f})
                 .Paint(i % 2 ? palette::kWhite : palette::kOrange)
                 .Mirror();
  }
  return model;
}

}  // namespace ks::content
