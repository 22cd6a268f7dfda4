/*
 * Turns a race's JSON entry into a line through the city's streets, and answers questions about
 * places along it. The route names junctions; the street between each pair is found, turned to
 * lead onwards and added to the line, while real bends are rounded and the other streets at each
 * junction are noted for closing. Start and finish are measured on the finished line, so the route
 * has to be followed before they are set.
 */
#include "content/racing/course.h"

#include <algorithm>

namespace ks::content {
namespace {

using city::TheLayout;

// About 45 degrees.
constexpr float kStraightOn = 0.7f;  ///< The cosine of the most that a street may bend and still lead on.
constexpr float kCornerReach =
    30.f;  ///< From a junction's centre. Any more, and the line meets the traffic lights.
constexpr int kCornerSteps = 12;

/// Its centre line, leading away from `junction`.
Path Leaving(const city::Street& street, int junction) {
  Path line = street.centreLine;
  if (street.to == junction) std::ranges::reverse(line);
  return line;
}

Vec3 HeadingOf(const Path& line) { return Normalized(Flat(line[1] - line[0])); }

int JunctionAt(const Json& place) {
  // Places are written in units of the city's pitch and snap to the nearest junction, so they
  // needn't be exact.
  return TheLayout().NearestJunction(city::AtHeight(place.AsVec2() * city::kPitch));
}

Path StreetBetween(int from, const Json& to) {
  for (const int index : TheLayout().junctions[from].streets) {
    const city::Street& street = TheLayout().streets[index];
    if ((street.from == from ? street.to : street.from) == JunctionAt(to)) return Leaving(street, from);
  }
  to.Fail("no street leads here from the junction before");
}

/// Replaces the corner where `line` ends and `next` begins by a racing line, which clips the inside kerb.
void RoundCorner(Path& line, Path& next) {
  const Vec3 centre = line.back();
  // Entry and exit are measured before any points go, as the cuts below would shorten the lines
  // they are measured along.
  const Vec3 entry = city::PoseAlong(line, city::LengthOf(line) - kCornerReach).position;
  const Vec3 exit = city::PoseAlong(next, kCornerReach).position;
  // The extra metre also takes out points right beside entry or exit, which would leave tiny
  // pieces with unsteady headings.
  const auto isCut = [&](Vec3 point) { return Distance(point, centre) < kCornerReach + 1.f; };
  while (isCut(line.back())) line.pop_back();
  std::erase_if(next, isCut);
  for (int step = 0; step <= kCornerSteps; ++step) {
    const float t = Fraction(step, kCornerSteps);
    // A quadratic curve that sets off along one street and arrives along the other, pulled towards
    // the centre without reaching it. At a right angle its middle passes 7.5 metres from the
    // centre along each street, about 10.6 in all.
    line.push_back(Lerp(Lerp(entry, centre, t), Lerp(centre, exit, t), t));
  }
  next.insert(next.begin(), exit);
}

void CloseSideStreets(RaceCourse& course, int junction, Vec3 arriving, Vec3 leaving) {
  for (const int index : TheLayout().junctions[junction].streets) {
    const Path line = Leaving(TheLayout().streets[index], junction);
    const Vec3 heading = HeadingOf(line);
    // Headings lead away from the junction, so the street the riders came by points against
    // `arriving`. That one and the one they leave by stay open.
    if (Dot(heading, leaving) > kStraightOn || Dot(heading, -arriving) > kStraightOn) continue;
    course.sideStreets.push_back(city::PoseAlong(line, city::kStopLine));
  }
}

void FollowRoute(RaceCourse& course, const Json& route) {
  const std::span<const Json> places = route.Items();
  if (places.size() < 2) route.Fail("a route needs two junctions");
  Path& line = course.line = StreetBetween(JunctionAt(places[0]), places[1]);
  for (size_t i = 2; i < places.size(); ++i) {
    const int junction = JunctionAt(places[i - 1]);
    Path next = StreetBetween(junction, places[i]);
    // The heading and the corner's pose both need the line to end at the junction's centre, so
    // they are taken before RoundCorner cuts that end away.
    const Vec3 arriving = Normalized(Flat(line.back() - line[line.size() - 2]));
    CloseSideStreets(course, junction, arriving, HeadingOf(next));
    if (Dot(arriving, HeadingOf(next)) < kStraightOn) {
      course.corners.push_back({{line.back() + arriving * city::kStopLine, LookRotation(arriving)},
                                Sign(Dot(HeadingOf(next), RightOf(arriving)))});
      RoundCorner(line, next);
    }
    // The first point of `next` is already the end of `line`: the junction's centre on a straight,
    // or the curve's exit after a corner, which RoundCorner puts there for this purpose.
    line.insert(line.end(), next.begin() + 1, next.end());
  }
}

}  // namespace

RaceCourse RaceCourse::FromJson(const Json& entry) {
  entry.AllowOnly({"id", "title", "color", "trim", "route", "start", "runOff", "checkpoints", "nitro"});
  RaceCourse course;
  course.id = entry["id"].AsText();
  course.title = entry["title"].AsText();
  course.color = entry["color"].AsColor();
  course.trim = entry["trim"].AsColor();
  FollowRoute(course, entry["route"]);
  course.start = entry["start"].AsFloat();
  // The run-off is measured back from the end of the line, whose length already allows for the
  // rounded corners.
  course.finish = city::LengthOf(course.line) - entry["runOff"].AsFloat();
  if (course.Length() <= 0.f) entry.Fail("the finish lies before the start");
  course.checkpoints = entry["checkpoints"].AsInt();
  for (const Json& distance : entry["nitro"].Items()) course.nitro.push_back(distance.AsFloat());
  return course;
}

float RaceCourse::ClearanceAt(float distance) const {
  const Vec3 place = At(distance).position;
  return Distance(TheLayout().junctions[TheLayout().NearestJunction(place)].position, place);
}

float RaceCourse::BetweenJunctions(float distance) const {
  while (distance > 0.f && ClearanceAt(distance) < 2.f * city::kStopLine) distance -= 5.f;
  return distance;
}

Path RaceCourse::Sampled(float from, float spacing, float beyond) const {
  const float to = Length() + beyond;
  // Rounding up means that the gaps are never wider than asked for: 100 metres at a spacing of 30
  // gives four gaps of 25, and five points with both ends.
  const int steps = CeilToInt((to - from) / spacing);
  Path points;
  for (int i = 0; i <= steps; ++i) points.push_back(At(Lerp(from, to, Fraction(i, steps))).position);
  return points;
}

}  // namespace ks::content
