// Components for a bike's model that none of our bikes is fitted with.
#include "bike/connector/connecter_companions.h"
#include "bike/effects/vfx_manager.h"
#include "bike/looks/catalogue_listeners.h"
#include "content/effects/effects_manager.h"
#include "content/fittings/fitted_bike_test.h"
#include "engine/render/mesh_renderer.h"

namespace ks::test {
namespace {

using SparePartsTest = FittedBikeTest;

TEST_F(SparePartsTest, NewWheelsReplaceTheOldOnEveryHub) {
  // The path is the resoucePath and the id set below, joined by a slash.
  Resources::Register<Template>("Wheels/spoked", [] { return MakeTemplate("Wheel", [](Node&) {}); });
  std::array<data::WheelBase, 2> wheels;
  Node& hub = Node::Create("Hub");
  auto& listener = Spawn<bike::WheelDatasListener>();
  listener.wheelPosList = {hub, Node::Create("OtherHub")};
  for (data::WheelBase& wheel : wheels) {
    wheel.resoucePath = "Wheels";
    wheel.id = "spoked";
    // The second round finds wheels already in place: leftovers would make two children under the
    // hub and four entries in objectList.
    listener.OnDataChanged(wheel);
    RunFrames();
    EXPECT_EQ(listener.objectList.size(), 2u);
    EXPECT_EQ(hub.Children().size(), 1u);
  }
}

TEST_F(SparePartsTest, GlassTakesTheMaterialOfItsItem) {
  data::GlassBase tinted;
  tinted.material = Material::Create({.color = kBlack});
  auto& screen = Spawn<MeshRenderer>();
  auto& listener = Spawn<bike::GlassDatasListener>();
  listener.renderList = {screen};
  listener.OnDataChanged(tinted);
  // Compares the material itself, so an equal copy would not pass.
  EXPECT_EQ(screen.SharedMaterial(), tinted.material);
}

TEST_F(SparePartsTest, AStandShowsOnlyTheBikeThatIsPicked) {
  const auto& stand = Spawn<bike::VehicleDatasListener>();
  // Nothing has been picked in this test yet: the stand fills itself with a bike when it is
  // spawned.
  const Ref<Node> first = stand.currentGO;
  ASSERT_TRUE(first);
  Bikes().SetChanged(Bikes().list.back());
  RunFrames();
  EXPECT_FALSE(first);
  EXPECT_TRUE(stand.currentGO);
}

TEST_F(SparePartsTest, AnUpdaterLeavesItsBikeAndOutlivesIt) {
  const Ref<bike::ArcadeBikeUpdater> updater =
      player->MObject().AddChild("Updater").Add<bike::ArcadeBikeUpdater>();
  updater->controlConnecter = player;
  // These frames let the updater leave the bike's node; as a child it would be destroyed with it.
  // The two after the Destroy make it run with its bike gone.
  RunFrames(2);
  player->MObject().Destroy();
  RunFrames(2);
  EXPECT_TRUE(updater);
}

TEST_F(SparePartsTest, AnEffectPlaysWhereItsNodeIsNow) {
  const Node& manager = Instantiate("Effects", content::BuildEffectsManager);
  auto& emitter = Spawn<bike::PlayVFXComponent>([](auto& made) { made.vfxName = "CashFx"; });
  RunFrames(2);
  const Vec3 place{30, 1, 40};
  // The node moves after its component is up, so an effect at the spawn position would land about
  // 50 units away, far outside the 2 allowed.
  emitter.GetNode().SetPosition(place);
  emitter.Play();
  EXPECT_TRUE(std::ranges::any_of(
      manager.Children(), [&](const auto& effect) { return Distance(effect->Position(), place) < 2.f; }));
}

}  // namespace
}  // namespace ks::test
