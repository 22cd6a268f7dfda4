/*
 * Builds what is seen of a car under its root node: first the body, ground shadow and wheels,
 * then, on a second call, the lamps. Meshes and materials come from a cache by name, and a car's
 * paint is only a colour override, so cars can share both. AddCarModel must run first, because
 * AddCarLamps takes the body's renderer from the model that it returned. Wheels and lamps fade
 * along with that renderer.
 */
#include "content/traffic/car_model.h"

#include "content/effects/contact_shadow.h"
#include "content/traffic/car_meshes.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "foundation/layers.h"

namespace ks::content {
namespace {

constexpr float kNearDistance = 45.f;
constexpr float kLampDistance = 120.f;
constexpr float kDrawDistance = 260.f;
constexpr Rgba kBrakeRed = Rgba::Hex(0xff1208);
constexpr Rgba kSignalAmber = Rgba::Hex(0xff8a08);

// The name is the whole key, so meshes that differ need names that differ; a shape's far mesh adds
// Far to the shape's name.
template <class Make>
MeshPtr SharedMesh(std::string_view name, Make make) {
  return Resources::Cached<Mesh>("Cars/" + std::string(name), [&] { return Mesh::Create(make()); });
}

MaterialPtr SharedMaterial(const Material& material) {
  return Resources::Cached<Material>("Cars/" + material.name, [&] { return Material::Create(material); });
}

MaterialPtr BodyMaterial() {
  return SharedMaterial({.name = "Body", .gloss = 1.f, .metallic = 1.f, .glow = 1.5f});
}

// The colour is an override, so red and amber lamps share one mesh and one material.
void AddLamp(Node& group, MeshRenderer& body, Vec3 position, Vec3 size, Rgba color) {
  auto& lamp =
      group.AddChild("Lamp", {.position = position, .scale = size})
          .Add<MeshRenderer>(SharedMesh("Lamp", CarLampMesh), SharedMaterial({.name = "Lamp", .glow = 1.2f}));
  lamp.SetColorOverride(color);
  lamp.castShadows = false;
  lamp.drawDistance = kLampDistance;
  lamp.fadesFromSight = true;
  lamp.fadesWith = body;
}

}  // namespace

CarModel AddCarModel(Node& car, const CarShape& shape, Rgba paint) {
  CarModel model{.body = car.AddChild("Body")};
  const std::string name(shape.name);
  auto& body =
      model.body->Add<MeshRenderer>(SharedMesh(name, [&] { return CarBodyMesh(shape); }), BodyMaterial());
  body.farMesh = SharedMesh(name + "Far", [&] { return FarCarMesh(shape); });
  body.farDistance = kNearDistance;
  body.drawDistance = kDrawDistance;
  body.SetColorOverride(paint);
  body.fadesFromSight = true;  // A car that comes between the camera and the rider must not hide them.

  AddContactShadow(car, kUp * shape.wheelRadius, {shape.width * 1.3f, shape.length * 1.12f},
                   MaskOf(foundation::layers::kGround));

  for (int i = 0; i < 4; ++i) {
    // The wheel mesh has radius 1 about x, so the x scale is the tyre's width, and y and z are its
    // radius.
    const Vec3 size(kTyreWidth, shape.wheelRadius, shape.wheelRadius);
    model.wheels[i] = car.AddChild("Wheel - WheelTransform", {.position = shape.Hub(i), .scale = size});
    auto& wheel = model.wheels[i]->Add<MeshRenderer>(SharedMesh("Wheel", CarWheelMesh), BodyMaterial());
    // They outlast the near body by a little, so that the car is never without.
    wheel.drawDistance = kNearDistance + shape.length;
    // By the body's bounds: a wheel left whole beside a body that has faded would hang in the air.
    wheel.fadesFromSight = true;
    wheel.fadesWith = body;
  }
  return model;
}

void AddCarLamps(Node& car, const CarShape& shape, CarModel& model) {
  model.brakeLights = car.AddChild("BrakeLights");
  model.leftSignal = car.AddChild("LeftSignal");
  model.rightSignal = car.AddChild("RightSignal");
  MeshRenderer& body = *model.body->Get<MeshRenderer>();
  for (const auto& [signal, side] : {std::pair(model.leftSignal, -1.f), {model.rightSignal, 1.f}}) {
    const Vec3 mirror(side, 1.f, 1.f);
    AddLamp(*model.brakeLights, body, shape.TailLamp() * mirror, kLampSize * 1.08f, kBrakeRed);
    // The offset is added before mirroring, so it points outwards on both sides: a Saloon's tail
    // lamp is at x 0.47, its signals at 0.69 and -0.69.
    for (const Vec3& lamp : {shape.Headlamp(), shape.TailLamp()})
      AddLamp(*signal, body, (lamp + kSignalOffset) * mirror, kSignalSize * 1.15f, kSignalAmber);
  }
  // The lamps hang under these nodes, so one call switches a whole group.
  for (const Ref<Node>& group : {model.brakeLights, model.leftSignal, model.rightSignal})
    group->SetActive(false);
}

}  // namespace ks::content
