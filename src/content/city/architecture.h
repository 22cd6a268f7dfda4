#pragma once

#include "content/city/blocks.h"
#include "content/city/scenery.h"

namespace ks::content::city {

inline constexpr float kStorey = 3.6f;
inline constexpr float kGroundFloor = 4.6f;

/// The rows of the shops' picture.
enum class Frontage { Shops, MoreShops, Kiosks, Lobby, Docks, Posters };

/// One building being put up on a rectangular lot. Plans and shapes are about the middle of the lot's ground,
/// with the street towards -z.
class Building {
 public:
  Building(Scenery& scenery, RandomStream& stream, const Pose& lot)
      : random(stream), scenery_(scenery), lot_(lot) {}

  RandomStream& random;

  /// Walls round `plan` under a flat roof. What stands on the ground is solid.
  void Storeys(const Outline& plan, float bottom, float top, Facade facade, Rgba color);
  /// A ground floor round a rectangle, on the sides that face a street.
  void Fronts(Vec2 size, Frontage frontage, Rgba color);
  /// A rim that stands out round the edge of a roof or a floor.
  void Ledge(const Outline& plan, float y, float reach, float height, Rgba color);
  /// Air conditioners and stair heads.
  void RoofClutter(Vec2 size, float y);
  /// A poster on legs, facing the street.
  void Billboard(Vec3 foot, float width);

  void Structure(Shape shape) { scenery_.structures += shape.Transform(lot_); }
  void Detail(Shape shape) { scenery_.details += shape.Transform(lot_); }
  void Solid(const Shape& shape) { scenery_.AddSolid(shape, lot_); }
  Vec3 Position() const { return lot_.position; }

 private:
  void Front(const Pose& wall, float width, Frontage frontage, Rgba color);

  Scenery& scenery_;
  Pose lot_;
};

/// An upright box without the bottom that nobody sees.
Shape Upright(Vec3 foot, Vec3 size);
/// A drum with a pointed or flat top and no bottom.
Shape Silo(Vec3 foot, float radius, float height, float roofHeight, int sides);

}  // namespace ks::content::city
