#include "content/racing/dressing.h"
#include "content/racing/racing.h"
#include "content/world/gates.h"
#include "content/world/markers.h"
#include "content/world/pickups.h"
#include "engine/core/assets.h"
#include "world/racing/closed_course.h"

namespace ks::content {
namespace {

constexpr float kRoadWidth = 2.f * city::kRoadHalfWidth;
constexpr int kRivalSpots = 8;
constexpr float kGridPitch = 2.2f;
constexpr float kPathLead = 26.f;  ///< The path begins this far behind the line, so that the grid is on it.
constexpr float kKnotSpacing = 4.f;
/// The path runs on past the line, and riders brake where it ends: those who come in after them then halt
/// short of them, and none stands in the shot of the player's finish. Every race has more road than this
/// beyond.
constexpr float kRunOff = 45.f;
/// Riders take lanes up to two fifths of this from the middle: between the two streams of traffic.
constexpr float kPathHalfWidth = 4.f;

/// In staggered pairs down the middle of the road, with the player last.
void AddGrid(world::MissionDataComponent& level, const RaceCourse& course) {
  const auto add = [&](std::string name, int place, float right) -> Node& {
    const float behind = 3.f + kGridPitch * static_cast<float>(place);
    Node& spot = level.GetNode().AddChild(std::move(name), course.At(-behind, right));
    AddGridBox(spot);
    return spot;
  };
  for (int i = 0; i < kRivalSpots; ++i)
    level.otherSpots.emplace_back(add("OtherSpot", i, i % 2 ? -1.4f : 1.4f));
  level.playerSpot = add("PlayerSpot", kRivalSpots, 0.f);
}

void AddCheckPoints(Node& path, const RaceCourse& course) {
  // The finish opens with the last one, and must be up before it comes into sight.
  constexpr float kLastBeforeFinish = 170.f;
  Ref<world::CheckPoint> last;
  for (int i = 1; i <= course.checkpoints; ++i) {
    const Pose pose = course.At(
        course.BetweenJunctions((course.Length() - kLastBeforeFinish) * Fraction(i, course.checkpoints)));
    world::CheckPoint& point = BuildCheckPoint(path.AddChild("CheckPoint", pose), kRoadWidth);
    if (last) last->activeNextPoint = point;
    last = point;
  }
}

/// A fall costs the player a few seconds, not the way back to the last checkpoint.
void AddSafePoints(Node& root, const RaceCourse& course) {
  constexpr float kSpacing = 70.f;
  for (float at = kSpacing; at < course.Length() - kSpacing / 2.f; at += kSpacing)
    BuildSafePoint(root.AddChild("SafePoint", course.At(at)), kRoadWidth);
}

/// The path's points, with those past the finish drawn in to the line: the guide ends there, and it still has
/// a point for each knot of the path, since it moves on by the share of the path that the rider has ridden.
Path GuideTo(const RaceCourse& course, Path line) {
  const Vec3 finish = course.At(course.Length()).position;
  const float spacing = (course.Length() + kRunOff + kPathLead) / static_cast<float>(line.size() - 1);
  for (size_t i = 0; i < line.size(); ++i) {
    if (static_cast<float>(i) * spacing - kPathLead > course.Length()) line[i] = finish;
  }
  return line;
}

void BuildRace(Node& root, const RaceCourse& course) {
  auto& level = root.Add<world::MissionDataComponent>();
  level.gameMode = foundation::GameMode::Racing;
  AddGrid(level, course);

  const Path line = course.Sampled(-kPathLead, kKnotSpacing, kRunOff);
  Node& path = root.AddChild("Path");
  level.path = path.Add<world::RacePath>();
  level.path->spline = Spline(line);
  level.path->size = kPathHalfWidth;
  level.path->runOff = kRunOff;
  level.path->UpdateLength();
  root.Add<world::ClosedCourse>().path = level.path;
  AddCheckPoints(path, course);
  // A bike's nose meets the trigger about two metres early; so the player finishes where the rivals do.
  BuildFinish(root.AddChild("Finish", course.At(course.Length() + 2.f)), kRoadWidth).type =
      foundation::MissionType::Racing;
  AddGuideLine(root, GuideTo(course, line));

  AddSafePoints(root, course);
  for (const float at : course.nitro) BuildNitro(root.AddChild("ItemNitro", course.At(at)));
  DressRace(root, course);
}

std::vector<RaceCourse> ReadCourses(const Json& file) {
  std::vector<RaceCourse> courses;
  for (const Json& entry : file["list"].Items()) courses.push_back(RaceCourse::FromJson(entry));
  return courses;
}

}  // namespace

void RegisterRaces() {
  for (const RaceCourse& course : Assets::RequireJson("levels/races.json", ReadCourses)) {
    Resources::Register<Template>("levels/" + course.id, [course] {
      return MakeTemplate(course.id, [course](Node& root) { BuildRace(root, course); });
    });
  }
}

}  // namespace ks::content
