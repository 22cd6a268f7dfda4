/*
 * Checks the garage's popups and notices in the running game: bike offers, the track filter, the
 * level widget, the rating request and the feedback form. Where a panel depends on user data or
 * settings, the test prepares them before the panel opens. Results are read from the wallet, the
 * widgets, the canvas order and the names of the analytics events. The feedback test talks to a
 * server on the loopback interface, so it needs real time as well as game time.
 */
#include <gmock/gmock.h>

#include <future>

#include "ads/ui/ads_toast.h"
#include "content/garage/garage_test.h"
#include "engine/storage/preferences.h"
#include "garage/offers/popup_select_new_unlock.h"
#include "garage/popups/popup_feedback.h"
#include "garage/popups/popup_review.h"
#include "garage/screen/ui_player_level.h"
#include "garage/stages/popup_stage_level.h"
#include "platform/local/local_analytics.h"
#include "support/loopback_server.h"

namespace ks::garage {
namespace {

using foundation::UIAnimStatus;
using testing::Contains;
using testing::HasSubstr;

class PopupsTest : public GarageTest {
 protected:
  void SetUp() override { ASSERT_TRUE(Launch()); }

  static PopupSelectNewUnlock& Offer() { return **PopupSelectNewUnlock::instance; }
  static PopupReview& Review() { return **PopupReview::instance; }
  static PopupFeedback& Form() { return **PopupFeedback::instance; }
  static auto Events() { return platform::LocalPlatform::Current().Sink().EventNames(); }
};

TEST_F(PopupsTest, TheNewBikeOfferSellsOnceAndTheListShowsIt) {
  Bikes().SetSuggestionUnlock();
  CurrencyManager::AddSoft(50'000);
  ASSERT_TRUE(EnterGarage());
  ASSERT_EQ(Offer().anim->Status(), UIAnimStatus::IsShow);
  const Ref<ItemData> first = Offer().newVehicleSelect_00->data;

  Click("NewBike0Coins");
  // The second click comes before a frame has run, and the other bike is tapped while the offer
  // closes; both must be refused, so the balance drops by one price.
  Click("NewBike0Coins");
  Tap("NewBike1Coins");
  EXPECT_EQ(Cash(), 50'000 - first->price);
  EXPECT_EQ(CurrentBike().id, first->id);
  EXPECT_FALSE(Offer().newVehicleSelect_01->data->isOwner);
  EXPECT_FALSE(PopupSelectNewUnlock::IsTimeToShow());
  EXPECT_EQ(List().CurrentItem()->data, first);
  EXPECT_FALSE(List().CurrentItem()->lockMark->IsActiveSelf());
  EXPECT_THAT(Events(), testing::IsSupersetOf({"purchasevehicleoffers", "purchasevehicleconfirmsoft"}));
}

/// With a network, so that videos play.
class OnlinePopupsTest : public PopupsTest {
 protected:
  void SetUp() override { ASSERT_TRUE(Launch(platform::Reachability::LocalNetwork)); }
};

TEST_F(OnlinePopupsTest, ABikeOnOfferForVideosIsOwnedAfterItsLastOneAndSaysSo) {
  Bikes().SetSuggestionUnlock();
  ItemData& offered = *Bikes().NewVehicleUnlocked_00();
  offered.currencyType = CurrencyType::Ad;
  // For an Ad item the price is a number of videos, so one is enough. It is set before the garage
  // opens, so that the offer is built from it.
  offered.price = 1;
  ASSERT_TRUE(EnterGarage());
  EXPECT_EQ(TextOf("NewBike0Video"), "FREE");

  Click("NewBike0Video");
  EXPECT_TRUE(RunUntil([&offered] { return offered.isOwner; }, 30.f));
  EXPECT_EQ(CurrentBike().id, offered.id);
  EXPECT_THAT(Events(), testing::IsSupersetOf({"purchasevehicleclick", "purchasevehicleconfirmad_click",
                                               "purchasevehicleconfirmad_success"}));
}

/// The nearest canvas over a widget decides the layer that it is drawn in.
int LayerOf(const Node& widget) { return widget.GetInParents<Canvas>()->sortingOrder; }

/// Every panel of the loaded scenes that dims the screen under it.
std::vector<Ref<Node>> Popups() {
  std::vector<Ref<Node>> found;
  // Hidden panels are searched too, since a popup's layer matters whether or not it is open now.
  for (const Ref<foundation::UIAnim>& anim : Scenes::FindAll<foundation::UIAnim>(Search::IncludeInactive)) {
    if (anim->GetNode().FindChild("Dimmer")) found.emplace_back(anim->GetNode());
  }
  return found;
}

// The notice after a video passes over the ride and the garage, and under every popup, which the player has
// to answer and which may have played the video. The loading picture before a video covers them all.
TEST_F(PopupsTest, TheNoticeAfterAVideoLiesUnderEveryPopupAndTheLoadingPictureOverThem) {
  const auto expectLayers = [this](std::string_view screen, std::initializer_list<std::string_view> popups) {
    ads::AdsToast::ShowNotice("Thanks for watching video...!", 1.5f);
    RunFrames(2);
    const int notice = LayerOf(*Scenes::FindNode("AdsToastStrip"));
    EXPECT_GT(notice, LayerOf(*Scenes::FindNode(screen, Search::IncludeInactive))) << screen;
    std::vector<std::string> names;
    for (const Ref<Node>& popup : Popups()) {
      names.push_back(popup->Name());
      EXPECT_LT(notice, LayerOf(*popup)) << popup->Name();
    }
    // Without this, a search that found no popups would let the loop above pass.
    EXPECT_THAT(names, testing::IsSupersetOf(popups));

    ads::AdsToast::ShowLoading("", 10.f);
    RunFrames(2);
    const int loading = LayerOf(*Scenes::FindNode("AdsToastStrip"));
    for (const Ref<Node>& popup : Popups()) EXPECT_GT(loading, LayerOf(*popup)) << popup->Name();
    ads::AdsToast::HideLoading();
    RunSeconds(0.5f);
  };
  expectLayers("Dial",
               {"UIMissionRequest", "UIMissionReward", "PopupSettings", "RepairOffer", "PopupMessage"});
  // EnterGarage would mark the first-run offer as shown; here that offer is awaited, as it is one
  // of the popups to check.
  GameStateManager::Main();
  ASSERT_TRUE(RunUntil([] { return Visible("FirstBike0Coins"); }, 20.f));
  expectLayers("PopupGarage",
               {"PopupSelectFTUE", "PopupSelectNewUnlock", "PopupStageLevel", "PopupReview", "PopupMessage"});
}

TEST_F(PopupsTest, WithOneBikeLeftToBuyTheOldOfferIsDropped) {
  Bikes().SetSuggestionUnlock();
  // The suggestion was made while several bikes were still for sale, so it is out of date once all
  // but the last are granted.
  for (data::VehicleBase& bike : std::span(Bikes().list).first(Bikes().list.size() - 1)) bike.Grant();
  ASSERT_TRUE(EnterGarage());
  EXPECT_EQ(Offer().anim->Status(), UIAnimStatus::IsHide);
  EXPECT_FALSE(PopupSelectNewUnlock::IsTimeToShow());
}

TEST_F(PopupsTest, TheTrackFilterStartsAsRacingAndKeepsAll) {
  ASSERT_TRUE(EnterGarage());
  PopupStageLevel& tracks = **PopupStageLevel::instance;
  // Filtered tracks stay in uiList with their nodes inactive, so the active flag tells what is
  // listed.
  const auto listsAll = [&tracks] {
    return std::ranges::all_of(tracks.uiList,
                               [](const auto& cell) { return cell->GetNode().IsActiveSelf(); });
  };
  Tap("Tracks");
  EXPECT_TRUE(tracks.pvpToggle->IsOn());
  EXPECT_FALSE(listsAll());

  tracks.allToggle->SetOn(true);
  Tap("CloseTracks");
  Tap("Tracks");
  EXPECT_TRUE(tracks.allToggle->IsOn());
  EXPECT_TRUE(listsAll());
}

TEST_F(PopupsTest, TheLevelWidgetPlaysTheLevelUpsThatWereDueBeforeItWoke) {
  data::LevelData& level = User().levelData;
  // Two and a half levels' worth from level 1 gives two level-ups to level 3 and leaves half a
  // bar: 500 on the label and a scale of 0.5.
  level.process = 2.5f * level.ProcessComplete();
  ASSERT_TRUE(EnterGarage());
  RunSeconds(1.f);
  const UIPlayerLevel& widget = **UIPlayerLevel::instance;
  EXPECT_EQ(level.Level(), 3);
  EXPECT_EQ(widget.currentLevelLabel->GetText(), "3");
  EXPECT_EQ(widget.curentProcessLabel->GetText(), "500");
  EXPECT_FLOAT_EQ(widget.processTransform->GetNode().LocalScale().x, 0.5f);
}

TEST_F(PopupsTest, TheRatingIsAskedAtItsThresholdsOnceALaunchAndTwiceInAll) {
  // The request comes when the wins reach the threshold or the play time reaches 100 s for each
  // win of it: at threshold 3, 299 s is too early and 300 s is enough. Thresholds go from 3 to 5
  // and then to -1, which ends the asking. An earlier request in this launch or a missing first
  // bike holds it back.
  struct Case {
    int threshold = 0, wins = 0, seconds = 0, nextThreshold = 0;
    bool askedBefore = false, hasFirstBike = true;
  };
  // By time played, which only ever grows.
  for (const Case& run : {Case{3, 3, 0, 5}, Case{5, 5, 0, -1}, Case{5, 9, 0, 5, true},
                          Case{3, 9, 0, 3, false, false}, Case{3, 2, 299, 3}, Case{3, 0, 300, 5},
                          Case{5, 4, 499, 5}, Case{5, 0, 500, -1}, Case{-1, 99, 9999, -1}}) {
    SCOPED_TRACE(fmt::format("threshold {}, {} wins, {} s", run.threshold, run.wins, run.seconds));
    PopupReview::SetWinToShow(run.threshold);
    PopupReview::IsShowed = run.askedBefore;
    PopupSelectFTUE::SetIsShowed(run.hasFirstBike);
    User().totalWin = run.wins;
    User().SetTotalTimePlay(run.seconds);

    Review().CheckToShow();
    EXPECT_EQ(PopupReview::WinToShow(), run.nextThreshold);
    // A threshold that moves on is the sign that the request was made, so an unchanged one means
    // that the popup stays hidden.
    EXPECT_EQ(Review().anim->Status() != UIAnimStatus::IsHide, run.nextThreshold != run.threshold);
    Review().anim->Hide();
    RunSeconds(0.5f);
  }
}

TEST_F(PopupsTest, OnlyACompletedRunLeadsToTheRatingAndARefusalToTheForm) {
  User().totalWin = 3;
  ASSERT_TRUE(EnterGarage());
  // Three wins meet the threshold, yet opening the garage must not ask by itself; the change of
  // state from Complete below does.
  EXPECT_FALSE(Visible("RateLater"));

  (*GameStateManager::OnGameStateChanged)(GameState::Main, GameState::Complete, {});
  RunSeconds(2.f);
  Review().closeButton->Click();
  RunSeconds(1.f);
  EXPECT_TRUE(Visible("SendFeedback"));
  EXPECT_THAT(Events(), Contains("rate_close"));
}

TEST_F(PopupsTest, ARatingGoesToTheStore) {
  platform::LocalPlatform::Current().settings.network = platform::LocalSettings().network;
  Review().Show({}, {});
  RunSeconds(1.f);
  Review().submitButton->Click();
  EXPECT_THAT(Events(), Contains("rate_submit"));
  EXPECT_TRUE(RunUntil([] { return Preferences::GetInt("isRated") == 1; }));
}

TEST_F(PopupsTest, FeedbackOfTwelveCharactersIsPostedAndThankedWhateverTheReply) {
  // Carries the fields from the server's thread to the test. A promise can be set once, which
  // suffices because a single pass posts to this path.
  std::promise<httplib::Params> posted;
  test::LoopbackServer server;
  server.Post("/forms/d/e/good/formResponse", [&posted](const httplib::Request& request, httplib::Response&) {
    posted.set_value(request.params);
  });
  server.Start();
  Form().formHost = server.Url();
  Form().entryFeedbackId = "text";
  Form().entryUserId = "player";
  Form().entryFacebookeId = "";
  Form().entryUserData = "profile";

  // Twelve characters but thirteen bytes, as é takes two in UTF-8; without its first letter it is
  // eleven characters in twelve bytes, so a limit counted in bytes would let it through. The &, =,
  // + and %20 would be garbled if the form were not encoded.
  const std::string text = "a&b=c +é%20?";
  for (const auto& [form, outcome] :
       {std::pair("gone", "HTTP status 404"), {"good", "Form upload complete!"}}) {
    Form().googleFormID = form;
    PopupFeedback::ShowFeedback(0);
    RunSeconds(0.5f);
    Form().contentFeedback->SetText(text.substr(1));
    EXPECT_FALSE(UiQuery::Find("SendFeedback").value().interactable);
    Form().contentFeedback->SetText(text);
    Form().submitFeedbackButton->Click();
    RunSeconds(0.6f);
    EXPECT_EQ(TextOf("ToastText"), "Thank you for taking out the time!");
    RunSeconds(4.f);
    ASSERT_TRUE(RunUntil(
        [line = outcome] {
          // Game time can run ahead of the clock, while the reply comes from another thread in
          // real time; the sleep keeps the 60 s from being used up before it arrives.
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
          return Logged(line);
        },
        60.f));
  }

  EXPECT_THAT(Events(), Contains("ad_init_exception"));
  using testing::Pair;
  // Waits until the handler has run. The match is exact, so an extra field would fail it too.
  EXPECT_THAT(posted.get_future().get(),
              testing::UnorderedElementsAre(Pair("text", text), Pair("player", User().user_id),
                                            Pair("profile", HasSubstr("\"totalWin\""))));
}

TEST_F(PopupsTest, WithoutItsSettingsTheFormPostsNothing) {
  // Empty until the callback runs, which tells a reported failure from no report at all. No frame
  // runs before the check, so the answer must come while the routine is started.
  std::optional<bool> posted;
  Spawn<Component>().StartRoutine(
      Form().PostFeeback("More ramps, please!", "", "", [&](bool result) { posted = result; }));
  EXPECT_EQ(posted, false);
}

}  // namespace
}  // namespace ks::garage
