// Parked cars, and things to knock over.
#include "content/city/architecture.h"
#include "content/city/streets.h"
#include "content/modelling/shapes.h"
#include "content/props/clutter.h"
#include "content/traffic/traffic_cars.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/layers.h"
#include "world/props/break_manager.h"
#include "world/props/color_block.h"
#include "world/props/trigger_active_multi_rigid.h"
#include "world/props/trigger_active_rigid.h"

namespace ks::content::city {
namespace {

namespace layers = foundation::layers;

// Props fade out beyond this, since there are several on nearly every town street.
constexpr float kDrawDistance = 110.f;
constexpr float kWakeRadius = 4.f;
constexpr float kGap = 0.04f;  ///< Any touch counts as a hit, so a group keeps off the ground.
// Near the middle of the parking strip, which runs from 5.8 to 8 m.
constexpr float kParkingOffset = 6.95f;

struct Prop {
  // Also the key its mesh is cached under, so a different model needs a name of its own.
  std::string_view name;
  Shape (*model)();
  float mass;
};

Shape Bin() {
  return Silo(kZero, 0.32f, 0.85f, 0.f, 8).DarkenFeet(0.5f) +
         shapes::Lathe({{0.f, 0.85f}, {0.37f, 0.85f}, {0.3f, 1.05f}, {0.f, 1.1f}}, 8)
             .Paint(palette::kCharcoal, {.tint = 0.f});
}

Shape Bench() {
  Shape slats = shapes::Block({-0.25f, 0.42f, -0.9f}, {0.25f, 0.5f, 0.9f}) +
                shapes::Block({0.22f, 0.62f, -0.9f}, {0.3f, 0.95f, 0.9f});
  return slats.Paint(palette::kWood) + Upright({0.05f, 0.f, -0.7f}, {0.5f, 0.65f, 0.08f})
                                           .Repeat(2, kForward * 1.4f)
                                           .Paint(palette::kCharcoal);
}

constexpr Prop kBin{"Bin", Bin, 15.f};
constexpr Prop kBench{"Bench", Bench, 30.f};
constexpr Prop kCone{"Cone", clutter::Cone, 4.f};
constexpr Prop kCrate{"Crate", clutter::Crate, 12.f};
constexpr Prop kPlank{"Plank", [] { return Upright(kZero, {0.9f, 0.08f, 0.3f}).Paint(palette::kWood); }, 1.f};

Node& AddModel(Node& parent, const Prop& prop, const Pose& pose) {
  const MeshPtr mesh =
      Resources::Cached<Mesh>("City/" + std::string(prop.name), [&] { return prop.model().BuildMesh(); });
  Node& node = parent.AddChild(std::string(prop.name), pose);
  node.SetLayer(layers::kProp);
  auto& renderer = node.Add<MeshRenderer>(mesh, materials::Matt());
  renderer.drawDistance = kDrawDistance;
  renderer.fadesFromSight = true;
  // One box round the whole mesh, however the model is shaped.
  node.Add<BoxCollider>(mesh->LocalBounds().Size(), mesh->LocalBounds().Center());
  return node;
}

Node& AddTrigger(Node& parent, float radius) {
  Node& node = parent.AddChild("Trigger");
  node.SetLayer(layers::kTrigger);
  node.Add<SphereCollider>(radius).isTrigger = true;
  return node;
}

// The trigger hangs below the prop and is wider than it, so the prop can wake before the player
// touches it. Returns the prop's own node, for callers that add more to it.
Node& AddLoose(Node& parent, const Prop& prop, const Pose& pose) {
  Node& node = AddModel(parent, prop, pose);
  auto& waker = AddTrigger(node, kWakeRadius).Add<world::TriggerActiveRigid>();
  waker.mass = prop.mass;
  waker.Prepare();
  return node;
}

/// Crates in a pyramid, across the pose's x axis. Each rests on those below, so that all have their weight as
/// soon as they wake: a group with one member untouched would freeze in the air as the player left.
void AddPyramid(Node& parent, const Pose& pose, int base) {
  // Neighbours stand 12 cm apart, while each level sinks 5 mm into the one below, so that the
  // crates are in contact when they wake.
  constexpr Vec3 kStep{clutter::kCrateSize.x + 3.f * kGap, clutter::kCrateSize.y - 0.005f, 0.f};
  // One trigger for the whole group, with the crates as its children. It grows with the pyramid: a
  // base of 4 gives 8 m.
  Node& group = AddTrigger(parent.AddChild("Crates", pose), kWakeRadius + static_cast<float>(base));
  for (int level = 0; level < base; ++level) {
    // Centres each row on the pose. With a base of 4, the lowest row stands at -1.5, -0.5, 0.5 and
    // 1.5 steps and the next at -1, 0 and 1, so each crate bridges two; ten in all.
    for (int i = 0; i < base - level; ++i)
      AddModel(group, kCrate, {Vec3(Fraction(2 * i + level + 1 - base, 2), level, 0.f) * kStep + kUp * kGap});
  }
  group.Add<world::TriggerActiveMultiRigid>().mass = kCrate.mass;
}

/// On a trigger: breaks its prop when the player rides into it.
class Smasher : public Component {
 public:
  Ref<world::BreakManager> prop;

