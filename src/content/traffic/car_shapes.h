#pragma once

#include <array>
#include <string_view>

#include "engine/core/math.h"

namespace ks::content {

enum class CarKind { Hatchback, Saloon, Coupe, Pickup, Van, Police };
/// What ordinary traffic and parked cars are drawn from.
inline constexpr std::array kOrdinaryCars{CarKind::Hatchback, CarKind::Saloon, CarKind::Coupe,
                                          CarKind::Pickup, CarKind::Van};

/// The measurements that a car's model and its physics share. Metres, from the ground under its middle, nose
/// to +z.
struct CarShape {
  /// Where something begins and ends along the car.
  struct Span {
    float rear;
    float front;
  };

  CarKind kind;
  std::string_view name;
  float length;
  float width;
  float wheelRadius;
  Span axles;
  float noseHeight;
  float beltHeight;  ///< Where the windows begin.
  float tailHeight;
  float roofHeight;
  Span cabin;  ///< At the belt.
  Span roof;
  int horn;

  /// Front left, front right, rear left, rear right.
  Vec3 Hub(int wheel) const;
  /// The middle of a lamp on the right-hand side.
  Vec3 Headlamp() const;
  Vec3 TailLamp() const;
};

inline constexpr float kTyreWidth = 0.24f;
inline constexpr Vec3 kLampSize{0.32f, 0.13f, 0.06f};
/// A turn signal sits on the outer side of each lamp.
inline constexpr Vec3 kSignalOffset{0.22f, 0.f, 0.f};
inline constexpr Vec3 kSignalSize{0.11f, 0.13f, 0.06f};

const CarShape& ShapeOf(CarKind kind);

}  // namespace ks::content
