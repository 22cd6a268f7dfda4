#include <set>

#include "content/garage/garage_test.h"
#include "engine/core/random.h"

namespace ks::garage {
namespace {

/// What the player has at one moment.
struct Holdings {
  int cash = CurrencyManager::TotalSoft();
  int videosCredited = 0;
  int spentOnUpgrades = 0;
  std::set<const ItemData*> owned;

  Holdings() {
    for (int tab = 0; tab <= static_cast<int>(TabType::Itempacks); ++tab) {
      for (const Ref<ItemData>& item : Shelf::Of(static_cast<TabType>(tab)).Items()) {
        videosCredited += item->isOwnerPay;
        if (item->isOwner) owned.insert(item.Get());
      }
    }
    for (const data::VehicleBase& bike : DataManager::VehicleDatas()->list) {
      for (data::UpgradeItem step : bike.upgrade) {
        EXPECT_LE(step.currentLevel, step.maxLevel);
        while (step.currentLevel-- > 0) spentOnUpgrades += step.Price();
      }
    }
  }
};

/// The entries of the packs that the player has, and what the bikes gained since `before` were built with.
std::set<std::string> IncludedItems(const Holdings& before,
                                    const std::vector<data::VehicleBase>& stockBikes) {
  std::set<std::string> ids;
  for (const data::ItemPack& pack : DataManager::ItemPackDatas()->list) {
    if (!pack.isOwner) continue;
    for (const data::ItemPack::Data& entry : pack.items) ids.insert(entry.id);
  }
  for (const data::VehicleBase& bike : DataManager::VehicleDatas()->list) {
    if (!bike.isOwner || before.owned.contains(&bike)) continue;
    for (const data::SpecialItem& slot : stockBikes.at(bike.index).specialList) ids.insert(slot.templateName);
  }
  return ids;
}

class MonkeyTest : public GarageTest, public testing::WithParamInterface<int> {
 protected:
  /// Runs a frame, in which whatever was spent must be the price of whatever was gained.
  void RunAuditedFrame() {
    const Holdings before;
    RunFrames();
    const Holdings after;
    EXPECT_GE(after.cash, 0);
    EXPECT_TRUE(std::ranges::includes(after.owned, before.owned));
    EXPECT_LE(after.videosCredited, User().AdRewarded());

    const int spent = before.cash - after.cash;
    int due = after.spentOnUpgrades - before.spentOnUpgrades;
    const size_t gained = after.owned.size() - before.owned.size();
    for (const ItemData* item : after.owned) {
      if (before.owned.contains(item)) continue;
      const bool boughtAlone = gained == 1 && spent > 0;
      if (!boughtAlone && IncludedItems(before, stockBikes).contains(item->id)) continue;
      if (item->currencyType == CurrencyType::Soft) {
        due += item->price;
      } else {
        EXPECT_GE(item->isOwnerPay, item->price) << item->id;
      }
    }
    const bool paidForAVideo = due == 0 && spent < 0 && ++payouts <= User().AdTotal();
    EXPECT_TRUE(spent == due || paidForAVideo) << "spent " << spent << " for " << due;
    purchases += due > 0;
  }

  /// Any control but those that leave the garage, with a liking for those that buy.
  static std::optional<Vec2> PickSpot(RandomStream& random) {
    std::vector<Vec2> spots;
    for (const WidgetInfo& widget : UiQuery::Visible()) {
      const std::string& name = widget.node->Name();
      if (!widget.CanBePressed() || !widget.node->Get<Selectable>()) continue;
      if (name == "Race" || name == "Play" || name == "Tracks" || name == "Settings") continue;
      spots.insert(spots.end(), name.starts_with("BuyWith") ? 4 : 1, widget.rect.Center());
    }
    return spots.empty() ? std::nullopt : std::optional(random.Pick(spots));
  }

  std::vector<data::VehicleBase> stockBikes;
  int purchases = 0;
  int payouts = 0;
};

// A player who soon runs short, and one who does not.
INSTANTIATE_TEST_SUITE_P(Cash, MonkeyTest, testing::Values(4'000, 150'000));

TEST_P(MonkeyTest, EveryCoinBuysItsItemAndEveryItemCostsItsPrice) {
  ASSERT_TRUE(LaunchToGarage());
  platform::LocalPlatform::Current().settings.network = platform::Reachability::LocalNetwork;
  CurrencyManager::AddSoft(GetParam());
  stockBikes = Bikes().list;
  frameTime = 1.f / 30.f;

  RandomStream random(GetParam());
  for (int tap = 0; tap < 1200 && !HasFailure(); ++tap) {
    if (const std::optional<Vec2> spot = PickSpot(random)) {
      for (const auto touch : {PointerEvent::Kind::Down, PointerEvent::Kind::Up}) {
        Input::Post(PointerEvent{touch, 0, *spot});
        RunAuditedFrame();
      }
    }
    // Often faster than the panels move. Half of the videos are watched to their end.
    const bool watches = Time::Scale() == 0.f && random.Range(0, 2) == 0;
    for (int frames = watches ? 240 : random.Range(0, 10); frames > 0; --frames) RunAuditedFrame();
    if (GameStateManager::CurrentState() != GameState::Main) {
      ASSERT_TRUE(EnterGarage());
    }
  }
  EXPECT_GE(purchases, 5);
  EXPECT_GE(Holdings().videosCredited, 3);
}

}  // namespace
}  // namespace ks::garage
