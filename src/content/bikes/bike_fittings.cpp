/*
 * Hangs the game's components on a bike or a wreck and wires them to its nodes, materials and
 * mounts. On a ridden bike the connecter is the hub: it is added early, and the helpers fill its
 * fields or take it as an argument. Lamps, smoke, exhaust flames and wheel shadows hang on the
 * body, while the ground light, speed lines and near-miss sensor hang on the rotator. A wreck has
 * no connecter and gets rust, smoke, a shadow and pieces that come off.
 */
#include "content/bikes/bike_fittings.h"

#include "bike/connector/arcade_bike_control_connecter.h"
#include "bike/connector/arcade_bike_damage_system.h"
#include "bike/controller/hyper_speed_look_at.h"
#include "bike/effects/arcade_bike_vfx.h"
#include "bike/effects/wreck_effects.h"
#include "bike/looks/catalogue_listeners.h"
#include "bike/looks/player_custom_listenner.h"
#include "bike/path/path_stats_component.h"
#include "content/bikes/models/workshop.h"
#include "content/effects/contact_shadow.h"
#include "content/effects/particles.h"
#include "content/theme/palette.h"
#include "content/world/markers.h"
#include "engine/animation/constraints.h"
#include "engine/physics/collider.h"
#include "engine/render/lens_flare.h"
#include "engine/render/light.h"
#include "engine/render/projector.h"
#include "engine/ui/sprite.h"
#include "foundation/layers.h"
#include "world/traffic/traffic_car_near_miss.h"

namespace ks::content {
namespace {

namespace layers = foundation::layers;

/// Paints the underglow on the road, which shows also on the tiers that have no lamps.
class UnderglowPool : public Component {
 public:
  Ref<Light> light;
  Ref<Projector> pool;

