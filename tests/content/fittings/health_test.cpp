/*
 * Checks how a bike loses, keeps and regains health, and what a repair costs. Damage reaches the
 * bike either through the collision event of its controller or straight through TakeDamage, and
 * the result is read from its stats. The saving tests add a second rider from the same catalogue
 * entry, which reads what the first one wrote.
 */
#include <fstream>

#include "bike/character/gameplay_utilities.h"
#include "bike/connector/arcade_bike_damage_system.h"
#include "content/fittings/fitted_bike_test.h"

namespace ks::test {
namespace {

using bike::GameplayUtilities;
using HealthTest = FittedBikeTest;

TEST_F(HealthTest, ACollisionCostsHealthUnlessItIsSlightOrRightAfterAnother) {
  const auto hit = [&](float damage, float after) {
    RunSeconds(after);
    Collision collision;
    // Scaling by damagePerHP makes `damage` count in health points: a hit of 6 takes 100 down to
    // 94.
    collision.impulse = kForward * (damage * player->damageSystem->damagePerHP);
    Controller().bikeEvents.BikeCollisionEnter(collision);
    return Stats().Hp();
  };
  EXPECT_EQ(hit(0.09f, 0.2f), 100.f);
  EXPECT_FLOAT_EQ(hit(6.f, 0.2f), 94.f);
  EXPECT_FLOAT_EQ(hit(6.f, 0.05f), 94.f);
  EXPECT_FALSE(Controller().InCrash());

  Controller().frontWheelIsGrounded = false;
  // Without a minimum gap both hits below count, though no time passes between them.
  player->damageSystem->MinTimeBetweenCollisions = 0.f;
  const float throwing = player->damageSystem->damageToActiveRagdoll;
  hit(throwing - 1.f, 0.f);
  EXPECT_FALSE(Controller().InCrash());
  hit(throwing + 1.f, 0.f);
  EXPECT_TRUE(Controller().InCrash());
}

TEST_F(HealthTest, TheLastPointsDrainAwayAndTheDeadTakeNoMore) {
  Stats().SetHp(3.f);
  RunSeconds(1.f);
  EXPECT_EQ(Stats().Hp(), 2.f);
  // At one point a second, the two points left are gone well within 3.5 s.
  RunSeconds(3.5f);
  EXPECT_EQ(player->State(), State::Death);
  EXPECT_TRUE(Stats().isCrash);
  player->TakeDamage(5.f, false);
  EXPECT_EQ(Stats().Hp(), 0.f);
}

TEST_F(HealthTest, TheFileKeepsHealthAndARuinedOneGivesItAllBack) {
  player->TakeDamage(62.5f, true);
  player->Save();
  EXPECT_EQ(AddRider(kRight * 5.f, true).VehicleStats().Hp(), 37.5f);
  EXPECT_EQ(AddRider(kRight * 10.f, false).VehicleStats().Hp(), 100.f);

  std::ofstream(fmt::format("{}/{}.gd", DataFolder(), Stats().id)) << "not a record";
  player->Load();
  EXPECT_EQ(Stats().Hp(), 100.f);
}

TEST_F(HealthTest, ABikeSavedWithoutHealthArrivesAsAWreck) {
  player->TakeDamage(kFullHealth, true);
  player->Save();
  Connecter& next = AddRider(kRight * 10.f, true);
  RunSeconds(1.f);
  EXPECT_TRUE(next.VehicleStats().isCrash);
  next.Repair();
  RunSeconds(1.f);
  EXPECT_FALSE(next.VehicleStats().isCrash);
  // The first rider still has no health in memory, so the 100 comes from the shared record,
  // rewritten since the wreck was saved.
  player->Load();
  EXPECT_EQ(Stats().Hp(), 100.f);
}

TEST_F(HealthTest, TheShareOfHealthIsAlwaysANumber) {
  EXPECT_EQ(Spawn<bike::VehicleStatsComponent>().HpPercent(), 0.f);
}

TEST_F(HealthTest, RepairsArePricedByDamageAndTheBikesWorth) {
  data::VehicleBase& entry = *Bikes().Current();
  Config().SetCarPriceRepairScale(0.5f);
  entry.price = 1000;
  // The missing 0.6 of the health times 1000 times the scale of 0.5 makes 300; an undamaged bike
  // still costs 1.
  EXPECT_EQ(GameplayUtilities::GetRepairPrice(0.4f, entry.id), 300);
  EXPECT_EQ(GameplayUtilities::GetRepairPrice(1.f, entry.id), 1);
  EXPECT_EQ(GameplayUtilities::GetRepairPrice(1.f, "unicycle"), 2000);

  entry.currencyType = foundation::CurrencyType::Ad;
  entry.price = 4;
  EXPECT_EQ(GameplayUtilities::GetRepairPrice(0.5f, entry.id), GameplayUtilities::SoftCurrencyByReward());
  EXPECT_EQ(GameplayUtilities::GetRepairPrice(1.f, entry.id), 0);
}

}  // namespace
}  // namespace ks::test
