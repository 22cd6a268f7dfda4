// Every hazard leaves a way past that is always open, and the coins show it.
#include "content/hazards/hazards.h"
#include "content/levels/course.h"
#include "content/levels/course_props.h"
#include "content/levels/levels.h"
#include "world/hazards/change_position_component.h"

namespace ks::content {
namespace {

using foundation::GameMode;
using Support = CourseLook::Support;

// Signs that multiply offsets along kRight, so negating one gives the opposite side.
constexpr float kLeft = -1.f;
constexpr float kRightSide = 1.f;

/// Leads the riding line to the side that the hazard leaves open, and returns once it is level with it.
Course& Dodge(Course& course, float hazardSide, float room) {
  // Centres the line in a strip of `room` along the edge away from the hazard. On a road 12 wide
  // with room 4 and a hazard on the left, Keep gets (12 - 4) / 2 = 4, the middle of the strip from
  // 2 to 6. `room` must not exceed the width, or the line swings to the hazard's side. The line
  // stays there until the next Keep, so courses call Keep(0.f) after a run of hazards.
  return course.Keep(-hazardSide * (course.CurrentWidth() - room) / 2.f).Straight(13.f).Coins(2);
}

void Barrels(Course& course, float side) {
  const float half = course.CurrentWidth() / 2.f;
  Dodge(course, side, half);
  // Fills one half of the road from near the middle to near the edge, in a zigzag 1.2 deep. On a
  // road 13 wide, x takes 0.6, 2.1, 3.6 and 5.1, and stops before 5.9.
  for (float x = 0.6f, z = 0.f; x < half - 0.6f; x += 1.5f, z = 1.2f - z)
    BuildExplosiveBarrel(course.Place("Barrel", {side * x, 0.02f, z}));
  course.Straight(7.f);
}

/// A different place on each visit.
void Crates(Course& course, const std::string& key) {
  // The approach is laid before the stack is placed, so that the crates stand at its end.
  Node& stack = course.Keep(0.f).Straight(20.f).Place("Crates");
  BuildCrateStack(stack, 4);
  auto& mover = stack.Add<world::ChangePositionComponent>();
  // Each stack is given a key of its own, so that two in one course do not share an index.
  mover.indexKey = key;
  // The places are the middle and 2.5 to either side, worked out from Here(). They must be taken
  // before the next Straight moves the course on.
  for (const float x : {0.f, -2.5f, 2.5f})
    mover.localtions.push_back({course.Here().TransformPoint(kRight * x), course.Here().rotation});
  course.Straight(10.f);
}

void Ram(Course& course, float side, bool isOffBeat) {
  // The open strip is what the ram's reach leaves over. The ram itself stands on the road's edge,
  // and -side turns it inwards.
  Dodge(course, side, course.CurrentWidth() - kRamReach);
  BuildRam(course.Place("Ram", kRight * (side * course.CurrentWidth() / 2.f)), -side, isOffBeat);
  course.Straight(7.f);
}

/// Two of the road's three lanes.
void Stampers(Course& course, float side) {
  // On a road 12 wide a lane is 4: the stampers stand at 0 and 4 on the hazard's side, and the
  // line runs at 4 on the other.
  const float lane = course.CurrentWidth() / 3.f;
  Dodge(course, side, lane);
  BuildStamper(course.Place("Stamper"), lane, false);
  BuildStamper(course.Place("Stamper", kRight * (side * lane)), lane, true);
  // The posts stand 0.9 outside the road's edge, at 6.9 for a road 12 wide. Only the right half of
  // the frame is modelled, with its crossbeam starting at x = 0, and Mirror completes it.
  const float leg = course.CurrentWidth() / 2.f + 0.9f;
  Shape frame = shapes::Beam({leg, -1.5f, 0.f}, {leg, 9.f, 0.f}, {0.9f, 2.4f}, 0.1f);
  frame += shapes::Block({0.f, 8.2f, -1.4f}, {leg + 0.6f, 9.8f, 1.4f});
  course.Decorate(frame.Mirror().Paint(palette::kSteel)).Straight(7.f);
}

void Sweeper(Course& course, float side, float spin) {
  constexpr float kRoom = 4.5f;
  // On a road 12 wide the reach is 3.75 and the hub sits 1.95 off the middle, so the arms span
  // from -1.8 to 5.7 towards the hazard's side. The line runs at -3.75, which is 1.95 clear of
  // them at any width.
  const float reach = (course.CurrentWidth() - kRoom) / 2.f;
  Dodge(course, side, kRoom);
  // Multiplying the spin by the side makes a sweeper on the left turn as the mirror image of one
  // on the right.
  BuildSweeper(course.Place("Sweeper", kRight * (side * (kRoom / 2.f - 0.3f))), reach, side * spin);
  course.Straight(9.f);
}

void Windmill(Course& course, float side) {
  Dodge(course, side, 3.5f);
  BuildWindmill(course.Place("Windmill", kRight * (side * 2.f)), 7.5f, side * 1.1f);
  course.Straight(7.f);
}

void Lift(Course& course, float rise) {
  constexpr float kLength = 18.f;
  course.Keep(0.f).Rails(true).Straight(10.f).Banner("LIFT - SLOW").Pace(25.f).Straight(25.f);
  // The platform is as wide as the road and as long as the gap. It has to be placed first, because
  // Gap moves the course to the far side, `rise` higher.
  BuildLift(course.Place("Lift"), {course.CurrentWidth(), kLength}, rise);
  course.Gap(kLength, rise).Straight(12.f).SafePoint();
}

void Ferry(Course& course) {
  constexpr float kLength = 32.f;
  constexpr float kTravel = 36.f;
  constexpr float kKmh = 50.f;
  // The line is paced at 62, faster than the ferry's 50.
  course.Keep(0.f).SafePoint().Straight(30.f).Banner("FERRY - MAX 80").Pace(kKmh + 12.f).Straight(40.f);
  BuildFerry(course.Place("Ferry"), {course.CurrentWidth(), kLength}, kTravel, kKmh);
  // The gap is the ferry's length plus its travel, 32 + 36 = 68, so the deck can reach both banks
  // but never bridges them at once.
  course.Gap(kLength + kTravel, 0.f).Straight(25.f);
}

/// Carries on from `exit`.
void Portal(Course& course, const Pose& exit) {
  // The entrance is placed before Resume and the exit after it, since Place works from wherever
  // the course is at the time. The road runs on 5 past the entrance.
  Node& entrance = course.Keep(0.f).Straight(25.f).Place("Portal");
  // More than half the width, so the ring spans the road: 7.44 against a half width of 6 on a road
  // 12 wide.
  const float radius = course.CurrentWidth() * 0.62f;
  course.Straight(5.f).Resume(exit);
  BuildPortal(entrance, course.Place("PortalExit"), radius);
}

/// The last jump of every course, in slow motion.
void Finale(Course& course, float gap) {
  course.Keep(0.f).Pace(155.f).SafePoint().Straight(20.f).Nitro().Coins(6).Straight(40.f);
  // Placed before the leap is laid, so the 38 is measured from where the leap begins and the zone
  // hangs ahead of it.
  BuildSlowMotionZone(course.Place("SlowMotion", {0.f, 2.f, 38.f}), {30.f, 20.f, 16.f}, 0.3f);
  course.Leap(8.f, gap, 70.f).Straight(30.f).Finish();
}

}  // namespace

/// From barge to barge off the stunt yard: hops, crates and barrels.
void BuildContainerHop(Node& root) {
  const CourseLook look{Rgba::Hex(0x9a7550), palette::kBlue, palette::kCharcoal, Support::Containers};
  Course course(root, GameMode::Stunt, Facing({735.f, 13.f, -420.f}, 0.f), "CONTAINER HOP", look, 13.f);
  const Shape gateway = course_props::ContainerGate(13.f);
  course.Pace(95.f).Coins(4).Decorate(gateway, kForward * 10.f);
  Crates(course, "hop/first");
  course.Hop(10.f)
      .Straight(60.f)
      .SafePoint()
      .Straight(55.f)
      .Hop(13.f, 1.f)
      .Straight(60.f)
      .Decorate(gateway)
      .SafePoint()
      .Pace(70.f);
  // Alternating sides make the rider weave, with the line crossing from 3.25 on one side to 3.25
  // on the other.
  for (const float side : {kLeft, kRightSide, kLeft}) Barrels(course, side);
  course.Keep(0.f)
      .Bend(90.f, 50.f)
      .SafePoint()
      .Pace(95.f)
      .Straight(55.f)
      .Hop(14.f)
      .Straight(50.f)
      .Decorate(gateway);
  Crates(course, "hop/second");
  // Climbs and levels out again before the next barrels, so those stand on flat road.
  course.Bend(-90.f, 55.f).SafePoint().Slope(8.f, 80.f).Straight(55.f).Slope(0.f, 120.f).Pace(70.f);
  for (const float side : {kRightSide, kLeft}) Barrels(course, side);
  course.Keep(0.f)
      .Bend(45.f, 60.f)
      .Decorate(gateway)
      .Bend(-135.f, 55.f)
      .Decorate(course_props::Gulls(8, 5), {-14.f, 10.f, 60.f});
  Finale(course, 28.f);
  AddPostcard(root, {760.f, 24.f, -385.f}, {715.f, 10.f, -280.f});
}

/// A factory line over the water: rams, stampers and sweepers, on two floors.
void BuildPistonAlley(Node& root) {
  const CourseLook look{Rgba::Hex(0x66788a), palette::kGreen, palette::kSteel};
  Course course(root, GameMode::Stunt, Facing({1150.f, 18.f, -560.f}, -90.f), "PISTON ALLEY", look, 12.f);
  course.Pace(60.f).Straight(15.f).Rails(false);
  // Rams on the right are off the beat and those on the left on it, so neighbours alternate.
  for (const float side : {kLeft, kRightSide, kLeft, kRightSide}) Ram(course, side, side > 0.f);
  course.Keep(0.f).Rails(true).Straight(10.f).SafePoint();
  for (const float side : {kLeft, kRightSide, kLeft}) Stampers(course, side);
  course.Keep(0.f).Straight(10.f).SafePoint();
  Lift(course, 16.f);
  // The wider road gives the sweepers more reach, 4.75 instead of 3.75, while the room beside them
  // stays 4.5.
  course.Pace(70.f).Width(14.f).Bend(90.f, 40.f).SafePoint().Pace(60.f);
  for (const float side : {kLeft, kRightSide, kLeft}) Sweeper(course, side, 1.5f);
  course.Keep(0.f).Width(12.f).Pace(95.f).Straight(10.f).SafePoint().Straight(50.f).Hop(14.f).Straight(65.f);
  course.SafePoint().Pace(60.f).Rails(false);
  Ram(course, kRightSide, false);
  Stampers(course, kLeft);
  Ram(course, kRightSide, true);
  course.Keep(0.f).Rails(true).Bend(45.f, 60.f).Bend(-45.f, 60.f);
  Finale(course, 32.f);
  AddPostcard(root, {1116.f, 27.f, -572.f}, {1030.f, 17.f, -552.f});
}

/// Everything at once, with few rails, a ferry and a portal.
void BuildGauntlet(Node& root) {
  const CourseLook look{palette::kCharcoal, palette::kRed, palette::kRubber, Support::Towers, 0.3f};
  Course course(root, GameMode::Stunt, Facing({420.f, 30.f, -730.f}, -90.f), "THE GAUNTLET", look, 12.f);
  course.Pace(60.f).Rails(false).Straight(10.f);
  for (const float side : {kLeft, kRightSide}) Windmill(course, side);
  Barrels(course, kLeft);
  Sweeper(course, kRightSide, 2.2f);
  Ferry(course);
  course.SafePoint().Pace(60.f);
  Ram(course, kLeft, false);
  Stampers(course, kRightSide);
  Ram(course, kLeft, true);
  // A ribbon 4.5 wide, still without rails since the start of the course. Its bends cancel out,
  // and the full width is back before the crates.
  course.Keep(0.f)
      .Width(4.5f)
      .Straight(20.f)
      .SafePoint()
      .Coins(4)
      .Bend(-30.f, 60.f)
      .Bend(30.f, 60.f)
      .Width(12.f)
      .Straight(20.f);
  Crates(course, "gauntlet");
  // The exit is a pose in the level's space, and whatever follows is laid from there with heading
  // 0.
  Portal(course, Facing({-720.f, 55.f, -560.f}, 0.f));
  course.Pace(95.f).Straight(60.f).Hop(16.f).Straight(60.f).Hop(18.f).Straight(60.f).SafePoint();
  Lift(course, 14.f);
  // Lift switches the rails on and leaves them on, so they have to be taken off again here.
  course.Pace(60.f).Rails(false);
  Windmill(course, kRightSide);
  Sweeper(course, kLeft, 2.6f);
  Barrels(course, kRightSide);
  Stampers(course, kLeft);
  course.Keep(0.f).Straight(15.f);
  // The widest final gap of the three courses: 28, 32, then 38.
  Finale(course, 38.f);
  AddPostcard(root, {398.f, 39.f, -745.f}, {330.f, 34.f, -718.f});
}

}  // namespace ks::content
