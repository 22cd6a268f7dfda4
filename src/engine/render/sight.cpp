#include "engine/render/sight.h"

namespace ks::inline engine {
namespace {

constexpr int kSearchSteps = 12;  // Each keeps two thirds of the stretch of the line left to search.

/// Metres from the box to a point.
float Gap(const Bounds& bounds, Vec3 point) { return Distance(point, bounds.ClosestPoint(point)); }

float ClearShare(float gap, float reach) { return Clamp01((gap - reach) / Sight::kFadeGap); }

}  // namespace

/// Metres by which the box keeps clear of the line as it widens from the eye to the subject, at its nearest.
/// The gap from a box to a point moving along a line rises on either side of its least, and the reach grows
/// evenly, so a search by thirds finds that least.
float Sight::ClearanceOf(const Bounds& bounds) const {
  const float farReach = std::max(kLineReach, subjectReach);
  const auto clearance = [&](float share) {
    return Gap(bounds, Lerp(eye, subject, share)) - Lerp(kLineReach, farReach, share);
  };
  float from = 0.f;
  float to = 1.f;
  for (int step = 0; step < kSearchSteps; ++step) {
    const float nearFrom = Lerp(from, to, 1.f / 3.f);
    const float nearTo = Lerp(from, to, 2.f / 3.f);
    if (clearance(nearFrom) < clearance(nearTo)) {
      to = nearTo;
    } else {
      from = nearFrom;
    }
  }
  return clearance((from + to) * 0.5f);
}

float Sight::OpacityOf(const Bounds& bounds) const {
  if (bounds.IsEmpty()) return 1.f;
  // Filmed from at the subject, as in first person, nothing stands between: what passes close by stays.
  const Vec3 line = subject - eye;
  const float length = Length(line);
  if (length <= kLensReach) return 1.f;
  // A quick answer for most: the sphere round the box lies well clear of the line.
  const Vec3 centre = bounds.Center();
  const float along = Clamp01(Dot(centre - eye, line) / Square(length));
  const float radius = Length(bounds.Size()) * 0.5f;
  const float reach = std::max({kLensReach, kLineReach, subjectReach}) + kFadeGap;
  if (Distance(centre, eye + line * along) - radius > reach) return 1.f;
  // Wholly beyond the subject and what belongs to it, as a car that the bike rides up to, it hides nothing.
  const Vec3 ahead = line / length;
  if (Dot(centre - eye, ahead) - Dot(glm::abs(ahead), bounds.Size() * 0.5f) >= length + subjectReach)
    return 1.f;

  const float byLine = Lerp(kFaintest, 1.f, ClearShare(ClearanceOf(bounds), 0.f));
  return std::min(ClearShare(Gap(bounds, eye), kLensReach), byLine);
}

}  // namespace ks::inline engine
