#pragma once

#include <map>

#include "content/city/layout.h"
#include "content/modelling/shape.h"
#include "engine/core/random.h"
#include "engine/nav/nav_bake.h"

namespace ks::content::city {

inline constexpr float kPaintLift = 0.02f;
inline constexpr Rgba kTarmac = Rgba::Hex(0x686a73);

/// A wall's picture, from assets/textures/city/.
enum class Facade { Curtain, Ribbon, Piers, Sash, Arched, Hotel, Shed, Shops, Containers };

/// What stands about in hundreds, and is drawn from one mesh.
enum class Fixture { Tree, Palm, Lamp };

/// All of the city that never moves, as plain geometry. The level draws it and collides with it, and the
/// baker makes the navigation mesh and the minimap from it.
struct Scenery {
  struct Copy {
    Fixture fixture = Fixture::Tree;
    Pose pose;
    Rgba tint = kWhite;
  };

  Shape terrain;  ///< Asphalt, grass and sand.
  Shape paving;
  Shape markings;    ///< Paint on the ground, seen only from nearby.
  Shape structures;  ///< Seen from everywhere, so spend few triangles here.
  Shape details;     ///< Seen only from nearby.
  Shape yard;        ///< The stunt yard's fittings, seen from all over the harbour.
  std::map<Facade, Shape> walls;
  std::vector<Copy> copies;

  Shape rideable;  ///< What wheels stand on.
  Shape barriers;  ///< Fixed obstacles that are not upright boxes.
  std::vector<NavBlock> solids;
  std::vector<NavBlock> posts;       ///< Solid too, but too thin to block a camera or a driver's view.
  std::vector<NavBlock> viewBlocks;  ///< Over head height: they block the camera's view and nothing else.

  /// Makes the box around `shape` an obstacle, once `pose` has placed it.
  void AddSolid(const Shape& shape, const Pose& pose = {});
  /// The same for something that only hides the bike from the camera.
  void AddViewBlock(const Shape& shape, const Pose& pose = {});
  void AddPost(Vec3 foot, float thickness);
  /// A tree or a palm, of a size and turn of its own.
  void Plant(Fixture fixture, Vec3 foot, RandomStream& random);
};

Scenery MakeScenery();

// Its chapters, a file each.
void AddGround(Scenery& scenery);
void AddFlyover(Scenery& scenery);
void AddMarkings(Scenery& scenery);
void AddBuildings(Scenery& scenery);
void AddParks(Scenery& scenery);
void AddHarbour(Scenery& scenery);
void AddLandmarks(Scenery& scenery);
void AddStreetFurniture(Scenery& scenery);
void AddStreetDressing(Scenery& scenery);

/// The band between two lines of equally many points, facing up when `right` runs to the right of `left`.
Shape Band(const Path& left, const Path& right, Rgba leftColor, Rgba rightColor);
inline Shape Band(const Path& left, const Path& right, Rgba color) { return Band(left, right, color, color); }
/// `line` moved sideways and up.
Path Beside(const Path& line, float right, float up = 0.f);
inline Shape TwoSided(const Shape& sheet) { return sheet + sheet.Copy().InsideOut(); }
/// A level rectangle.
Shape Patch(Vec3 centre, Vec2 size, Rgba color);
/// A ring of paint just above `centre`.
Shape Ring(Vec3 centre, float inner, float outer, Rgba color);
/// A street's centre line without the junctions at its ends.
Path Carriageway(const Street& street);
/// Whether a ramp's run, a plot or the offer on the kerb beside it needs the ground within `margin` of this
/// point.
bool IsKeptClear(Vec3 position, float margin = 0.f);

}  // namespace ks::content::city
