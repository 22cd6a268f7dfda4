/*
 * Checks how the cash label counts towards a new balance. The fixture spawns a CurrencyManager
 * with a label, a purse and a coin effect, and the tests change the balance and read the label two
 * frames or 0.6 seconds later. A spend counts down straight away, while coins that arrive through
 * OnTarget() replay the latest gain.
 */
#include "engine/ui/text.h"
#include "foundation/helpers/particle_lock_at.h"
#include "support/game_data_test.h"

namespace ks::data {
namespace {

class CurrencyCounterTest : public test::GameDataTest {
 protected:
  CurrencyCounterTest() {
    CurrencyManager::AddSoft(100);
    Spawn<CurrencyManager>([this](CurrencyManager& manager) {
      Node& root = manager.GetNode();
      manager.softLabel = label = root.AddChild("Label").Add<Text>();
      manager.softFXPos = root.AddChild("Purse");
      Node& effect = root.AddChild("Coins");
      effect.Add<ParticleSystem>();
      manager.softParticle = coins = effect.Add<foundation::ParticleLockAt>();
    });
    // Lets the opening count finish, so that each test starts from a label at 100.
    RunSeconds(1.f);
  }
  /// What the label reads two frames into a count.
  int ShownAtFirst() {
    RunFrames(2);
    return ParseInt(label->GetText()).value();
  }
  int ShownAtLast() {
    RunSeconds(0.6f);
    return ParseInt(label->GetText()).value();
  }

  Ref<Text> label;
  Ref<foundation::ParticleLockAt> coins;
};

TEST_F(CurrencyCounterTest, ASpendCountsDownWithoutCoins) {
  EXPECT_EQ(label->GetText(), "100");
  CurrencyManager::AddSoft(-60);
  EXPECT_FALSE(coins->target);
  EXPECT_GT(ShownAtFirst(), 85);
  EXPECT_EQ(ShownAtLast(), 40);
}

TEST_F(CurrencyCounterTest, ArrivingCoinsCountTheLatestGainOnce) {
  CurrencyManager::AddSoft(700);
  CurrencyManager::AddSoft(200);
  EXPECT_EQ(coins->target, CurrencyManager::instance->softFXPos);
  EXPECT_EQ(ShownAtLast(), 1000);

  coins->OnTarget(0);
  // The replay starts at 800, the balance before the last gain of 200, and not at 100. A second
  // arrival has nothing left to count and stays at 1000.
  EXPECT_NEAR(ShownAtFirst(), 820, 20);
  EXPECT_EQ(ShownAtLast(), 1000);
  coins->OnTarget(0);
  EXPECT_EQ(ShownAtFirst(), 1000);
}

}  // namespace
}  // namespace ks::data
