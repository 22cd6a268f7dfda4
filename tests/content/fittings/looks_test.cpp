/*
 * Checks what the player sees on a bike: paint and parts from the catalogues, flashes, damage,
 * wrecks and pooled effects. A test raises a catalogue or damage event, lets frames or seconds
 * pass where the change needs them, and then reads the materials, particle systems or nodes. A Ref
 * to a node turns false once the node is destroyed, which is how the tests tell a kept node from a
 * replaced one.
 */
#include "bike/effects/arcade_bike_vfx.h"
#include "bike/effects/vfx_manager.h"
#include "bike/effects/wreck_effects.h"
#include "bike/looks/catalogue_listeners.h"
#include "bike/looks/model_parts.h"
#include "bike/looks/player_custom_listenner.h"
#include "content/effects/effects_manager.h"
#include "content/fittings/fitted_bike_test.h"
#include "engine/physics/collider.h"

namespace ks::test {
namespace {

using bike::VFXManager;
using data::DataManager;
using LooksTest = FittedBikeTest;

TEST_F(LooksTest, WearsWhatIsPickedAndIgnoresNothingPicked) {
  bike::PlayerCustomListenner& looks = *player->customListenner;
  // The nullptr that follows the pick must leave the look as it is, so the checks below see the
  // last entry's values.
  const auto pickLast = [](const auto& catalogue) -> const auto& {
    catalogue->SetChanged(catalogue->list.back());
    catalogue->SetChanged(nullptr);
    return catalogue->list.back();
  };
  const Rgba paint = pickLast(DataManager::BodyColorDatas()).color;
  const Rgba rims = pickLast(DataManager::LazangColorDatas()).color;
  const Rgba smoke = pickLast(DataManager::SmokeColorDatas()).color;
  EXPECT_EQ(looks.bodyMaterial->color, paint);
  EXPECT_EQ(looks.lazangMaterial->color, rims);
  EXPECT_EQ(Controller().tireSmokeRear_ps->main.startColor, smoke);

  EXPECT_FALSE(looks.IsUnderglowActive());
  pickLast(DataManager::UnderglowDatas());
  EXPECT_TRUE(looks.IsUnderglowActive());

  pickLast(DataManager::CharacterDatas());
  RunFrames();
  // Picking the same character a second time must keep the model that is already seated, not build
  // another beside it.
  const Ref<Node> rider = *looks.mainCharacterSpot->Children().front();
  pickLast(DataManager::CharacterDatas());
  RunFrames();
  EXPECT_TRUE(rider);
  EXPECT_EQ(looks.mainCharacterSpot->Children().size(), 1u);
}

TEST_F(LooksTest, UpgradeFlashesEndInTheColourTheBikeHad) {
  const Material& paint = *player->customListenner->bodyMaterial;
  const Rgba8 before = paint.color;
  // The second flash starts 0.2 s into the first, while the paint is off its own colour; taking
  // that tint as the colour to return to would leave the bike tinted.
  for (int i = 0; i < 2; ++i) {
    Bikes().Current()->SetUpgradeChanged(Bikes().Current()->Nitro());
    RunSeconds(0.2f);
    EXPECT_NE(Rgba8(paint.color), before);
  }
  RunSeconds(1.f);
  EXPECT_EQ(Rgba8(paint.color), before);
}

TEST_F(LooksTest, AFlashKeepsEachMaterialsColourAndGivesWayToANewPaint) {
  auto& listener = *player->MObject().Get<bike::PaintDatasListener>();
  const MaterialPtr body = listener.materials.front();
  const Rgba8 before = body->color;
  // With black second in the list, one remembered colour for all materials would turn the body
  // black.
  listener.materials.push_back(Material::Create({.color = kBlack}));
  listener.FlashColor();
  RunSeconds(1.f);
  EXPECT_EQ(Rgba8(body->color), before);

  listener.FlashColor();
  RunSeconds(0.4f);
  const auto& paints = DataManager::BodyColorDatas();
  paints->SetChanged(paints->list.back());
  RunSeconds(1.f);
  EXPECT_EQ(Rgba8(body->color), Rgba8(paints->list.back().color));
}

TEST_F(LooksTest, AWheelsCaliperLeavesItButGoesWithIt) {
  Node& fork = Node::Create("Fork");
  Node& wheel = fork.AddChild("Hub").AddChild("Position").AddChild("Wheel");
  const Ref<Node> caliper = wheel.AddChild("CaliperTur");
  wheel.Add<bike::WheelCaliperTur>().SetWheelCaliperTur();
  // The caliper has moved three levels up, out of the wheel's subtree, so destroying the wheel no
  // longer takes it along by itself.
  EXPECT_EQ(caliper->Parent(), Ref(fork));
  wheel.Destroy();
  RunSeconds(0.1f);
  EXPECT_FALSE(caliper);
}

TEST_F(LooksTest, AShadowLeavesItsParentAndEndsWithItsTarget) {
  Node& target = Node::Create("Target");
  const Ref<Node> shadow = target.AddChild("Shadow");
  shadow->Add<bike::ShadowProjector>().target = target;
  RunSeconds(0.1f);
  EXPECT_FALSE(shadow->Parent());
  target.Destroy();
  RunSeconds(0.1f);
  EXPECT_FALSE(shadow);
}

TEST_F(LooksTest, DamageShowsAsRustAndSmokeUntilTheRepair) {
  const Material& paint = *player->customListenner->bodyMaterial;
  const auto& effects = *player->MObject().Get<bike::ArcadeBikeVFX>();
  player->TakeDamage(80.f, true);
  RunSeconds(0.5f);
  EXPECT_GT(paint.rust, 0.f);
  EXPECT_GT(effects.EngineHealthParticles->ParticleCount(), 0);
  player->Repair();
  EXPECT_EQ(paint.rust, 0.f);
  // The rate is checked, not the count, because particles already emitted may live on.
  EXPECT_EQ(effects.EngineHealthParticles->emission.rateOverTime, 0.f);
  EXPECT_TRUE(effects.HealingFX->IsPlaying());
}

TEST_F(LooksTest, OnlyAWreckWithoutHealthFallsApartAndItsPartsGoWithIt) {
  const auto wheel = [&] {
    return player->ragdollActivator->bikeRagdollInstance->Get<bike::DetachController>()->detachItems.front();
  };
  // This crash leaves the bike its health, so the wheel stays on.
  player->DoCrash(1.f);
  EXPECT_TRUE(wheel()->GetNode().Parent());
  player->Repair();

  player->TakeDamage(kFullHealth, true);
  // The reference is taken before the repair, so that it can show that this very part is gone.
  const Ref<Collider> loose = wheel();
  EXPECT_FALSE(loose->GetNode().Parent());
  player->Repair();
  RunFrames(2);
  EXPECT_FALSE(loose);
}

TEST_F(LooksTest, NamedEffectsPlayAndTheirPoolsShrinkBack) {
  Node& manager = Instantiate("Effects", content::BuildEffectsManager);
  // Counts after two frames and then waits out the effect, so that the next count starts from
  // none.
  const auto particlesInSight = [&] {
    RunFrames(2);
    int count = 0;
    for (const Ref<ParticleSystem>& system : manager.GetAllInChildren<ParticleSystem>())
      count += system->ParticleCount();
    RunSeconds(4.f);
    return count;
  };
  RunSeconds(4.f);
  for (const char* name : {"MotorExplosion", "CashFx", "Crate_Break", "Crate_Small_Break", "NitroFx"}) {
    VFXManager::PlayVFX(name, kZero, 0);
    EXPECT_EQ(particlesInSight(), 0) << name;
    VFXManager::PlayVFX(name, kZero, 5);
    EXPECT_GT(particlesInSight(), 0) << name;
  }

  const auto copies = [&] {
    return std::ranges::count_if(manager.Children(),
                                 [](const auto& child) { return child->Name() == "MotorExplosion"; });
  };
  // Seven at once need seven copies; once they have played, the pool drops back to five.
  for (int i = 0; i < 7; ++i) VFXManager::Explosion(kZero);
  EXPECT_EQ(copies(), 7);
  RunSeconds(4.f);
  EXPECT_EQ(copies(), 5);
}

}  // namespace
}  // namespace ks::test
