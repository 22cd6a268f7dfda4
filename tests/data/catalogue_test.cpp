/*
 * Builds small catalogues in memory, or uses those the fixture has loaded, and checks how they
 * choose a current item, announce a change, write and read their save records, lay out prices and
 * walk through stages and levels. CatalogueOf() numbers its items from item0, so an expected id
 * tells which position in the list answered. PricesAfterReset() turns a whole price list into one
 * line of text that a test can compare at once. The later tests work on the hub's own data, and
 * one relaunches to send a choice through the save.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "support/game_data_test.h"

namespace ks::data {
namespace {

using testing::ElementsAre;
using CatalogueTest = test::GameDataTest;

template <class Catalogue>
Catalogue CatalogueOf(int count) {
  Catalogue catalogue;
  for (int i = 0; i < count; ++i) {
    auto& item = catalogue.list.emplace_back();
    item.id = fmt::format("item{}", i);
    item.name = ToUpper(item.id);
  }
  return catalogue;
}

// Resets a catalogue of `count` items and writes each one as the first letter of its currency
// followed by its price, so 100 in a currency whose text begins with S reads S100.
template <class Catalogue>
std::string PricesAfterReset(int count) {
  Catalogue catalogue = CatalogueOf<Catalogue>(count);
  catalogue.ResetData();
  std::vector<std::string> prices;
  prices.reserve(catalogue.list.size());
  // front() gives a char, and a char plus a std::string makes a string, so the letter and the
  // price are joined and not added as numbers.
  for (const auto& item : catalogue.list)
    prices.push_back(ToText(item.currencyType).front() + ToText(item.price));
  return Join(prices, " ");
}

TEST_F(CatalogueTest, TheSelectionIsRepairedFromTheFlagsAndGrantsOwnership) {
  auto paints = CatalogueOf<PaintDatas>(3);
  // An unknown id is answered with the first item, which is owned and selected afterwards.
  EXPECT_EQ(paints.GetById("unknown"), &paints.list[0]);
  EXPECT_TRUE(paints.list[0].isOwner && paints.list[0].isSelected);

  PaintDatas copy = paints;
  copy.list[0].isSelected = false;
  copy.list[1].isSelected = true;
  // Two items now claim to be selected, and the one that is also owned here must win. The expected
  // address lies in the copy's own list, so a copied catalogue may not answer with an item of the
  // original.
  copy.list[2].isSelected = copy.list[2].isOwner = true;
  EXPECT_EQ(copy.Current(), &copy.list[2]);
}

TEST_F(CatalogueTest, ChangesAreAnnouncedOnceAndOnlyForTheirOwnType) {
  std::vector<std::string> heard;
  PaintDatas::OnChanged->Add([&](Ref<PaintBase> paint) { heard.push_back(paint->id); });
  auto paints = CatalogueOf<PaintDatas>(3);
  // This and the next call differ in the case of one letter and lead to one announcement between
  // them. The unknown id and the null below add none, while SetChanged() announces item2 without a
  // selection.
  paints.SetCurrentId("Item1");
  paints.SetCurrentId("item1");
  paints.SetCurrentId("unknown");
  paints.SetChanged(paints.list[2]);
  paints.SetCurrent(nullptr);
  // The handler listens for paints, so the selection of a smoke colour must not put item0 into
  // `heard`.
  CatalogueOf<SmokeColorDatas>(2).SetCurrentId("item0");

  EXPECT_THAT(heard, ElementsAre("item1", "item2"));
  EXPECT_EQ(CountLogged("PaintBase Current OnChanged item1"), 1);
  EXPECT_TRUE(paints.SaveList().empty()) << "selecting alone grants nothing";
}

TEST_F(CatalogueTest, TheSaveKeepsTheSelectionWhateverTheFlagsSay) {
  auto paints = CatalogueOf<PaintDatas>(4);
  for (const int owned : {0, 1, 2}) paints.list[owned].Grant();
  paints.SetCurrent(paints.list[2]);
  // As the garage's cells leave them while an unowned, partly paid paint is tried on.
  paints.list[2].isSelected = false;
  // The flags now name item0 and item3, while the choice made through SetCurrent() was item2. The
  // records must follow that choice, so exactly one of them is marked.
  paints.list[0].isSelected = paints.list[3].isSelected = true;
  paints.list[3].isOwnerPay = 1;

  std::vector<std::string> selected;
  for (const ItemData& record : paints.SaveList()) {
    if (record.isSelected) selected.push_back(record.id);
  }
  EXPECT_THAT(selected, ElementsAre("item2"));

  // A fresh catalogue knows nothing of the earlier choice, so item2 has to come from the records.
  auto loaded = CatalogueOf<PaintDatas>(4);
  loaded.UpdateFromSaveData(paints.SaveList());
  EXPECT_EQ(loaded.Current(), &loaded.list[2]);
  EXPECT_FALSE(loaded.list[0].isSelected);
}

TEST_F(CatalogueTest, LookupsTakeSoftForAnyWayOfUnlocking) {
  auto paints = CatalogueOf<PaintDatas>(4);
  paints.list[0].Grant();
  paints.list[3].unlock = CurrencyType::Ad;
  // Items 1 and 2 tie at 5, and Favorite() must settle the tie in favour of the earlier one.
  paints.list[1].count = paints.list[2].count = 5;
  EXPECT_EQ(paints.GetNotUnlockedBy(CurrencyType::Soft, false), &paints.list[1]);
  EXPECT_EQ(paints.GetNotUnlockedBy(CurrencyType::Ad, true), &paints.list[3]);
  EXPECT_FALSE(paints.GetOwnerBy(CurrencyType::Ad, false));
  EXPECT_EQ(paints.Favorite(), &paints.list[1]);
  EXPECT_EQ(paints.GetAllDiffirentBy(paints.list[1]).size(), 3u);
  // The answer may be neither item0, which is owned, nor item1, the item asked about. Twenty calls
  // make a varying pick prove itself each time, and comparing ids as text works because they end
  // in a single digit.
  for (int i = 0; i < 20; ++i) EXPECT_GE(paints.GetDiffirentBy(paints.list[1], false)->id, "item2");
}

TEST_F(CatalogueTest, AResetLaysOutPrices) {
  // Positions 0, 3 and 6 ask for ads. Position 9 would continue that pattern, but as the last item
  // it gets the L price.
  EXPECT_EQ(PricesAfterReset<SmokeColorDatas>(10), "A1 S100 S200 A1 S400 S600 A2 S800 S1000 L1200");
  EXPECT_EQ(PricesAfterReset<WheelDatas>(7), "A1 S250 S500 A1 S1000 S1500 L2000");
  EXPECT_EQ(PricesAfterReset<PaintDatas>(10), "A1 S2000 S2000 A1 S2000 S2000 A1 S2000 S2000 L24000");
  EXPECT_EQ(PricesAfterReset<UnderglowColorDatas>(4), "S0 S100 S100 A1");
  EXPECT_EQ(PricesAfterReset<CharacterFriendDatas>(4), "S0 S500 S1000 A1");
  EXPECT_EQ(PricesAfterReset<ItemPackDatas>(2), "A1 A1");
  EXPECT_TRUE(Logged("item1 NOT FOUND in Resources"));
}

TEST_F(CatalogueTest, LevelsFollowEachOtherAcrossStagesButLockWithinOne) {
  Stage& races = Stages().list[1];
  StageLevel& city = Stages().list[0].levels[0];
  StageLevel& firstRamp = Stages().list[2].levels[0];
  // Going forward crosses from the last race to the first ramp, and the end of the last stage
  // wraps round to the city. Going back stops at a stage's first level, as the null for firstRamp
  // below shows.
  EXPECT_EQ(Stages().GetNextLevel(races.levels.back(), GameMode::All), &firstRamp);
  EXPECT_EQ(Stages().GetNextLevel(Stages().list.back().levels.back(), GameMode::All), &city);
  EXPECT_EQ(Stages().GetNextLevel(city, GameMode::Stunt), &city);
  EXPECT_EQ(Stages().GetLevelById(firstRamp.id, GameMode::Racing), &city);
  EXPECT_EQ(Stages().GetPrevLevel(races.levels[2], GameMode::All), &races.levels[1]);
  EXPECT_FALSE(Stages().GetPrevLevel(firstRamp, GameMode::All));
  EXPECT_FALSE(Stages().GetStage(GameMode::Parking));

  Stages().SetCurrentLevel(races.levels.back());
  EXPECT_EQ(Stages().Current(), &races);
  // Unlocking stays within the stage: after the last race it returns to the first race, where
  // GetNextLevel() went on to the ramp.
  EXPECT_EQ(races.UnLockNextLevel(), &races.levels[0]);
}

TEST_F(CatalogueTest, ALevelChosenAfterALoadReplacesTheSavedChoice) {
  Stages().list[1].SetCurrentLevel(Stages().list[1].levels[1]);
  Relaunch();
  // The first relaunch has put level 1 into the save, so the new choice has an older one to
  // replace. Stages() is asked again after each launch and no reference is held across it.
  Stages().SetCurrentLevel(Stages().list[1].levels[3]);
  Relaunch();
  EXPECT_EQ(Stages().list[1].CurrentLevel(), &Stages().list[1].levels[3]);
}

// A spoilt preference ends no trial and stops nothing: it is reported, and read again once it is mended.
TEST_F(CatalogueTest, ATrialTimeThatIsNotANumberIsReportedAndCountsAsNone) {
  // The item's id is also the preference key under which the end of its trial is kept, as a tick
  // count in text.
  ItemData level;
  level.id = "spoilt_level";
  Preferences::SetString(level.id, "soon");
  const int errorsBefore = Log::ErrorCount();
  EXPECT_EQ(level.TimeTrial().ticks, 0);
  EXPECT_FALSE(level.IsTrial());
  EXPECT_GT(Log::ErrorCount(), errorsBefore);

  const DateTime end = Time::Now().AddSeconds(3600);
  Preferences::SetString(level.id, ToText(end.ticks));
  EXPECT_EQ(level.TimeTrial(), end);
  EXPECT_TRUE(level.IsTrial());
}

TEST_F(CatalogueTest, ALadderStaysOnItsLastGoal) {
  MiniMissionDatas& goals = *DataManager::MiniMissionDatas();
  float reached = 0.f;
  Ref<MiniMissionData> goal;
  // Completing a goal moves the ladder on to the next. Once none is left, the last goal comes back
  // with its count above zero, which ends the loop, and `reached` holds the target of the last one
  // completed.
  while ((goal = goals.GetCurrentMission(MissionType::DriftTime))->totalCompleted == 0) {
    reached = goal->target;
    goal->Complete();
  }
  EXPECT_EQ(goal->target, reached);
  EXPECT_FALSE(goals.GetCurrentMission(MissionType::PoliceTrace));
}

TEST_F(CatalogueTest, AnAchievementPaysOnceForEachLevel) {
  AchievementData achievement;
  achievement.SetProcess(1500.f);
  // The claim takes 1000 of the 1500 and leaves 500, too little for the next level, whose reward
  // is already 4000. The first value() unwraps the result and the second is the amount.
  EXPECT_EQ(achievement.Claim().value().value, 2000.f);
  EXPECT_EQ(achievement.Process(), 500.f);
  EXPECT_EQ(achievement.GetReward().value, 4000.f);
  EXPECT_FALSE(achievement.Claim());
}

}  // namespace
}  // namespace ks::data
