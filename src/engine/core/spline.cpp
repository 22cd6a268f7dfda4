/*
 * Turns knots into samples at equal distances along a smooth curve, and answers queries from those
 * samples alone. The constructor drops repeated knots, picks a direction at each, traces the
 * curves densely to measure them, then resamples the trace. Equal spacing lets Evaluate go from a
 * fraction straight to an index, and lets Nearest skip whole runs of segments by their bounding
 * spheres. Fewer than two distinct knots leave no samples.
 */
#include "engine/core/spline.h"

#include <tuple>

namespace ks::inline engine {
namespace {

constexpr float kSampleSpacing = 0.5f;  ///< Metres. A bend of 20 m radius is then right to 2 mm.
constexpr int kLeastSteps = 16;
// Segments that share one bounding sphere in Nearest.
constexpr size_t kRunLength = 48;

// Blending shortens the tangent and tilts `up` off the perpendicular, so both are restored here.
Spline::Point Blend(const Spline::Point& a, const Spline::Point& b, float t) {
  const Vec3 tangent = Normalized(Lerp(a.tangent, b.tangent, t));
  return {Lerp(a.position, b.position, t), tangent, Normalized(ProjectOnPlane(Lerp(a.up, b.up, t), tangent)),
          Lerp(a.fraction, b.fraction, t)};
}

/// The direction through each knot, from the one before it to the one after. The longer chord counts for
/// more, so a long straight is hardly bent by the short chords of the curve that follows it.
std::vector<Vec3> Directions(const std::vector<Spline::Knot>& knots, bool closed) {
  // Needs two knots or more. A closed list ends with a copy of its first knot, so for A, B, C, A
  // both ends combine the chords C to A and A to B, and the joint is smooth. An open end uses its
  // one chord twice.
  const size_t last = knots.size() - 1;
  const auto chord = [&](size_t i) { return knots[i + 1].position - knots[i].position; };
  std::vector<Vec3> directions;
  for (size_t i = 0; i <= last; ++i) {
    const Vec3 in = chord(i > 0 ? i - 1 : closed ? last - 1 : 0);
    const Vec3 out = chord(i < last ? i : closed ? 0 : last - 1);
    directions.push_back(Normalized(in + out));
  }
  return directions;
}

/// Close points along the Hermite curves between the knots. Their `fraction` is the distance covered.
std::vector<Spline::Point> Trace(const std::vector<Spline::Knot>& knots,
                                 const std::vector<Vec3>& directions) {
  std::vector<Spline::Point> points{{knots.front().position, directions.front(), knots.front().up, 0.f}};
  for (size_t i = 0; i + 1 < knots.size(); ++i) {
    const Vec3 chord = knots[i + 1].position - knots[i].position;
    const Vec3 leave = directions[i] * Length(chord);
    const Vec3 arrive = directions[i + 1] * Length(chord);
    // On a straight, `leave` and `arrive` equal the chord, so `square` and `cube` vanish and the
    // curve runs at even speed.
    const Vec3 square = 3.f * chord - 2.f * leave - arrive;
    const Vec3 cube = leave + arrive - 2.f * chord;
    // Twice as dense as the final samples: a chord of 20 m gets 80 steps.
    const int steps = std::max(kLeastSteps, CeilToInt(2.f * Length(chord) / kSampleSpacing));
    // Starts at 1, as the point at step 0 is already there as the end of the previous segment.
    for (int step = 1; step <= steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      const Vec3 position = knots[i].position + t * (leave + t * (square + t * cube));
      // The tangent is the derivative of the position polynomial above.
      points.push_back({position, Normalized(leave + t * (2.f * square + 3.f * t * cube)),
                        Lerp(knots[i].up, knots[i + 1].up, t),
                        points.back().fraction + Distance(points.back().position, position)});
    }
  }
  return points;
}

}  // namespace

Spline::Spline(std::span<const Vec3> positions, bool closed)
    : Spline(std::vector<Knot>(positions.begin(), positions.end()), closed) {}

Spline::Spline(std::span<const Knot> givenKnots, bool closed) {
  std::vector<Knot> knots(givenKnots.begin(), givenKnots.end());
  // The closing knot goes in before repeats are removed, so a list that already ends where it
  // began gets no segment of zero length.
  if (closed && !knots.empty()) knots.push_back(knots.front());
  const auto repeats =
      std::ranges::unique(knots, [](Vec3 a, Vec3 b) { return Approximately(a, b); }, &Knot::position);
  knots.erase(repeats.begin(), repeats.end());
  if (knots.size() < 2) return;

  const std::vector<Point> trace = Trace(knots, Directions(knots, closed));
  length_ = trace.back().fraction;
  const int steps = std::max(kLeastSteps, CeilToInt(length_ / kSampleSpacing));
  // Kept from one sample to the next: distances only grow, so the trace is walked once.
  size_t next = 1;
  for (int step = 0; step <= steps; ++step) {
    const float fraction = static_cast<float>(step) / static_cast<float>(steps);
    while (next + 1 < trace.size() && trace[next].fraction < fraction * length_) ++next;
    const float t = InverseLerp(trace[next - 1].fraction, trace[next].fraction, fraction * length_);
    samples_.push_back(Blend(trace[next - 1], trace[next], t));
    // Blend left a distance in metres here; from now on the field runs from 0 to 1.
    samples_.back().fraction = fraction;
  }
  // No sample of a run is further from its middle one than the way along the curve.
  constexpr size_t kSamplesFromMiddle = kRunLength / 2 + 1;
  // At a spacing of 0.5 m this is 25 steps, or 12.5 m. The samples of a full run lie at most 24
  // steps from the middle, which leaves one to spare.
  const float radius = length_ / static_cast<float>(steps) * static_cast<float>(kSamplesFromMiddle);
  for (size_t first = 0; first + 1 < samples_.size(); first += kRunLength)
    runs_.push_back({samples_[std::min(first + kRunLength / 2, samples_.size() - 1)].position, radius});
}

Spline::Point Spline::Evaluate(float fraction) const {
  if (IsEmpty()) return {};
  const int last = static_cast<int>(samples_.size()) - 1;
  const float place = Clamp01(fraction) * static_cast<float>(last);
  // Stops one short of the last sample so that `index + 1` exists. With 5 samples, fraction 1
  // gives place 4, index 3 and a blend of 1.
  const int index = Clamp(FloorToInt(place), 0, last - 1);
  return Blend(samples_[index], samples_[index + 1], place - static_cast<float>(index));
}

Spline::Point Spline::Nearest(Vec3 position) const {
  if (IsEmpty()) return {};
  float bound = kInfinity;
  // Each centre is itself a sample, so the nearest point is no further away than the nearest
  // centre.
  for (const Run& run : runs_) bound = std::min(bound, LengthSquared(run.center - position));
  bound = std::sqrt(bound);

  float bestSquare = kInfinity;
  size_t best = 0;
  float bestT = 0.f;
  for (size_t run = 0; run < runs_.size(); ++run) {
    // Skips a run whose sphere lies wholly beyond the bound: with a bound of 10 and a radius of
    // 12.5, any centre over 22.5 away.
    if (LengthSquared(runs_[run].center - position) > Square(bound + runs_[run].radius)) continue;
    for (size_t i = run * kRunLength; i < std::min((run + 1) * kRunLength, samples_.size() - 1); ++i) {
      const Vec3 step = samples_[i + 1].position - samples_[i].position;
      const Vec3 offset = position - samples_[i].position;
      // Projects onto the segment's line and clamps to its ends.
      const float t = Clamp01(Dot(offset, step) / LengthSquared(step));
      const float square = LengthSquared(offset - step * t);
      if (square < bestSquare) std::tie(bestSquare, best, bestT) = std::tuple(square, i, t);
    }
  }
  return Blend(samples_[best], samples_[best + 1], bestT);
}

}  // namespace ks::inline engine
