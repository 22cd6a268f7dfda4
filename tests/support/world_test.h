/*
 * Puts a player's bike into a running game without the whole scene around it, and gives tests the
 * means to ride it, place things in its way and run missions. Payments, collect texts and mission
 * results arrive through listeners and pile up in paid, toasts and results, in the order they
 * came. The player must exist before Missions, Stats, Position or the riding helpers are called,
 * since they all go through it. The game data is loaded by the base class before the constructor
 * here runs.
 */
#pragma once

#include "bike/connector/arcade_bike_control_connecter.h"
#include "content/content.h"
#include "content/modelling/shapes.h"
#include "content/world/trigger.h"
#include "engine/physics/rigidbody.h"
#include "support/game_data_test.h"
#include "world/missions/mission_controller.h"
#include "world/missions/mission_data_component.h"
#include "world/seams/gameplay_seam.h"
#include "world/seams/notification_seam.h"

namespace ks::test {

using foundation::CharacterState;
using foundation::GameState;
using foundation::GameStateManager;
using foundation::MissionStatus;
using foundation::MissionType;

/// The player's real bike, running on level ground in the state Play. The fixture listens where the gameplay
/// controller and the riding interface would.
class WorldTest : public GameDataTest {
 protected:
  WorldTest() {
    content::RegisterAll();
    // Ten copies of the floor, set 100 m apart along z, make a long straight for RideTo.
    ground = AddGround(
        content::shapes::Floor(content::outlines::Rectangle(Vec2(100.f))).Repeat(10, kForward * 100.f));
    player = AddRider(true, kZero);
    GameStateManager::Play();
    world::GameplaySeam::AddSoft->Add([this](int cash) { paid.push_back(cash); });
    // The two parts are joined with a space, so a value "5" and a text "KEYS" are kept as "5
    // KEYS".
    world::NotificationSeam::UpdateCollectText->Add([this](const std::string& value, const std::string& what,
                                                           auto) { toasts.push_back(value + " " + what); });
    Missions().missionResult.Add([this](const auto& result) { results.push_back(result); });
    RunFrames(5);
  }

  static Node& AddGround(const content::Shape& shape) {
    return Instantiate("Ground", [&](Node& root) {
      root.SetLayer(foundation::layers::kGround);
      root.Add<MeshCollider>(std::make_shared<MeshData>(shape.Build()));
    });
  }

  // Player and bots get the same model, the hub's current bike. They differ in what Init is told
  // and in the tag.
  static Ref<bike::ArcadeBikeControlConnecter> AddRider(bool isPlayer, Vec3 position) {
    data::VehicleBase& entry = *Bikes().Current();
    Node& root = Instantiate(entry.GetTemplate(), {.position = position});
    entry.SetOptionsChanged(root);
    const auto rider = root.Get<bike::ArcadeBikeControlConnecter>();
    rider->ApplyStats(entry, false, 100, 0);
    rider->Init(isPlayer);
    root.SetTag(isPlayer ? foundation::tags::kPlayer : foundation::tags::kBot);
    rider->SetState(CharacterState::Running);
    return rider;
  }

  /// What `build` makes, at a place.
  static Node& Put(Vec3 position, Template::Builder build) {
    return Instantiate("Object", std::move(build), {.position = position});
  }
  /// A component in a trigger of 8 m each way.
  template <class T>
  static T& AddZone(Node& node) {
    // The trigger box sits on the same node as the component.
    content::AddTrigger<BoxCollider>(node, Vec3(8.f));
    return node.Add<T>();
  }
  // The adjustment runs inside the builder, right after the component is added, so its fields are
  // set while the node is still being made. Afterwards the component is fetched from the finished
  // node.
  template <class T>
  static T& PutZone(Vec3 position, const std::function<void(T&)>& adjust = [](T&) {}) {
    return *Put(position, [&](Node& root) { adjust(AddZone<T>(root)); }).template Get<T>();
  }

  /// Sets the bike down there, and lets the triggers notice.
  void MoveTo(Vec3 position) {
    // The speed is cleared as well, or the bike would coast on from its new place during the four
    // frames.
    player->MRigidbody().SetVelocity(kZero);
    player->MRigidbody().SetPosition(position);
    RunFrames(4);
  }
  /// At full throttle, until `condition` holds.
  void RideUntil(const std::function<bool()>& condition) {
    // The comma applies the throttle before each check, hence ahead of every frame, including the
    // first. After 30 s this fails fatally, but that returns from this helper alone: a caller that
    // must stop has to look at HasFatalFailure().
    ASSERT_TRUE(RunUntil([&] { return player->SetForwardInput(1.f), condition(); }, 30.f));
  }
  void RideTo(float z) {
    RideUntil([&] { return Position().z >= z; });
  }

  /// Sets a mission up as the gameplay controller does.
  template <class Mission>
  std::shared_ptr<Mission> Begin(std::shared_ptr<Mission> mission, const Template::Builder& level) {
    // The mission data component is added first, so `level` can find it on the root and fill it
    // in. The builder is captured by value, because the template may outlive this call.
    mission->levelTemplate = MakeTemplate("Level", [level](Node& root) {
      root.Add<world::MissionDataComponent>();
      level(root);
    });
    // The set-up is a routine, so frames must pass until it ends. A time-out is recorded as a
    // failure without stopping the test.
    const RoutineHandle setUp = Hub().StartRoutine(mission->CreateInstance(nullptr));
    EXPECT_TRUE(RunUntil([&] { return !setUp.IsRunning(); }));
    // A mission whose set-up left no data is returned unregistered, so the caller can examine it.
    if (mission->missionData) Missions().RegisterMission(mission, true);
    return mission;
  }
  // Makes the mission without starting it; pass it to Begin for that.
  template <class Mission = world::TimeLimitedMission>
  std::shared_ptr<Mission> Offer(MissionType type, float timeOut) {
    return std::make_shared<Mission>(type, player, timeOut, "Title");
  }

  world::MissionController& Missions() const { return world::MissionController::Of(*player); }
  bike::VehicleStatsComponent& Stats() const { return player->VehicleStats(); }
  Vec3 Position() const { return player->GetNode().Position(); }
  static GameState State() { return GameStateManager::CurrentState(); }

  Ref<bike::ArcadeBikeControlConnecter> player;
  Ref<Node> ground;
  std::vector<int> paid;
  std::vector<std::string> toasts;
  std::vector<world::TimeLimitedMission::MissionResult> results;
};

}  // namespace ks::test
