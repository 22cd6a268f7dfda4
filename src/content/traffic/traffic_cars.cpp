#include "content/traffic/traffic_cars.h"

#include "content/sound/sounds.h"
#include "content/traffic/car_model.h"
#include "engine/render/mesh_renderer.h"
#include "world/traffic/active_wheel_collider.h"
#include "world/traffic/parked_car.h"
#include "world/traffic/traffic_car.h"
#include "world/traffic/traffic_system.h"

namespace ks::content {
namespace {

namespace layers = foundation::layers;

constexpr std::array kPaints{Rgba::Hex(0xe9e6df), Rgba::Hex(0xa9b0b8), Rgba::Hex(0x3a4048),
                             Rgba::Hex(0xc8302b), Rgba::Hex(0xf0b429), Rgba::Hex(0x2465b8),
                             Rgba::Hex(0x2aa198), Rgba::Hex(0xe2692c), Rgba::Hex(0x4c8a46),
                             Rgba::Hex(0x8fc3df), Rgba::Hex(0x7a2842), Rgba::Hex(0xd9c49a)};

constexpr float kCarMass = 1500.f;
constexpr float kGroundClearance = 0.26f;  ///< Of the collider: it clears a kerb.
/// The collider reaches above a bike's nose, which would otherwise count the hit as one from below, and not
/// crash.
constexpr float kLeastColliderHeight = 1.05f;
constexpr float kRayHeight = 0.65f;
constexpr float kHandBrakeTorque = 900.f;
constexpr float kParkedDrawDistance = 165.f;
constexpr float kWakeMargin = 4.f;  ///< Around a parked car: more than a bike covers in two steps.

void AddHull(Node& node, const CarShape& shape) {
  const float top = std::max(shape.beltHeight, kLeastColliderHeight);
  node.Add<BoxCollider>(Vec3(shape.width, top - kGroundClearance, shape.length),
                        kUp * (top + kGroundClearance) / 2.f)
      .friction = 0.3f;
  node.Add<BoxCollider>(
      Vec3(shape.width * 0.8f, shape.roofHeight - top, shape.roof.front - shape.roof.rear + 0.4f),
      Vec3(0.f, (top + shape.roofHeight) / 2.f, (shape.roof.front + shape.roof.rear) / 2.f));
}

WheelCollider& AddWheelCollider(Node& car, const CarShape& shape, int wheel) {
  return car.AddChild("WheelCollider", {shape.Hub(wheel)})
      .Add<WheelCollider>(WheelSettings{.radius = shape.wheelRadius});
}

AudioSource& AddSound(Node& car, std::string_view path, float minDistance, float maxDistance) {
  AudioSource& source = car.Add<AudioSource>(Resources::Load<AudioClip>(path));
  source.spatialBlend = 1.f;
  source.minDistance = minDistance;
  source.maxDistance = maxDistance;
  return source;
}

void AddSenses(world::TrafficCar& driver, const CarShape& shape) {
  Node& car = driver.GetNode();
  // Steering and counting nodes from the tail makes a car turn in late, and keeps it off the kerb of a right
  // turn.
  driver.mTransform = car.AddChild("Steering", {{0.f, 0.f, shape.axles.rear}});
  driver.myReference = car.AddChild("myReference", {{0.f, 0.f, -2.6f}});
  const Vec3 eye(shape.width / 2.f, kRayHeight, shape.length / 2.f - 0.3f);
  driver.mRayC1 = car.AddChild("RayLeft", {eye * Vec3(-1.f, 1.f, 1.f)});
  driver.mRayC2 = car.AddChild("RayRight", {eye});
}

}  // namespace

std::span<const Rgba> CarPaints() { return kPaints; }

void BuildTrafficCar(Node& root, CarKind kind, Rgba paint) {
  const CarShape& shape = ShapeOf(kind);
  root.SetLayer(layers::kTraffic);
  root.SetTag(foundation::tags::kCityCar);
  root.Add<Rigidbody>(kCarMass).interpolate = true;
  AddHull(root, shape);
  CarModel model = AddCarModel(root, shape, paint);
  AddCarLamps(root, shape, model);

  world::TrafficCar& driver = root.Add<world::TrafficCar>();
  // A lane note for the scene. The system keeps its own tables and never reads it.
  root.Add<world::DataSpawn>();
  driver.carSetting.centerOfMass =
      root.AddChild("centerOfMass", {{0.f, 0.45f, (shape.axles.front + shape.axles.rear) / 2.f}});
  // The motor fades towards the limit, so the cars cruise a little under it, at about 30 km/h.
  driver.carSetting.limitSpeed = 33.f;
  driver.carSetting.carPower = 100.f * shape.wheelRadius;
  AddSenses(driver, shape);
  for (int wheel = 0; wheel < 4; ++wheel) driver.wheelColliders[wheel] = AddWheelCollider(root, shape, wheel);
  driver.wheelTransforms = model.wheels;
  driver.invisibleChecker = model.body->Add<device::InvisibleChecker>();
  driver.BreakLight = model.brakeLights;
  driver.LightLeft = model.leftSignal;
  driver.LightRight = model.rightSignal;

  driver.engineAudio = AddSound(root, sounds::kTrafficEngine, 4.f, 35.f);
  driver.engineAudio->loop = true;
  driver.engineAudio->pitch = 0.34f / shape.wheelRadius;  // The bigger the car, the deeper its note.
  driver.hornAudio = AddSound(root, sounds::kHorns[shape.horn], 8.f, 80.f);
}

void BuildParkedCar(Node& root, CarKind kind, Rgba paint) {
  const CarShape& shape = ShapeOf(kind);
  root.SetLayer(layers::kTraffic);
  root.SetTag(foundation::tags::kCityCar);
  root.Add<world::ParkedCar>();
  const CarModel model = AddCarModel(root, shape, paint);
  model.body->Get<MeshRenderer>()->drawDistance = kParkedDrawDistance;
  AddHull(*model.body, shape);
  for (int wheel = 0; wheel < 4; ++wheel) {
    AddWheelCollider(root, shape, wheel).SetBrakeTorque(kHandBrakeTorque);
    const Vec3 inboard = shape.Hub(wheel) * Vec3(0.7f, 1.f, 1.f);
    root.AddChild("Prop - WheelModel", {inboard}).Add<SphereCollider>(shape.wheelRadius);
  }

  Node& trigger = root.AddChild("Trigger");
  trigger.SetLayer(layers::kTrigger);
  trigger.Add<BoxCollider>(Vec3(shape.width, shape.roofHeight, shape.length) + 2.f * kWakeMargin).isTrigger =
      true;
  auto& waker = trigger.Add<world::ActiveWheelCollider>();
  waker.parent = root;
  waker.FindParts();
}

world::TrafficSystem& AddTrafficSystem(Node& parent) {
  const auto car = [](CarKind kind, Rgba paint) {
    return MakeTemplate(std::string(ShapeOf(kind).name),
                        [=](Node& root) { BuildTrafficCar(root, kind, paint); });
  };
  auto& system = parent.AddChild("TrafficSystem").Add<world::TrafficSystem>();
  system.CarContainer = parent.AddChild("CarContainer");
  // A tight circle keeps the few cars of a low tier where the player can see them: most of the circle's cars
  // are then within a block or so. They still come and go out of sight, round the next corner.
  system.around = 160;
  system.spawnDistanceFromPlayer = 70.f;
  system.policeCar = car(CarKind::Police, kWhite);
  for (const CarKind kind : kOrdinaryCars) {
    for (const Rgba& paint : kPaints) system.IaCars.push_back(car(kind, paint));
  }
  return system;
}

}  // namespace ks::content
