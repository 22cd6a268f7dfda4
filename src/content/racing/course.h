#pragma once

#include <string>
#include <vector>

#include "content/city/layout.h"
#include "engine/core/json.h"

namespace ks::content {

/// A race's way through the city, and its livery.
struct RaceCourse {
  struct Corner {
    Pose beyond;       ///< Straight on across the junction, as a rider comes to it.
    float turn = 0.f;  ///< 1 to the right, -1 to the left.
  };

  std::string id;
  std::string title;
  Rgba color;
  Rgba trim;
  Path line;           ///< From junction to junction, with its corners rounded.
  float start = 0.f;   ///< Metres along `line`, with room for the grid behind.
  float finish = 0.f;  ///< Likewise, with road beyond.
  int checkpoints = 1;
  std::vector<float> nitro;  ///< Metres from the start.
  std::vector<Corner> corners;
  /// Each street that joins the course: the middle of its stop line, facing away.
  std::vector<Pose> sideStreets;

  /// Throws a JsonError for junctions that no street joins.
  static RaceCourse FromJson(const Json& entry);

  float Length() const { return finish - start; }
  /// `distance` metres from the start, facing on and moved `right` metres sideways.
  Pose At(float distance, float right = 0.f) const { return city::PoseAlong(line, start + distance, right); }
  /// Metres from that place to the middle of the nearest junction.
  float ClearanceAt(float distance) const;
  /// That distance, or the last before it at which an arch stands clear of any junction.
  float BetweenJunctions(float distance) const;
  /// Evenly spaced points from `from` metres to `beyond` metres past the finish.
  Path Sampled(float from, float spacing, float beyond = 0.f) const;
};

}  // namespace ks::content