 private:
  // Copied at each update, because the looks hold the light and know nothing of the projector: a
  // colour given to the lamp reaches the road from here.
  void OnUpdate() override { pool->color = light->color; }
};

// The node that pitches in a wheelie, so whatever hangs on it tilts with the bike.
Node& BodyOf(const RidingBike& bike) { return *bike.controller.bikeReferences.WheelieTransform; }

void SetUpRust(bike::Rusting& rusting, const BikeMaterials& materials) {
  rusting.colorRustyName = property::kRust;
  // The line between the keys is straight: an input of 0.575, halfway from 0.15 to 1, gives 0.375,
  // half of the greatest rust.
  rusting.rustyCurve = Curve::Linear({{0.15f, 0.f}, {1.f, 0.75f}});
  rusting.rustyMaterials = {materials.paint, materials.parts, materials.rims};
}

void SetUpSmoke(bike::EngineSmoke& smoke, Node& body, const BikeMounts& mounts) {
  smoke.EngineHealthParticles = particles::EngineSmoke(body.AddChild("EngineSmoke", {mounts.engine}));
  // Smoke thins as the input rises and is gone at 0.5. An input of 0.125, halfway between the
  // first two keys, gives 0.75.
  smoke.emissionByHPCurve = Curve::Linear({{0.f, 1.f}, {0.25f, 0.5f}, {0.5f, 0.f}});
}

/// Gives the node that switches it. The flare hangs two levels down, as hiding flares switches their parents.
Node& AddGlare(Node& body, std::string name, const Pose& pose, Rgba color, float size) {
  Node& lamp = body.AddChild(std::move(name), pose);
  lamp.AddChild("Glare").AddChild("Flare").Add<LensFlare>(color, size);
  return lamp;
}

void AddLamps(bike::BikeLights& lights, Node& body, const BikeMounts& mounts) {
  constexpr Rgba kWarmWhite = Rgba::Hex(0xfff0cc);
  constexpr Rgba kRed = Rgba::Hex(0xff2a1a);
  Node& headlamp =
      AddGlare(body, "Headlamp", {mounts.headlamp, Euler(8.f, 0.f, 0.f)}, kWarmWhite.WithAlpha(0.7f), 0.55f);
  // On the node that is switched, beside the glare's branch, so that the beam goes out together
  // with the glare.
  headlamp.Add<Light>(kWarmWhite, 1.2f, 16.f).spotAngle = 60.f;
  // Turned half round, so that the lamps at the tail face backwards.
  const Pose tail{mounts.tailLamp, Euler(0.f, 180.f, 0.f)};
  lights.FrontLights = {headlamp};
  lights.BackLights = {AddGlare(body, "TailLamp", tail, kRed.WithAlpha(0.5f), 0.3f)};
  // It shares the tail lamp's place, so it has to outshine it: size 0.55 against 0.3, and full
  // alpha against half.
  lights.brakeLight = {AddGlare(body, "BrakeLamp", tail, kRed, 0.55f)};
}

void AddGroundLight(bike::PlayerCustomListenner& looks, Node& rotator) {
  looks.projectorShadow = rotator.AddChild("Shadow").Add<Projector>();
  looks.projectorShadow->groundMask = layers::kDrivable;

  Node& glow = rotator.AddChild("Underglow", {kUp * 0.15f});
  // Starts dark. The looks can reach this node through their UnderglowLight, which sits on it.
  glow.SetActive(false);
  UnderglowPool& painter = glow.Add<UnderglowPool>();
  // One light goes to both the looks and the painter; with two, a new colour would miss the road.
  painter.light = looks.UnderglowLight = glow.Add<Light>(kClear, 1.6f, 1.6f);
  painter.pool = glow.Add<Projector>();
  painter.pool->size = {2.4f, 3.8f};
  // Adds to the road's colour, as light does, instead of covering it.
  painter.pool->additive = true;
  painter.pool->groundMask = layers::kDrivable;
}

/// Under the axles of the body, so that they follow a wheelie and a lean.
void AddWheelShadows(Node& body) {
  constexpr Vec2 kPatch{0.45f, 0.8f};
  for (const Vec3& axle : {workshop::kFrontAxle, workshop::kRearAxle})
    AddContactShadow(body, axle, kPatch, layers::kDrivable);
}

// Hands the looks this bike's own material copies, so that a new colour, decal, tyre or layer of
// rust leaves other bikes as they are. The spots for the rider and the passenger come from the
// seats.
bike::PlayerCustomListenner& AddLooks(const RidingBike& bike) {
  const BikeMaterials& materials = bike.model.materials;
  auto& looks = bike.root.Add<bike::PlayerCustomListenner>();
  looks.bodyMaterial = materials.paint;
  // One property name serves two materials: on the paint it colours the bodywork, on the rims the
  // wheels.
  looks.bodyColorParam = looks.lazangColorParam = property::kColor;
  looks.bodyDecalParam = property::kDecal;
  looks.lazangMaterial = materials.rims;
  looks.tireMaterial = materials.tyres;
  looks.tireTextureParam = property::kTexture;
  looks.mainCharacterSpot = bike.seats.riderSpot;
  looks.friendCharacterSpot = bike.seats.passengerSpot;
  SetUpRust(looks, materials);
  AddGroundLight(looks, *bike.controller.bikeReferences.Rotator);
  AddWheelShadows(BodyOf(bike));

  auto& paint = bike.root.Add<bike::PaintDatasListener>();
  paint.colorName = property::kColor;
  // The same paint material that the looks hold, so both components work on one bodywork.
  paint.materials = {materials.paint};
  return looks;
}

bike::HyperSpeedLookAt& AddSpeedLines(Node& rotator, bike::ArcadeBikeControlConnecter& connecter) {
  // The lines start 9 ahead of the rotator and aim at this point 4 behind it. Both are 1.6 up, so
  // the lines run level past the rider for 13 in all.
  Node& behind = rotator.AddChild("SpeedLinesAim", {{0.f, 1.6f, -4.f}});
  Node& node = rotator.AddChild("SpeedLines", {{0.f, 1.6f, 9.f}, Euler(0.f, 180.f, 0.f)});
  auto& lines = node.Add<bike::HyperSpeedLookAt>();
  lines.playerController = connecter;
  lines.particle = particles::SpeedLines(node);
  lines.lookAtConstraint = node.Add<LookAtConstraint>();
  // Both entries name the same node, so shifting weight from one to the other does not turn the
  // lines.
  lines.lookAtConstraint->sources = {{behind, 1.f}, {behind, 0.f}};
  lines.minSpeed = 110.f;
  lines.maxSpeed = 220.f;
  lines.maxRateOverLifeTime = 60.f;
  lines.maxRateOverByDistance = 2.5f;
  return lines;
}

void AddEffects(const RidingBike& bike, bike::ArcadeBikeControlConnecter& connecter) {
  Node& body = BodyOf(bike);
  auto& effects = bike.root.Add<bike::ArcadeBikeVFX>();
  SetUpSmoke(effects, body, bike.mounts);
  // Each outlet gets one backfire and one flame, added in step, so the same index means the same
  // outlet in both lists. A bike without outlets leaves both empty.
  for (const Pose& outlet : bike.mounts.exhausts) {
    effects.BackFireParticles.emplace_back(particles::Backfire(body.AddChild("Backfire", outlet)));
    effects.BoostParticles.emplace_back(particles::NitroFlame(body.AddChild("NitroFlame", outlet)));
  }
  // On the root, which stays active through the crash that the sparks may be announcing.
  effects.DefaultCollisionParticles = particles::Sparks(bike.root.AddChild("Sparks"));
  effects.HealingFX = particles::Sparkle(bike.root.AddChild("Healing", {kUp * 0.8f}), theme::kReward);
  effects.speedFx = AddSpeedLines(*bike.controller.bikeReferences.Rotator, connecter);
}

bike::PathStatsComponent& AddPathTracker(Node& root) {
  auto& tracker = root.Add<bike::PathStatsComponent>();
  tracker.minimumTargetDistance = 8.f;
  tracker.targetDistanceBySpeed = 0.12f;  // Further, and computer riders stray into the lanes in a bend.
  // Both turn values lie well above the target's: the minimum is twice as far, 16 against 8, and
  // the share for speed nearly three times as large, 0.35 against 0.12.
  tracker.minimumTurnTrackDistance = 16.f;
  tracker.turnTrackDistanceBySpeed = 0.35f;
  return tracker;
}

void AddNearMissSensor(const RidingBike& bike, bike::ArcadeBikeControlConnecter& connecter) {
  Node& sensor = bike.controller.bikeReferences.Rotator->AddChild("NearMiss", {kUp});
  sensor.SetLayer(layers::kCarSensor);
  // A trigger, so that it notices cars without pushing them. It reaches 1.6 to each side of the
  // rotator's middle, well past the bike's own flanks.
  sensor.Add<SphereCollider>(1.6f).isTrigger = true;
  sensor.Add<world::TrafficCarNearMiss>().behaviour = connecter;
}

}  // namespace

void AddFittings(const RidingBike& bike) {
  auto& stats = bike.root.Add<bike::VehicleStatsComponent>();
  // Must exist before AddEffects and AddNearMissSensor run, since both take a reference to it.
  auto& connecter = bike.root.Add<bike::ArcadeBikeControlConnecter>();
  connecter.input = bike.input;
  connecter.bikeController = bike.controller;
  connecter.cameraController = bike.camera;
  connecter.vehicleStats = stats;
  connecter.pathStats = AddPathTracker(bike.root);
  connecter.customListenner = AddLooks(bike);
  connecter.damageSystem = bike.root.Add<bike::ArcadeBikeDamageSystem>();
  connecter.damageSystem->damagePerHP = 700.f;
  // A big jump may hurt, but only a fall of some 40 m throws the rider.
  connecter.damageSystem->useAutodamageToActiveRagdoll = false;
  connecter.damageSystem->damageToActiveRagdoll = 10.f;
  connecter.damageSystem->extraForce = 2.f;
  connecter.damageSystem->layerMask = MaskOf(layers::kProp);
  // Both icons are handed over, since nothing here tells whether the player or a computer rider
  // will have this bike.
  connecter.minimapPlayer = MakeTemplate("MinimapIcon", BuildPlayerMinimapIcon);
  connecter.minimapBot = MakeTemplate("MinimapIcon", BuildBotMinimapIcon);
  AddLamps(connecter.bikeLights, BodyOf(bike), bike.mounts);
  AddEffects(bike, connecter);
  AddNearMissSensor(bike, connecter);
}

void AddFittings(const Wreck& wreck) {
  // One component takes both the rust and the smoke here; on a ridden bike the looks take the rust
  // and ArcadeBikeVFX the smoke.
  auto& effects = wreck.root.Add<bike::BikeDummyVFX>();
  SetUpRust(effects, wreck.model.materials);
  SetUpSmoke(effects, wreck.root, wreck.mounts);
  effects.detachController = wreck.root.Add<bike::DetachController>();
  // One long shadow on the root serves the whole wreck, where a ridden bike has a patch under each
  // axle.
  AddContactShadow(wreck.root, kUp * workshop::kWheelRadius, {0.7f, 1.9f}, layers::kDrivable);
  // Each collider sits on its piece's own node, so it leaves the wreck with the piece. A piece 1
  // long gets a box 0.7 long.
  for (const WreckModel::Piece& piece : wreck.model.loosePieces) {
    // Smaller than it looks, so that the wreck rests on its own colliders while it is whole.
    effects.detachController->detachItems.emplace_back(piece.node->Add<BoxCollider>(piece.size * 0.7f));
  }
}

}  // namespace ks::content
