/*
 * Checks the lists of the garage screen against the catalogues behind them: what they show, what
 * they sell and how they follow the garage state. Bikes have a strip of their own, while the other
 * catalogues take turns in a shared strip whose cells are refilled, so the item in a cell changes
 * with the page. Purchases go through the real buttons, and a relaunch shows whether they were
 * kept.
 */
#include "content/garage/garage_test.h"

namespace ks::garage {
namespace {

class ListsTest : public GarageTest {
 protected:
  void SetUp() override { ASSERT_TRUE(LaunchToGarage()); }

  static auto CellsOf(const Strip& strip) { return strip.contentView->GetAllInChildren<UIGarageItemBase>(); }
};

TEST_F(ListsTest, TheBikeJustBoughtIsTheOneRiddenAfterARelaunch) {
  // Exactly the price, so a balance of 0 after the purchase shows that it was charged once and in
  // full.
  CurrencyManager::AddSoft(Bike("brawler").price);
  Tap("brawler");
  Tap("BuyWithCoins");
  EXPECT_EQ(Cash(), 0);
  DataManager::Save();

  Relaunch();
  ASSERT_TRUE(Launch());
  EXPECT_EQ(CurrentBike().id, "brawler");
}

// Every other page is left by Back, the rest by the next tab.
TEST_F(ListsTest, WhatIsBoughtIsSelectedInItsCatalogueAndInItsSlotAfterARelaunch) {
  using enum GarageState;
  struct Page {
    std::string_view button;
    GarageState state;
    TabType tab;
  };
  constexpr Page kPages[] = {{"Customize", CustomBodyColor, TabType::BodyColor},
                             {"Customize", CustomBodyDecal, TabType::BodyDecal},
                             {"Customize", CustomLazangColor, TabType::LazangColor},
                             {"Customize", CustomTireTexture, TabType::TireTexture},
                             {"Customize", CustomSmokeColor, TabType::SmokeColor},
                             {"Customize", CustomUnderglowColor, TabType::UnderglowColor},
                             {"Racer", CustomCharacter, TabType::Character},
                             {"Racer", CustomFriendCharacter, TabType::CharacterFriend}};
  CurrencyManager::AddSoft(100'000);
  bool isOpen = false;
  for (int page = 0; page < std::ssize(kPages); ++page) {
    const auto [button, state, tab] = kPages[page];
    if (!isOpen) Tap(button);
    GarageStateManager::SetState(state);
    RunSeconds(0.6f);
    // The first item of each list is the free one, which every player has.
    const Ref<UIGarageItemBase> cell = CellsOf(List().sharedStrip).at(1);
    ASSERT_EQ(cell->data, Shelf::Of(tab).Items().at(1)) << "page " << page;
    cell->OnSelect();
    RunSeconds(0.6f);
    Tap("BuyWithCoins");
    ASSERT_TRUE(cell->data->isOwner) << "page " << page;
    EXPECT_TRUE(cell->IsSelected()) << "page " << page;
    const bool isLastOfItsKind = page + 1 == std::ssize(kPages) || kPages[page + 1].button != button;
    // Page 0 is even and followed by another Customize page, so page 1 is reached straight from
    // it; page 1 is odd and goes Back. The last page under a button goes Back whatever its number,
    // because the next one opens with a different button.
    isOpen = page % 2 == 0 && !isLastOfItsKind;
    if (!isOpen) Tap("GarageBack");
  }

  Relaunch();
  ASSERT_TRUE(Launch());
  for (const auto& [button, state, tab] : kPages) {
    const Shelf& shelf = Shelf::Of(tab);
    std::vector<std::string> selected;
    for (const Ref<ItemData>& item : shelf.Items()) {
      if (item->isSelected) selected.push_back(item->id);
    }
    const std::string bought = shelf.Items().at(1)->id;
    // The whole list is compared, so an old item still marked beside the new one fails too.
    EXPECT_EQ(selected, std::vector{bought}) << "tab " << static_cast<int>(tab);
    EXPECT_EQ(ToLower(shelf.Slot()->templateName), bought) << "tab " << static_cast<int>(tab);
  }
}

TEST_F(ListsTest, EveryListShowsItsCatalogueInOrderWithoutMakingMoreCells) {
  using enum TabType;
  const auto browse = [this] {
    // The repeated tabs bring cells back to a catalogue they have shown before, after others have
    // used them.
    for (const TabType tab : {BodyColor, Vehicle, BodyDecal, TireTexture, SmokeColor, BodyColor, Vehicle,
                              Itempacks, CharacterFriend, Character, Vehicle, LazangColor, UnderglowColor}) {
      List().ActiveList(tab);
      std::vector<Ref<ItemData>> shown;
      for (const auto& cell :
           (tab == Vehicle ? List().vehicleStrip : List().sharedStrip).contentView->Children()) {
        // Inactive cells are spares left from a longer list, so they do not count as shown.
        if (cell->IsActiveSelf()) shown.push_back(cell->Get<UIGarageItemBase>()->data);
      }
      EXPECT_TRUE(shown == Shelf::Of(tab).Items()) << "tab " << static_cast<int>(tab);
      RunFrames();
    }
    return List().sharedStrip.contentView->ChildCount();
  };
  // The first round may add cells up to the longest list; the second must manage with those.
  const auto cells = browse();
  EXPECT_EQ(browse(), cells);
}

TEST_F(ListsTest, AReusedCellShowsItsBadgeOnlyForWhatThePlayerCanGet) {
  CurrencyManager::AddSoft(300);
  Tap("Customize");
  const Ref<UIGarageItemBase> second = CellsOf(List().sharedStrip).at(1);
  // A price equal to the balance still counts as within reach.
  ASSERT_EQ(second->data->price, 300);
  EXPECT_TRUE(second->badge->IsActiveSelf());

  GarageStateManager::SetState(GarageState::CustomUnderglowColor);
  ASSERT_GT(second->data->price, 300);
  EXPECT_FALSE(second->badge->IsActiveSelf());

  second->data = nullptr;
  second->Init(CurrentBike());
  second->Fill();
}

TEST_F(ListsTest, ABikeTappedAsItsRowLeavesIsNotSoldByAnotherList) {
  CurrencyManager::AddSoft(10'000);
  for (const char* page : {"Customize", "Packs"}) {
    // Click takes no time, so the bike is tapped while its row is still on the way out.
    Click(page);
    Tap("skitter");
    EXPECT_FALSE(Visible("BuyWithCoins")) << page;
    Tap("GarageBack");
  }
}

TEST_F(ListsTest, ThePagesFollowTheStateHoweverQuicklyItChanges) {
  for (const int frames : {1, 4, 8, 13}) {
    for (const int changes : {2, 3, 4, 5}) {
      for (int i = 0; i < changes; ++i) {
        GarageStateManager::SetState(i % 2 ? GarageState::Free : GarageState::CustomVehicle);
        RunFrames(frames);
      }
      RunSeconds(1.f);
      // The loop begins with CustomVehicle at i = 0, so an even number of changes ends on Free.
      const bool isFree = changes % 2 == 0;
      EXPECT_EQ(Visible("Customize"), isFree) << changes << " changes, " << frames << " frames apart";
      EXPECT_EQ(Visible("TabColor"), !isFree) << changes << " changes, " << frames << " frames apart";
      GarageStateManager::SetState(GarageState::Free);
      RunSeconds(1.f);
    }
  }
}

TEST_F(ListsTest, APackIsAlwaysPreviewedOnItsOwnBike) {
  Bikes().SetOwner(Bike("sundowner"));
  Tap("Packs");
  Tap("night_shift");
  EXPECT_EQ(TextOf("BikeName"), "BRAWLER");
  Tap("beach_day");
  EXPECT_EQ(TextOf("BikeName"), "SUNDOWNER");
}

TEST_F(ListsTest, StarsPickTheirSpriteFromTwoUp) {
  UIVehicleInfo& info = *Garage().vehicleInfo;
  const int count = static_cast<int>(info.starSprites.size());
  // The sprite index is the stars less two: 3 gives 1. Fewer than two, or more than there are
  // sprites for, falls back to the first.
  for (const auto& [star, sprite] : {std::pair(0, 0), {1, 0}, {3, 1}, {count + 2, 0}}) {
    CurrentBike().star = star;
    info.SetInfo(CurrentBike());
    EXPECT_EQ(info.starImage->sprite, info.starSprites[sprite]) << star << " stars";
  }
}

}  // namespace
}  // namespace ks::garage