 private:
  void OnTriggerEnter(Collider& other) override {
    if (!world::TriggerActiveRigid::IsPlayer(other)) return;
    prop->Break();
    // Switches off the trigger itself, so that the prop breaks only once.
    GetNode().SetActive(false);
  }
};

/// A crate that bursts into planks.
void AddFlimsyCrate(Node& parent, const Pose& pose) {
  constexpr int kPlanks = 6;
  Node& root = parent.AddChild("FlimsyCrate", pose);
  auto& breaker = root.Add<world::BreakManager>();
  breaker.hideVitural = AddModel(root, kCrate, {});
  // Without its box the whole crate is there only to be seen, and the trigger alone decides when
  // it breaks.
  breaker.hideVitural->Get<Collider>()->SetEnabled(false);
  // Planks are stacked from 0.1 to 0.93 m, on alternate sides, within the space of the crate.
  for (int i = 0; i < kPlanks; ++i)
    AddModel(root, kPlank, {Vec3(0.f, 0.1f + Fraction(i, kPlanks), i % 2 ? 0.3f : -0.3f)});
  // Comes after the planks, which it has to find, and before the trigger, which is not one of the
  // pieces.
  breaker.AddComponentToChildren();
  AddTrigger(root, 1.4f).Add<Smasher>().prop = breaker;
}

void DressPavement(Node& parent, const Path& line, RandomStream& random) {
  const auto at = [&](float along, float right) {
    Pose pose = PoseAlong(line, along, right);
    // The line lies at road level, so the pose is raised to the pavement.
    pose.position.y = kKerbHeight;
    return pose;
  };
  const float along = random.Chance(0.5f) ? 15.f : 61.f;
  const Pose place = at(along, 9.8f);
  // One test speaks for the whole group, which stays within about 3 m of this place along the
  // street.
  if (IsKeptClear(place.position)) return;
  if (DistrictAt(place.position) == District::Harbour) {
    for (const float step : {0.f, 1.6f}) AddFlimsyCrate(parent, at(along + step, 10.5f + step));
  } else if (random.Chance(0.15f)) {
    // Four cones in a row, 2 m apart, in place of the bin and bench on about one pavement in
    // seven.
    for (const float step : {-3.f, -1.f, 1.f, 3.f}) AddLoose(parent, kCone, at(along + step, 10.8f));
  } else {
    auto& paint = AddLoose(parent, kBin, place).Add<world::ColorBlock>();
    paint.colors = {palette::kGreen, palette::kBlue, palette::kRed, palette::kYellow};
    paint.Prepare();
    AddLoose(parent, kBench, at(along + 2.5f, 10.f));
  }
}

void DressStuntYard(Node& parent) {
  for (const Vec2& place :
       {Vec2(600.f, -150.f), Vec2(565.f, -105.f), Vec2(640.f, -110.f), Vec2(620.f, -225.f)})
    AddPyramid(parent, {AtHeight(place)}, 4);
  for (int i = 0; i < 12; ++i) AddLoose(parent, kCone, {AtHeight(Vec2(660.f, -215.f) + Vec2(0, 14 * i))});
}

}  // namespace

void AddParkedCars(Node& parent) {
  RandomStream random(71);
  const std::span<const Rgba> paints = CarPaints();
  for (const Street& street : TheLayout().streets) {
    if (street.kind != StreetKind::Town) continue;
    // Well away from the junctions, where turning cars would see them and stop.
    const Pose middle = PoseAlong(street.centreLine, random.Range(48.f, 72.f));
    // The half turn comes before the step sideways, so the car is parked on the right of whichever
    // way it faces.
    const Pose bay = middle * Pose{.rotation = Euler(0.f, random.Chance(0.5f) ? 180.f : 0.f, 0.f)} *
                     Pose{kRight * kParkingOffset};
    const CarKind kind = random.Pick(kOrdinaryCars);
    const Rgba paint = random.Pick(paints);
    // Kind and paint are drawn before this test, so a bay that is kept clear does not change the
    // cars on later streets.
    if (!IsKeptClear(bay.position, 2.f)) BuildParkedCar(parent.AddChild("ParkedCar", bay), kind, paint);
  }
}

void AddProps(Node& parent) {
  RandomStream random(81);
  for (const Street& street : TheLayout().streets) {
    if (street.kind != StreetKind::Town) continue;
    const Path line = Carriageway(street);
    DressPavement(parent, line, random);
    // Reversed, so that the right-hand side is now the other pavement. Each side draws its own
    // place and props.
    DressPavement(parent, {line.rbegin(), line.rend()}, random);
  }
  DressStuntYard(parent);
}

}  // namespace ks::content::city
