/*
 * Lays a course piece by piece, as a pen that moves forward. The head station holds the position,
 * heading, slope, width and pace; each piece moves it on and records copies of it in the current
 * stretch, and a gap opens a new stretch. Pickups and zones enter the level at once, while props
 * gather in one shape. Finish turns the stretches and props into the road, its ground, the riding
 * line, the map's track and the safety net, so it must come last, and once. Most calls return the
 * course, so that they chain in riding order.
 */
#include "content/levels/course.h"

#include "content/levels/course_props.h"
#include "content/levels/riding_line.h"
#include "content/world/gates.h"
#include "content/world/pickups.h"
#include "engine/ui/minimap.h"

namespace ks::content {
namespace {

// The three limits on a step work together in Lay, where the one that asks for the most steps
// decides.
constexpr float kLongestStep = 5.f;
constexpr float kSharpestTurn = 4.f;  // Degrees a step, sideways and upwards.
constexpr float kSharpestClimb = 1.5f;
constexpr float kKickerRadius = 70.f;
constexpr float kBehindStart = 12.f;
constexpr float kRunOut = 70.f;
constexpr float kBikeGravity = 15.f;
constexpr float kCoinSpacing = 7.f;
constexpr int kCoin = 5;

}  // namespace

// The rider's pose is raised by 0.3 over the road. Resume must run before any other piece, because
// it opens the first stretch, and the gantry stands 26 ahead of the start.
Course::Course(Node& level, foundation::GameMode mode, const Pose& start, std::string_view title,
               const CourseLook& look, float width)
    : level_(level),
      look_(look),
      head_{.width = width},
      nextWidth_(width),
      isRiddenFlatOut_(mode == foundation::GameMode::Megaramp) {
  MakeLevel(level, mode, {start.position + kUp * 0.3f, start.rotation});
  Resume(start).Straight(26.f).Decorate(
      course_props::Gantry(title, head_.width, look_, course_props::kStartGantryHeight));
}

// The road does not change width here: the next piece laid eases to the new width over its length,
// and a gap takes it at once.
Course& Course::Width(float width) {
  nextWidth_ = width;
  return *this;
}

// Rails, Pace and Keep change the head itself, so they hold for the stations laid from now on and
// leave earlier ones alone.
Course& Course::Rails(bool rails) {
  head_.rails = rails;
  return *this;
}

// Must be above zero before a Hop or Leap, since TraceFlight divides by it.
Course& Course::Pace(float kmh) {
  head_.kmh = kmh;
  return *this;
}

// Metres to the right of the road's middle, negative to the left; coins, nitro and the riding line
// follow it.
Course& Course::Keep(float right) {
  head_.line = right;
  return *this;
}

// A straight of 26 gives 26 / 5 = 5.2, so 6 steps of 4.33. A bend of 90 degrees at radius 20 is
// 31.4 long, but 90 / 4 = 22.5 makes it 23 steps. With nothing to lay the loop does not run, and a
// new width goes on waiting.
Course& Course::Lay(float length, float turn, float climb) {
  const int steps = CeilToInt(
      std::max({length / kLongestStep, std::abs(turn) / kSharpestTurn, std::abs(climb) / kSharpestClimb}));
  const float share = Fraction(1, steps);
  const float widening = nextWidth_ - head_.width;
  // Half the turn comes before the move and half after, so each step runs along its middle
  // heading. Turning all at once would push the road to one side of its arc.
  const auto turnHalfAStep = [&] {
    head_.yaw += turn * share / 2.f;
    head_.slope += climb * share / 2.f;
  };
  for (int i = 0; i < steps; ++i) {
    turnHalfAStep();
    head_.position = head_.At(0.f, 0.f, length * share);
    turnHalfAStep();
    head_.width += widening * share;
    stretches_.back().push_back(head_);
  }
  return *this;
}

Course& Course::Straight(float length) { return Lay(length, 0.f, 0.f); }

Course& Course::Bend(float degrees, float radius) {
  return Lay(std::abs(degrees) * kDegToRad * radius, degrees, 0.f);
}

// The degrees are the slope to reach, not the change: from 10 to 0 at radius 200 the climb is -10
// and the road 34.9 long.
Course& Course::Slope(float degrees, float radius) {
  const float climb = degrees - head_.slope;
  return Lay(std::abs(climb) * kDegToRad * radius, 0.f, climb);
}

Course& Course::Gap(float length, float rise, float slope) {
  // The slope is levelled before the move, so that length runs flat and rise is plain height; the
  // slope of the landing is set after it.
  head_.slope = 0.f;
  head_.position = head_.At(0.f, rise, length);
  head_.slope = slope;
  head_.width = nextWidth_;
  stretches_.push_back({head_});
  return *this;
}

// Only the heading is taken from the pose's rotation. The head steps back 12, sets the buffer
// there, and lays 12 of road up to the pose, so the rider has road behind as well.
Course& Course::Resume(const Pose& start) {
  const Vec3 ahead = start.rotation * kForward;
  head_.position = start.position;
  head_.yaw = Atan2Deg(ahead.x, ahead.z);
  Gap(-kBehindStart, 0.f).Decorate(course_props::Buffer(head_.width, look_));
  return Straight(kBehindStart);
}

// The flag marks the stations laid between its two changes, the lip included.
Course& Course::Kicker(float degrees, float length) {
  head_.isKicker = true;
  Slope(degrees, kKickerRadius).Straight(length);
  head_.isKicker = false;
  return *this;
}

Course& Course::Hop(float gap, float rise) {
  // Taken before the kicker, since rise counts from its foot. From level road the kicker climbs
  // about 2.1, so a rise of 0 makes the gap drop by 2.1.
  const float foot = head_.position.y;
  Kicker(10.f, 6.f).TraceFlight(gap);
  return Gap(gap, foot + rise - head_.position.y);
}

Course& Course::Leap(float degrees, float gap, float hill) {
  constexpr float kWiderLanding = 8.f;
  constexpr float kSteeperFurtherOut = 2.2f;  // Times the slope of the hill's top.
  constexpr float kSteepeningRadius = 300.f;
  constexpr float kSteepStretch = 60.f;
  constexpr float kLevellingRadius = 250.f;
  constexpr float kLandingRunOut = 40.f;
  const float width = head_.width;
  const bool rails = head_.rails;
  // A ramp of 20 degrees lands on a hill of -15. Over a gap of 40 the landing lies 40 * tan(15) =
  // 10.7 below the lip, in line with the hill.
  const float descent = -0.75f * degrees;
  Kicker(degrees, 14.f).TraceFlight(gap);
  // Copied because the gap moves the head, while the hoop hangs halfway out along the lip's own
  // direction.
  const Station lip = head_;
  decor_ +=
      course_props::Hoop(width * 0.5f + 5.f, look_).Transform(Facing(lip.At(0.f, 0.f, gap / 2.f), lip.yaw));
  // Width must come before Gap, which takes the new width at once, so the landing is wide from its
  // first station.
  Width(width + kWiderLanding).Rails(true).Gap(gap, gap * std::tan(descent * kDegToRad), descent);
  Straight(hill);
  // The road narrows while it levels out, and the former rails return only after that, so the
  // whole landing is railed.
  if (!isRiddenFlatOut_) return Width(width).Slope(0.f, 200.f).Rails(rails);
  // A mega ramp is ridden at whatever the bike can do. Further out its hill steepens, as a ski jump's does:
  // the fastest bikes fly further and come down steeper, and meet it at a glance instead of bouncing off its
  // foot into the next bend.
  Slope(descent * kSteeperFurtherOut, kSteepeningRadius).Straight(kSteepStretch);
  return Width(width).Slope(0.f, kLevellingRadius).Straight(kLandingRunOut).Rails(rails);
}

/// Coins where a rider at the riding line's speed will fly.
void Course::TraceFlight(float gap) {
  // Call it while the head is still at the lip. At 72 km/h the speed is 20 m/s, so the coin at 14
  // is reached after 0.7 s and hangs 15 * 0.49 / 2 = 3.7 below the lip's line.
  const float speed = head_.kmh / 3.6f;
  for (float flown = 0.f; flown <= gap; flown += kCoinSpacing) {
    const Vec3 at = head_.At(0.f, 0.f, flown) + kDown * (kBikeGravity * Square(flown / speed) / 2.f);
    BuildCash(level_.AddChild("ItemCash", {at}), kCoin);
  }
}

Node& Course::Place(std::string name, Vec3 offset) {
  return level_.AddChild(std::move(name), {Here().TransformPoint(offset), Here().rotation});
}

// Props turn with the road's heading but not with its slope, so they stand upright on a hill.
Course& Course::Decorate(const Shape& shape, Vec3 offset) {
  decor_ += shape.Copy().Move(offset).Transform(Facing(head_.position, head_.yaw));
  return *this;
}

Course& Course::SafePoint() {
  BuildSafePoint(Place("SafePoint"), head_.width + 2.f);
  return Decorate(course_props::Flag().Move(kRight * (head_.width / 2.f + 0.3f)).Mirror());
}

Course& Course::Nitro() {
  BuildNitro(Place("ItemNitro", kRight * head_.line));
  return *this;
}

// Each coin lays its own 7 of road first, so five coins make the course 35 longer.
Course& Course::Coins(int count) {
  for (int i = 0; i < count; ++i)
    BuildCash(Straight(kCoinSpacing).Place("ItemCash", kRight * head_.line), kCoin);
  return *this;
}

Course& Course::Banner(std::string_view text) {
  return Decorate(course_props::Gantry(text, head_.width, look_));
}

void Course::Finish() {
  // The road widens by 4 over the last 20, and the line returns to the middle.
  Rails(true).Keep(0.f).Width(head_.width + 4.f).Straight(20.f);
  BuildFinish(Place("Finish"), head_.width - 1.f);
  Decorate(shapes::Block({-head_.width / 2.f - 2.f, -1.6f, -1.5f}, {head_.width / 2.f + 2.f, -0.05f, 1.5f})
               .Paint(look_.frame));
  Straight(kRunOut).Decorate(course_props::Buffer(head_.width, look_));

  // The model starts from the gathered props. The paint stays apart because it has a material of
  // its own, and the solid shape serves only as ground.
  Shape model = decor_, solid, paint;
  auto& line = level_.Add<RidingLine>();
  for (const Stretch& stretch : stretches_) {
    model += DeckModel(stretch, look_) + DeckSupports(stretch, look_);
    paint += DeckPaint(stretch);
    solid += DeckSolid(stretch);
    // The points of all stretches go into one list, so the riding line runs on across the gaps.
    for (const Station& station : stretch) line.points.push_back({station.At(station.line), station.kmh});
  }
  AddToMinimap();
  Show(level_, model);
  Show(level_, paint, materials::Marking());
  AddGround(level_, solid);
  AddSafetyNet();
}

/// The course lies beyond the city's map, over the sea or in the air, so the map draws it by itself.
void Course::AddToMinimap() {
  constexpr float kFinestStep = 6.f;  // Metres: the map shows nothing finer.
  auto& track = level_.Add<MinimapTrack>();
  float widths = 0.f;
  int stations = 0;
  for (const Stretch& stretch : stretches_) {
    std::vector<Vec3>& piece = track.pieces.emplace_back();
    for (const Station& station : stretch) {
      widths += station.width;
      ++stations;
      // The first and last stations of a stretch are kept whatever their distance, so a piece on
      // the map ends where the road does.
      if (piece.empty() || Distance(piece.back(), station.position) >= kFinestStep ||
          &station == &stretch.back())
        piece.push_back(station.position);
    }
  }
  track.width = stations > 0 ? widths / static_cast<float>(stations) : 0.f;
}

/// Columns of teleport zones that end a little below the road above or beside them, so that a fall is short
/// however far the road descends, and one floor under them all.
void Course::AddSafetyNet() {
  constexpr float kCell = 70.f;
  constexpr float kFall = 14.f;
  std::map<std::pair<int, int>, float> lowestNear;
  float lowest = kInfinity;
  for (const Stretch& stretch : stretches_) {
    for (const Station& station : stretch) {
      const Vec3 at = station.position;
      lowest = std::min(lowest, at.y);
      for (int i = 0; i < 9; ++i) {
        // A station marks the cells that it reaches within 42 either way. At x = 30 the samples
        // -12, 30 and 72 round to cells 0, 0 and 1.
        const Vec2 near = (Vec2(at.x, at.z) + Vec2(i % 3 - 1, i / 3 - 1) * (kCell * 0.6f)) / kCell;
        // A new cell starts with this station's height, and a known one keeps its own; the next
        // line then lowers it if need be.
        float& height = lowestNear.try_emplace({RoundToInt(near.x), RoundToInt(near.y)}, at.y).first->second;
        height = std::min(height, at.y);
      }
    }
  }
  // The columns share this bottom, 16 below the lowest station. Their tops are 14 below the road,
  // so even the lowest column is 2 thick.
  const float floor = lowest - kFall - 2.f;
  const auto addZone = [&](Vec2 centre, float side, float top) {
    BuildTeleportZone(level_.AddChild("TeleportZone", {{centre.x, (top + floor) / 2.f, centre.y}}),
                      {side, top - floor, side});
  };
  for (const auto& [cell, height] : lowestNear)
    addZone(Vec2(cell.first, cell.second) * kCell, kCell, height - kFall);
  // A low course has the sea for that, and a floor there would reach the streets.
  if (lowest > 2.f * kFall) addZone({}, 6000.f, lowest - kFall);
}

}  // namespace ks::content
