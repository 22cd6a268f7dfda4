/*
 * Builds two moving platforms, a lift and a ferry, from the same parts: a kinematic slab, trigger
 * rooms that are children of the slab and so travel with it, and start and end nodes that stay put
 * beside it. The component on the first room does the moving; the builders give it the slab's body
 * and the journey. Fixed scenery hangs from the root instead.
 */
#include "world/hazards/platforms.h"

#include "content/hazards/hazards.h"
#include "content/hazards/warning_paint.h"
#include "content/levels/level_parts.h"
#include "content/world/trigger.h"

namespace ks::content {
namespace {

constexpr float kThickness = 0.8f;
constexpr float kHeadroom = 6.f;

/// A slab with its top level with the road.
Node& AddCar(Node& root, Vec2 size, std::string_view caption) {
  // Puts the slab's near edge at the root's origin and its far edge at size.y, which the landing,
  // tower and rails rely on.
  Node& car = root.AddChild("Platform", {kForward * (size.y / 2.f)});
  car.SetLayer(foundation::layers::kGround);
  const Vec3 slab(size.x, kThickness, size.y);
  const Vec3 middle = kDown * (kThickness / 2.f);
  car.Add<BoxCollider>(slab, middle);
  Rigidbody& body = car.Add<Rigidbody>();
  body.SetKinematic(true);
  body.interpolate = true;

  Shape model = WarningStripes(shapes::Box(slab).Move(middle), 0.8f);
  model += shapes::Box({size.x - 2.f, 0.1f, size.y - 2.f}).Paint(palette::kTeal, kSignage);
  model += shapes::Lettering(caption, 1.6f, 0.22f)
               .Scale({1.f, 2.f, 1.f})
               .Rotate(Vec3(90.f, 0.f, 0.f))
               .Move(kUp * 0.09f)
               .Paint(palette::kWhite);
  model += shapes::Rod(kZero, kUp * 1.6f, 0.14f, 5)
               .Move({size.x / 2.f - 0.2f, 0.f, 0.3f - size.y / 2.f})
               .Repeat(4, kForward * ((size.y - 0.6f) / 3.f))
               .Mirror()
               .Paint(palette::kOrange, finishes::kLamp);
  Show(car, model);
  return car;
}

BoxCollider& AddRoom(Node& car, std::string name, Vec2 size) {
  Node& room = car.AddChild(std::move(name));
  // Reaches from 1 below the deck to 5 above it.
  AddTrigger<BoxCollider>(room, Vec3(size.x, kHeadroom, size.y), kUp * (kHeadroom / 2.f - 1.f));
  return *room.Get<BoxCollider>();
}

void SetJourney(world::MovingPlatform& platform, Node& car, Vec3 way, float metresPerSecond) {
  platform.moveTransform = car;
  // Seconds per metre, so the speed must not be zero: 5 m/s gives 0.2.
  platform.moveTimeScale = 1.f / metresPerSecond;
  // Both ends hang from the car's parent, as children of the car would move along with it. They
  // are measured from where the car is now, so it must still be at its start.
  platform.startPosition = car.Parent()->AddChild("Start", {car.LocalPosition()});
  platform.endPosition = car.Parent()->AddChild("End", {car.LocalPosition() + way});
}

}  // namespace

void BuildLift(Node& root, Vec2 size, float rise) {
  Node& car = AddCar(root, size, "STOP");
  auto& lift = AddRoom(car, "Cabin", size + Vec2(1.f)).GetNode().Add<world::PlatformMoveTrigger>();
  lift.tagCollider = foundation::tags::kPlayer;
  lift.platformRB = car.Get<Rigidbody>();
  SetJourney(lift, car, kUp * rise, 5.f);

  const float half = size.x / 2.f + 0.6f;
  // The landing begins 0.1 beyond the platform's far edge and lies 0.15 below the raised deck.
  const Shape face = shapes::Block({-half, -2.f, size.y + 0.1f}, {half, rise - 0.15f, size.y + 1.f});
  AddGround(root, face);
  Shape tower = face.Copy().Paint(palette::kNavy, kSignage);
  // A rise of 14 gives 4 arrows, at heights 2.5, 5.5, 8.5 and 11.5.
  tower += shapes::Extrude({{0.f, 2.f}, {2.6f, 0.f}, {2.6f, -1.f}, {0.f, 1.f}}, 0.2f)
               .Mirror()
               .Move({0.f, 2.5f, size.y})
               .Repeat(FloorToInt((rise - 2.f) / 3.f), kUp * 3.f)
               .Paint(palette::kYellow, finishes::kLamp);
  const float top = rise + 7.f;
  Shape frame = shapes::Beam({half, -30.f, 0.f}, {half, top, 0.f}, {0.8f, 0.8f}).Repeat(2, kForward * size.y);
  frame += shapes::Beam({0.f, top, 0.f}, {half, top, 0.f}, {0.8f, 0.8f}).Repeat(2, kForward * size.y);
  frame += shapes::Beam({half, top, 0.f}, {half, top - 6.f, size.y}, {0.4f, 0.4f}).Repeat(5, kDown * 6.f);
  Show(root, tower + frame.Mirror().Paint(palette::kOrange));
}

void BuildFerry(Node& root, Vec2 size, float travel, float kmh) {
  // The lookout moves with the ferry, so travel is added at both ends: with a travel of 100 it
  // reaches 220 past either edge of the deck, and from the far end still covers 120 before the
  // near one.
  constexpr float kCallsFrom = 120.f;
  Node& car = AddCar(root, size, "FERRY");
  // It notices a rider from far off, so that it is back by the time that one who fell in tries again.
  auto& ferry = AddRoom(car, "Lookout", {size.x + 4.f, size.y + 2.f * (travel + kCallsFrom)})
                    .GetNode()
                    .Add<world::PlatformMoveRig>();
  ferry.boundCollider = AddRoom(car, "Deck", size + Vec2(2.f));
  ferry.moveRig = car.Get<Rigidbody>();
  SetJourney(ferry, car, kForward * travel, kmh / 3.6f);

  const Vec3 rail(size.x * 0.4f, -kThickness - 0.3f, 0.f);
  Show(root,
       shapes::Rod(rail, rail + kForward * (size.y + travel), 0.25f, 6).Mirror().Paint(palette::kSteel));
}

}  // namespace ks::content
