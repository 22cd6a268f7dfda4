/*
 * Exercises the garage: dressing a model, buying and locking bikes, saving the selection,
 * upgrading, suggesting further bikes and sorting by price. Most tests change the player's bike
 * list and then read back what else moved with it, such as granted looks or the current bike.
 * Relaunch separates what was saved from what was merely in memory.
 */
#include <gmock/gmock.h>

#include "data/bikes/bike_looks.h"
#include "support/game_data_test.h"

namespace ks::data {
namespace {

using testing::ElementsAre;
using BikesTest = test::GameDataTest;

// Stands in for a bike model and notes the id or colour it receives in call order, so one list
// shows both which looks arrived and in what sequence.
class Mannequin : public Component, public IBikeLooks {
 public:
  std::vector<std::string> worn;

 private:
  void OnBodyColorChanged(Ref<PaintBase> item) override { worn.push_back(item->id); }
  void OnBodyColorChanged(std::string_view colorHTML) override { worn.emplace_back(colorHTML); }
  void OnSmokeColorChanged(Ref<PaintBase> item) override { worn.push_back(item->id); }
  void OnBodyDecalChanged(Ref<DecalBase> item) override { worn.push_back(item->id); }
  void OnLazangColorChanged(Ref<PaintBase> item) override { worn.push_back(item->id); }
  void OnTireTextureChanged(Ref<DecalBase> item) override { worn.push_back(item->id); }
  void OnUnderglowChanged(Ref<PaintBase> item) override { worn.push_back(item->id); }
  void OnCharacterMainChanged(Ref<CharacterData> item) override { worn.push_back(item->id); }
  void OnCharacterFriendChanged(Ref<CharacterData> item) override { worn.push_back(item->id); }
};

TEST_F(BikesTest, DressesAModelAndOnlyAnOwnedBikeGrantsItsLooks) {
  VehicleBase& bike = *Bikes().TryGetById("ironclad");
  // A template may be a plain colour instead of a paint id. It then arrives through the string
  // overload, and PaintTemplate falls back to the paint at index 0.
  bike.Paint()->templateName = "#123456";
  // The model receives "ace" in place of this rider.
  bike.CharacterMain()->templateName = "nova";  // No rider has a model here.
  Mannequin& model = Spawn<Mannequin>();
  bike.SetOptionsChanged(model.GetNode());
  EXPECT_THAT(model.worn,
              ElementsAre("#123456", "cloud", "flames", "chrome", "whitewall", "none", "ace", "none"));
  EXPECT_FALSE(DataManager::BodyDecalDatas()->GetById("flames")->isOwner);

  bike.isOwner = true;
  EXPECT_EQ(bike.PaintTemplate()->index, 0);
  EXPECT_TRUE(bike.BodyDecalTemplate()->isOwner);
}

TEST_F(BikesTest, BuyingGrantsTheLooksAndTheLastBikeCannotBeTakenAway) {
  VehicleBase& bike = *Bikes().TryGetById("ricochet");
  Bikes().SetOwner(bike);
  EXPECT_EQ(bike.isOwnerBy, CurrencyType::Ad);
  EXPECT_TRUE(DataManager::BodyColorDatas()->TryGetById("lagoon")->isOwner);
  EXPECT_FALSE(Bikes().list[0].isOwner) << "choosing a first bike must not hand over the starter too";

  Bikes().LockCar(bike.id);
  // The first lock is refused because this is the sole bike owned. Once bike 1 is granted, the
  // same call works and the selection moves to bike 1.
  EXPECT_TRUE(bike.isOwner);
  Bikes().list[1].Grant();
  Bikes().LockCar(bike.id);
  EXPECT_FALSE(bike.isOwner);
  EXPECT_EQ(Bikes().Current()->index, 1);
}

TEST_F(BikesTest, TheRiddenBikeIsSavedAsSelectedWhateverItsFlagSays) {
  Bikes().Current();
  Bikes().SetOwner(Bikes().list[5]);
  // The flag now contradicts the actual selection, and the selection must win when the data is
  // saved and loaded again.
  Bikes().list[5].isSelected = false;
  Relaunch();
  EXPECT_EQ(Bikes().Current()->index, 5);
}

TEST_F(BikesTest, UpgradesRiseInEqualStepsToTheirMaximum) {
  UpgradeItem item;
  item.priceBase = 100;
  item.priceStep = 15;
  item.priceScale = 0.5f;
  item.currentLevel = 1;
  // One level adds 15 * 0.5 = 7.5 to the base of 100, and 107.5 is cut to 107.
  EXPECT_EQ(item.Price(), 107);
  EXPECT_EQ(item.CurrentValue(), 252.f);
  EXPECT_EQ(item.ChangedValue(), 2.f);

  VehicleBase& bike = Bikes().list[0];
  // An unknown id upgrades the top speed. Twenty calls must stop at its maximum, leave the other
  // upgrades alone and not touch the master list in the hub's assets.
  for (int i = 0; i < 20; ++i) bike.UpdateById("unknown");
  EXPECT_EQ(bike.TopSpeedValue(), bike.TopSpeed()->valueMax);
  EXPECT_FALSE(bike.IsUpgradeMax());
  EXPECT_EQ(Hub().assets.vehicleDatas->list[0].TotalUpgradeLevel(), 0);
}

TEST_F(BikesTest, SuggestsTheNextBikeAndOneOfAHigherClass) {
  struct Case {
    std::vector<int> owned;  // The last is ridden.
    std::pair<int, int> offered;
  };
  // Owning 3 and riding 2 offers 4 and 5, because 3 is skipped. Riding 7 leaves nothing above it,
  // so the offer falls back to 5 and 6. The pair of -1 means that no suggestion is shown.
  for (const Case& test : {Case{{0}, {1, 2}},
                           {{1}, {2, 3}},
                           {{3, 2}, {4, 5}},
                           {{7}, {5, 6}},
                           {{0, 1, 2, 3, 4, 5, 7}, {-1, -1}}}) {
    Bikes().ResetSuggestionUnlock();
    for (VehicleBase& bike : Bikes().list) bike.isOwner = false;
    for (const int index : test.owned) Bikes().SetOwner(Bikes().list[index]);
    Bikes().SetSuggestionUnlock();
    const auto offered = Bikes().IsShowSuggestion() ? std::pair{Bikes().NewVehicleUnlocked_00()->index,
                                                                Bikes().NewVehicleUnlocked_01()->index}
                                                    : std::pair{-1, -1};
    EXPECT_EQ(offered, test.offered);
  }
}

TEST_F(BikesTest, OrderingByPriceIsStableAndRanks) {
  VehicleDatas bikes;
  // Forty entries matter here: common std::sort implementations use insertion sort on short
  // ranges, which would hide an unstable order.
  for (int i = 0; i < 40; ++i) {
    bikes.list.emplace_back().id = ToText(i);
    bikes.list.back().detail.realPrice = i % 2 ? 5000 : 20001;
  }
  bikes.OrderByRealPrice();
  for (int i = 0; i < 40; ++i) {
    // Odd ids cost 5000 and come first, even ids cost 20001 and follow, each group in its old
    // order: position 0 holds id 1, position 19 id 39 and position 20 id 0.
    EXPECT_EQ(bikes.list[i].id, ToText(i < 20 ? 2 * i + 1 : 2 * (i - 20)));
    EXPECT_EQ(bikes.list[i].Rank() + ToText(bikes.list[i].star), i < 20 ? "C2" : "S5");
  }
  EXPECT_EQ(Bikes().GetColorRank("unknown"), Bikes().list[0].rankColor + "FF");
}

}  // namespace
}  // namespace ks::data
