#pragma once

#include <string_view>

#include "content/levels/course_deck.h"
#include "content/levels/level_parts.h"

namespace ks::content {

/// Lays a road through the air, each piece from the end of the one before, and furnishes it on the way:
///
///     Course course(root, GameMode::Stunt, Facing({900, 20, 0}, 0), look);
///     course.Straight(60).Bend(90, 40).SafePoint().Straight(80).Hop(12).Straight(60).Finish();
///
/// Metres and degrees. Slopes are positive uphill, and bends to the right.
class Course {
 public:
  /// `title` is the level's name, which its start gantry shows.
  Course(Node& level, foundation::GameMode mode, const Pose& start, std::string_view title,
         const CourseLook& look, float width);

  // How the pieces from here on are made.
  /// Reached gradually, over the next piece.
  Course& Width(float width);
  Course& Rails(bool rails);
  /// The riding line's speed, and its place to the right of the middle.
  Course& Pace(float kmh);
  Course& Keep(float right);

  // Road.
  Course& Straight(float length);
  Course& Bend(float degrees, float radius);
  /// Curves up or down to that slope. A bike stays on a crest whose radius is its speed squared over 15.
  Course& Slope(float degrees, float radius);
  /// Breaks the road off, and takes it up again further on and higher, at another slope.
  Course& Gap(float length, float rise, float slope = 0.f);
  /// Breaks the road off, and takes it up again anywhere.
  Course& Resume(const Pose& start);
  /// A small kicker and a gap, to be cleared from 70 km/h.
  Course& Hop(float gap, float rise = 0.f);
  /// A big kicker, a gap with a hoop, and a wide landing hill that steepens and then levels out. Steeper than
  /// 12 degrees, and a fast bike lands too hard.
  Course& Leap(float degrees, float gap, float hill);

  // Furniture, at the end of the road so far.
  Node& Place(std::string name, Vec3 offset = kZero);
  Course& Decorate(const Shape& shape, Vec3 offset = kZero);
  Course& SafePoint();
  Course& Nitro();
  /// A straight with coins along the riding line.
  Course& Coins(int count);
  /// A gantry over the road.
  Course& Banner(std::string_view text);
  /// Adds the finish and room to stop, and builds the whole.
  void Finish();

  Pose Here() const { return head_.ToPose(); }
  float CurrentWidth() const { return head_.width; }

 private:
  Course& Lay(float length, float turn, float climb);
  Course& Kicker(float degrees, float length);
  void TraceFlight(float gap);
  void AddSafetyNet();
  void AddToMinimap();

  Node& level_;
  CourseLook look_;
  Station head_;
  float nextWidth_;
  bool isRiddenFlatOut_;  ///< Its leaps must take any bike's top speed.
  std::vector<Stretch> stretches_;
  Shape decor_;
};

}  // namespace ks::content
