/*
 * Puts a bike with a mounted rider on a large flat collider and keeps references to the parts that
 * tests work with. SpawnBike is static and takes a place, so a test can add further bikes beside
 * the first.
 */
#pragma once

#include "bike/character/character_controller.h"
#include "bike/rider/biker_animation_targets.h"
#include "content/bikes/riding_bike.h"
#include "content/content.h"
#include "content/modelling/shapes.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace ks::test {

/// A real bike with its rider, at rest on level ground. Tests work its controls directly.
class BikeTest : public EngineTest {
 protected:
  BikeTest() {
    content::RegisterAll();
    const content::Shape ground = content::shapes::Floor(content::outlines::Rectangle(Vec2(2000.f)));
    Node::Create("Ground").Add<MeshCollider>(std::make_shared<MeshData>(ground.Build()));
    bike = SpawnBike();
    input = bike->arcadeInputConnect;
    activator = bike->bikeReferences.ragdollActivator;
    body = bike->bikeReferences.BikeRb;
    // Lets the bike settle on the ground, so that tests begin from rest.
    RunSeconds(0.5f);
  }

  static bike::BikeController& SpawnBike(Vec3 place = kZero, const Template::Builder& adjust = {}) {
    Node& root = Resources::Load<Template>("Vehicles/alleycat")->Instantiate({.position = place}, adjust);
    // The rider hangs below the bike's own node and moves with it.
    Instantiate(Resources::Load<Template>("Characters/ace"), {.parent = root.FindDescendant("RiderSpot")});
    bike::VehicleStatsComponent& stats = root.Get<bike::ICharacterController>()->VehicleStats();
    // The maximum is raised first, because the current value is then filled from it.
    stats.maxHP = 1000.f;
    stats.SetHp(stats.maxHP);
    return *root.Get<bike::BikeController>();
  }

  Ref<bike::BikeController> bike;
  Ref<bike::ArcadeBikeInputConnect> input;
  Ref<bike::RagdollActivator> activator;
  Ref<Rigidbody> body;
};

}  // namespace ks::test
