/*
 * Prepares the scene that the fitting tests drive. The constructor registers the content, lays a
 * ground collider, assembles a rider from the current catalogue entry, starts play and runs one
 * second, so a test body begins with a bike at rest. Tests call the same assembly step for further
 * riders, which leaves `player` pointing at the first.
 */
#pragma once

#include "bike/connector/arcade_bike_control_connecter.h"
#include "bike/crash/ragdoll_activator.h"
#include "content/content.h"
#include "content/modelling/shapes.h"
#include "engine/physics/rigidbody.h"
#include "foundation/layers.h"
#include "support/game_data_test.h"

namespace ks::test {

/// The player's first bike on level ground, set up as the game does it, settled and running.
class FittedBikeTest : public GameDataTest {
 protected:
  using Connecter = bike::ArcadeBikeControlConnecter;
  using State = bike::CharacterState;
  static constexpr int kFullHealth = 100;

  FittedBikeTest() {
    content::RegisterAll();
    Node& ground = Node::Create("Ground");
    ground.SetLayer(foundation::layers::kGround);
    ground.Add<MeshCollider>(std::make_shared<MeshData>(
        content::shapes::Floor(content::outlines::Rectangle(Vec2(600.f))).Build()));
    player = AddRider(kZero, true);
    foundation::GameStateManager::Play();
    RunSeconds(1.f);
  }

  static Connecter& AddRider(Vec3 position, bool isPlayer) {
    data::VehicleBase& entry = *Bikes().Current();
    Node& root = Instantiate(entry.GetTemplate(), {.position = position});
    if (!isPlayer) root.SetTag(foundation::tags::kBot);
    Connecter& rider = *root.Get<Connecter>();
    // The id also names the record on disk, as the health tests show, so two riders made from one
    // entry share one file.
    rider.VehicleStats().id = entry.id;
    entry.SetListener(root, true);
    entry.SetOptionsChanged(root);
    rider.ApplyStats(entry, isPlayer, kFullHealth, 1);
    rider.Init(isPlayer);
    rider.SetState(State::Running);
    return rider;
  }

  bike::VehicleStatsComponent& Stats() const { return player->VehicleStats(); }
  bike::BikeController& Controller() const { return *player->bikeController; }
  Vec3 Position() const { return player->MObject().Position(); }

  Ref<Connecter> player;
};

}  // namespace ks::test
