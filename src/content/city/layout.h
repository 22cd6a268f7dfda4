#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/modelling/outline.h"
#include "content/props/ramp.h"

/// The one description of the island, from which everything in it is derived. North is +z, east is +x.
///
/// Seven by seven junctions lie about the origin, from -360 to 360, inside a ring road at 480. The ring bends
/// round the four corners, swings out along the west coast and the south beach, and crosses the harbour's
/// gates on a flyover. Traffic keeps to the right.
namespace ks::content::city {

inline constexpr float kPitch = 120.f;  ///< From junction to junction.
inline constexpr float kRingReach = 480.f;
inline constexpr float kRoadHalfWidth = 8.f;
inline constexpr float kKerbTop = kRoadHalfWidth + 0.6f;
inline constexpr float kLaneOffset = 4.f;
inline constexpr float kFrontage = 14.f;  ///< From a centre line to the back of the pavement.
inline constexpr float kStopLine = 15.f;  ///< From a junction's centre.
/// Roads lie at y = 0. Pavements, plots, lawns and the pier lie this much higher, behind sloped kerbs.
inline constexpr float kKerbHeight = 0.1f;
inline constexpr float kSeaLevel = -2.f;

/// Areas on the ground, with z as their y.
inline constexpr Rect kPier{494.f, -254.f, 186.f, 508.f};
inline constexpr Rect kStuntYard{500.f, -250.f, 175.f, 235.f};
/// The part of the stunt yard that is left bare for machinery.
inline constexpr Rect kHazardStrip{505.f, -240.f, 35.f, 100.f};

enum class District { Downtown, BrickQuarter, Seafront, Harbour };

struct Junction {
  Vec3 position;
  std::vector<int> streets;
  bool hasTraffic = true;  ///< False under the flyover.
  bool hasLights = false;
};

enum class StreetKind {
  Town,
  Ring,
  Flyover,
  Service,  ///< Beneath the flyover or leading there. No traffic, and not always a way through.
};

struct Street {
  int from = 0;  ///< Junctions.
  int to = 0;
  StreetKind kind = StreetKind::Town;
  Path centreLine;  ///< From centre to centre. Its first and last stretch are straight, `kFrontage` long.

  bool HasTraffic() const { return kind != StreetKind::Service; }
};

/// Level paving at a street corner, kept free for a marker. The pose faces the street.
struct Plot {
  static constexpr float kSize = 30.f;
  /// Metres about the kerb beside a plot that nothing is put in, for the ring of the offer that stands there:
  /// beyond its 7 m, room for a crown that spreads over it.
  static constexpr float kOfferRoom = 12.f;

  std::string name;
  Pose pose;

  /// On the kerb of the street that the plot faces, beside its middle, facing as the plot does.
  Pose Kerbside() const {
    constexpr float kAhead = kSize / 2.f + kFrontage - kRoadHalfWidth;
    return {pose.TransformPoint(kForward * kAhead), pose.rotation};
  }
};

struct PlacedRamp {
  Ramp ramp;
  Pose foot;  ///< Facing up the ramp. The way is clear for 15 m before it and 50 m beyond.
};

struct Layout {
  std::vector<Junction> junctions;
  std::vector<Street> streets;
  /// The ring road's centre line, flyover included: a loop of 3.7 km, clockwise from the north end of x = 0,
  /// with no bend under 100 m in radius.
  Path ring;
  Path flyover;     ///< From north to south.
  Pose playerSpot;  ///< Between the lanes, where a first burst of throttle meets no queue at the lights.
  /// "garage", "racing", "megaRamp", "stunt", "delivery", "jumpCrash", "timeChallenge", and "spare1" to
  /// "spare6".
  std::vector<Plot> plots;
  std::vector<PlacedRamp> ramps;

  const Plot& PlotNamed(std::string_view name) const;
  int NearestJunction(Vec3 position) const;
};

/// Read once, from assets/data/city.json.
const Layout& TheLayout();
District DistrictAt(Vec3 position);

float LengthOf(const Path& line);
/// The place `distance` metres along a line, facing on and moved `right` metres sideways. Stops at its ends.
Pose PoseAlong(const Path& line, float distance, float right = 0.f);

/// A point of a ground plan, (x, z), at a height.
inline Vec3 AtHeight(Vec2 point, float y = kKerbHeight) { return {point.x, y, point.y}; }
inline Vec2 OnPlan(Vec3 point) { return {point.x, point.z}; }

}  // namespace ks::content::city
