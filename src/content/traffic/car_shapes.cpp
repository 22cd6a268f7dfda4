/*
 * Keeps the measurements of the car shapes in one table and works out from them where hubs and
 * lamps sit, so that the model and the wheel colliders agree on the place of a wheel.
 */
#include "content/traffic/car_shapes.h"

namespace ks::content {
namespace {

// clang-format off
constexpr std::array<CarShape, 6> kShapes{{
    // kind              name         length width  wheel  axles           nose   belt   tail   roof   cabin            roof            horn
    {CarKind::Hatchback, "Hatchback", 3.8f,  1.74f, 0.32f, {-1.22f, 1.18f}, 0.76f, 0.95f, 0.97f, 1.48f, {-1.80f, 0.98f}, {-1.42f, 0.22f}, 0},
    {CarKind::Saloon,    "Saloon",    4.6f,  1.82f, 0.34f, {-1.33f, 1.42f}, 0.76f, 0.96f, 0.94f, 1.45f, {-1.62f, 1.02f}, {-0.95f, 0.26f}, 1},
    {CarKind::Coupe,     "Coupe",     4.4f,  1.90f, 0.34f, {-1.28f, 1.34f}, 0.66f, 0.87f, 0.90f, 1.26f, {-1.72f, 0.72f}, {-0.72f, -0.06f}, 0},
    {CarKind::Pickup,    "Pickup",    5.0f,  1.94f, 0.40f, {-1.45f, 1.58f}, 1.02f, 1.16f, 1.16f, 1.80f, {-0.62f, 1.16f}, {-0.50f, 0.58f}, 2},
    {CarKind::Van,       "Van",       4.9f,  1.96f, 0.36f, {-1.42f, 1.55f}, 0.94f, 1.18f, 1.18f, 2.10f, {-2.41f, 1.72f}, {-2.33f, 0.98f}, 2},
    {CarKind::Police,    "Police",    4.6f,  1.82f, 0.34f, {-1.33f, 1.42f}, 0.76f, 0.96f, 0.94f, 1.45f, {-1.62f, 1.02f}, {-0.95f, 0.26f}, 1},
}};
// clang-format on

}  // namespace

Vec3 CarShape::Hub(int wheel) const {
  // Puts the tyre's outer face 1 cm beyond the body's side: for a Saloon 0.79 + 0.01 = 0.80, and
  // half a tyre more makes 0.92 against 0.91.
  const float halfTrack = (width - kTyreWidth) / 2.f + 0.01f;
  return {wheel % 2 == 0 ? -halfTrack : halfTrack, wheelRadius, wheel < 2 ? axles.front : axles.rear};
}

Vec3 CarShape::Headlamp() const { return {width / 2.f - 0.44f, noseHeight - 0.13f, length / 2.f}; }

Vec3 CarShape::TailLamp() const { return {width / 2.f - 0.44f, tailHeight - 0.15f, -length / 2.f}; }

// The kind is the row number, so the table must keep the order of CarKind.
const CarShape& ShapeOf(CarKind kind) { return kShapes[static_cast<size_t>(kind)]; }

}  // namespace ks::content
