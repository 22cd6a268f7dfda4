// Every leap has a safe point far enough before it to reach its speed again from a standstill.
#include "content/levels/course.h"
#include "content/levels/course_props.h"
#include "content/levels/levels.h"
#include "content/world/trigger.h"
#include "world/hazards/crash_objects.h"

namespace ks::content {
namespace {

using course_props::Airship;
using course_props::Balloon;
using course_props::Gulls;
using foundation::GameMode;
using Support = CourseLook::Support;

/// Over the edge, down, and level again.
Course& Plunge(Course& course, float degrees, float length, float crest) {
  // Callers give the drop as a positive angle, so 28 becomes Slope(-28). The nitro comes at the
  // foot of the straight, before the road levels out again.
  return course.Slope(-degrees, crest).Straight(length).Nitro().Slope(0.f, 130.f);
}

}  // namespace

/// Wide and railed, straight at the skyline and then along the quay.
void BuildHarbourDrop(Node& root) {
  const CourseLook look{palette::kAsphalt, palette::kOrange, palette::kSteel};
  Course course(root, GameMode::Megaramp, Facing({1400.f, 205.f, -330.f}, -90.f), "HARBOUR DROP", look, 16.f);
  // A first mega ramp forgives a bad landing.
  Node& mercy = course.Place("SkipCrash");
  // At 20 across, the box overlaps the 16 wide road, so no line down the course passes beside it.
  AddTrigger<BoxCollider>(mercy, Vec3(20.f, 10.f, 2.f));
  mercy.Add<world::SkipCrashComponent>();

  // The offset is taken from where the course has got to, so moving this call along the chain
  // moves the airship too.
  course.Decorate(Airship("KICKSTAND", palette::kOrange).Rotate(Vec3(0.f, 60.f, 0.f)), {75.f, -25.f, 190.f});
  // The second number of a leap is its gap. Gaps widen along each of these courses, here from 36
  // to 42.
  Plunge(course, 28.f, 95.f, 45.f).SafePoint().Nitro().Coins(6).Straight(45.f).Leap(10.f, 36.f, 150.f);
  course.SafePoint().Decorate(Balloon(0), {-40.f, 20.f, 110.f}).Bend(90.f, 105.f);
  // The two bends cancel out, so the course keeps the heading that the 90 degree bend gave it.
  course.Bend(20.f, 120.f).Bend(-20.f, 120.f).SafePoint().Nitro().Coins(8).Straight(40.f);
  course.Decorate(Balloon(1), {34.f, 14.f, 90.f}).Leap(11.f, 42.f, 170.f).Coins(4).Finish();
  // Unlike the offsets given to the course, both points are in the level's own space. Move them
  // along if the start pose changes.
  AddPostcard(root, {1235.f, 158.f, -362.f}, {900.f, 70.f, -250.f});
}

/// Hung from balloons, swooping along the south beach.
void BuildGullRun(Node& root) {
  const CourseLook look{Rgba::Hex(0x2a7f93), palette::kYellow, palette::kCream, Support::Balloons};
  Course course(root, GameMode::Megaramp, Facing({760.f, 265.f, -1010.f}, -35.f), "GULL RUN", look, 14.f);
  course.Decorate(Gulls(9, 1), {16.f, 3.f, 40.f});
  Plunge(course, 32.f, 70.f, 40.f).SafePoint().Bend(-55.f, 100.f).Nitro().Coins(6).Straight(45.f);
  course.Decorate(Gulls(12, 2), {-18.f, 10.f, 70.f}).Leap(10.f, 42.f, 150.f).SafePoint();
  // 40, -80 and 40 add up to zero, so this S, which ends on the next line, leaves the heading as
  // it was.
  course.Width(12.f).Bend(40.f, 85.f).Coins(3).Bend(-80.f, 85.f).Decorate(Gulls(9, 3), {0.f, 12.f, 40.f});
  course.Bend(40.f, 85.f).SafePoint().Rails(false).Nitro().Coins(8).Straight(45.f);
  course.Decorate(Airship("GULL RUN", palette::kTeal), {-48.f, 6.f, 150.f}).Leap(11.f, 48.f, 160.f);
  // Rails and width hold until they are set again. The rails come back for the landing and the
  // bend, then go for the last climb and leap.
  course.Rails(true).SafePoint().Bend(90.f, 95.f).SafePoint().Rails(false);
  course.Slope(4.f, 200.f).Coins(5).Slope(0.f, 400.f).Straight(35.f);
  course.Decorate(Gulls(14, 4), {15.f, 9.f, 80.f}).Leap(12.f, 54.f, 170.f).Finish();
  AddPostcard(root, {545.f, 216.f, -848.f}, {330.f, 180.f, -765.f});
}

/// A narrow ribbon on jets that winds down around the towers, mostly without rails.
void BuildEdgeOfTheSky(Node& root) {
  const CourseLook look{Rgba::Hex(0x2c2358), Rgba::Hex(0xe8248f), palette::kNavy, Support::Jets, 0.45f};
  Course course(root, GameMode::Megaramp, Facing({1050.f, 560.f, 420.f}, -90.f), "EDGE OF THE SKY", look,
                12.f);
  Plunge(course, 42.f, 130.f, 35.f).SafePoint().Rails(false).Nitro().Coins(7).Straight(40.f);
  course.Decorate(Airship("NO LIMITS", palette::kPink).Rotate(Vec3(0.f, 90.f, 0.f)), {0.f, 34.f, 75.f});
  course.Leap(11.f, 50.f, 160.f)
      .SafePoint()
      .Width(10.f)
      .Bend(-25.f, 130.f)
      .Bend(50.f, 130.f)
      .Bend(-25.f, 130.f);
  // The road is at its narrowest, 7, through the nitro and coins, then widens to 10 for 20 before
  // the leap.
  course.SafePoint().Width(7.f).Nitro().Coins(8).Straight(30.f).Width(10.f).Straight(20.f).Leap(12.f, 56.f,
                                                                                                170.f);
  // Rails guard the long descending half turn. The slope goes back to 0 after it, so that the
  // second plunge starts from level road.
  course.Rails(true)
      .SafePoint()
      .Slope(-6.f, 250.f)
      .Bend(-180.f, 110.f)
      .Slope(0.f, 150.f)
      .SafePoint()
      .Rails(false);
  // Much gentler than the first plunge: 16 degrees for 30, where that one had 42 for 130.
  Plunge(course, 16.f, 30.f, 220.f).Coins(5).Straight(35.f);
  course.Decorate(Balloon(3), {26.f, 10.f, 70.f}).Leap(12.f, 60.f, 170.f).SafePoint();
  course.Width(8.f)
      .Bend(30.f, 140.f)
      .Bend(-30.f, 140.f)
      .Width(10.f)
      .Coins(7)
      .Straight(25.f)
      .Leap(12.f, 62.f, 180.f)
      .Finish();
  AddPostcard(root, {800.f, 452.f, 452.f}, {480.f, 330.f, 350.f});
}

}  // namespace ks::content
