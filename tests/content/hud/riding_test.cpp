/*
 * Checks the interface shown during a ride: cards, toasts, mission offers and rewards, the
 * countdown, the clock, the jump guide and the booster button. The tests call the same static
 * entry points as the game, run simulated time, and read the widgets by name through HudTest.
 * Offers and rewards keep their state in static members and the time scale is global, so popups
 * are hidden or given time to close before the next step. The layout tests compare screen
 * rectangles at several screen shapes.
 */
#include "ads/ui/ads_toast.h"
#include "content/ads/ads_parts.h"
#include "content/hud/hud_test.h"
#include "content/riding/riding_controls.h"
#include "content/theme/palette.h"
#include "foundation/framework/event_dispatcher.h"
#include "hud/boosters/ui_button_boost.h"
#include "hud/dashboard/ui_in_game.h"
#include "hud/guide/jump_guide.h"
#include "hud/notifications/notification_manager.h"
#include "hud/popups/ui_mission_request.h"
#include "hud/popups/ui_mission_reward.h"
#include "widgets/ui_toast.h"
#include "world/missions/speed_capture.h"
#include "world/racing/start_lights.h"

namespace ks::test {
namespace {

using hud::UIMissionRequest;
using hud::UIMissionReward;

// The closing 5 is the wait in seconds before the offer accepts itself: one second in, its caption
// says 4.
void OfferRace(Callback onAccept) {
  UIMissionRequest::Request("Race", "Racing", foundation::GameMode::Racing, std::move(onAccept), {}, 5);
}

void Reward(int amount) { UIMissionReward::Show(MissionType::DriftTime, 3.f, -1.f, amount, "s", 2.f, 5); }

TEST(HudTexts, ClocksAndPlaces) {
  // Milliseconds are cut to three digits, so 65.4321 s gives 1 minute, 5 seconds and 432.
  EXPECT_EQ(hud::FormatClock(65.4321f), "01:05:432");
  // Minutes start again at the hour: 3725 s is 62 minutes and 5 seconds, and reads 02:05.
  EXPECT_EQ(hud::FormatClock(3725.f), "02:05:000");
  EXPECT_EQ(hud::FormatClock(-2.5f), "00:-02:-500");
  // The order counts from zero, so 0 is the first place.
  for (const auto& [order, text] :
       std::map<int, std::string>{{0, "1ST"}, {1, "2ND"}, {2, "3RD"}, {20, "21TH"}})
    EXPECT_EQ(hud::TimeLimitedMissionNotification::PositionText(order), text);
  EXPECT_EQ(hud::UIRankInfo::RankToString(999, false), "!?");
}

// One mission object is used for both passes, so a card that was shown only once for each mission
// would fail at the second speed.
TEST_F(HudTest, EveryPassOfASpeedTrapGetsItsCard) {
  const auto trap = std::make_shared<world::SpeedCaptureMission>(MissionType::SpeedCapture, player);
  for (const float speed : {88.f, 120.f}) {
    trap->value1 = speed;
    trap->MissionUpdate();
    RunFrames(3);
    const auto cards = screens->GetAllInChildren<hud::UIMiniMissionNotification>();
    const auto shown = std::ranges::find_if(cards, [](const auto& card) { return card->IsShowing(); });
    ASSERT_NE(shown, cards.end());
    // Only the start of the text is compared, which leaves room for a unit after the number.
    EXPECT_TRUE((*shown)->missionProcessText->GetText().starts_with(FormatNumber(speed, "F1")));
    RunSeconds(0.4f);
    // The card has to be down before the next pass, or the search above could find the old one and
    // take it for the new.
    EXPECT_FALSE((*shown)->IsShowing());
  }
}

TEST_F(HudTest, PickupsAddUpUntilTheToastHides) {
  // Pickups are sent through the world's notification seam, not to the widget, so the link between
  // them is tested too.
  const auto collect = [this](float cash) {
    (*world::NotificationSeam::UpdateCollect)(cash, world::CollectType::Cash);
    RunSeconds(0.5f);
    return TextOf("CollectValue");
  };
  EXPECT_EQ(collect(10.f), "+10");
  // The second pickup comes 0.5 s after the first, with the toast still up, so 10 and 20 are
  // summed. The third comes 2 s after the second, when the toast has gone, and starts again from
  // 5.
  EXPECT_EQ(collect(20.f), "+30");
  RunSeconds(1.5f);
  EXPECT_EQ(collect(5.f), "+5");
}

TEST_F(HudTest, AnOfferAcceptsItselfOnceButNotUnseenNorForAVip) {
  int accepted = 0;
  OfferRace([&] { ++accepted; });
  RunSeconds(1.f);
  EXPECT_EQ(TextOf("AutoAccept"), "AUTOMATICALLY ACCEPT QUEST IN 4 SECONDS");
  // One of the five seconds has passed, so four remain, and the extra 0.1 s allows for frame
  // steps.
  ASSERT_TRUE(RunUntil([&] { return accepted == 1; }, 4.1f));
  // The offer has already accepted itself, so this click must not run the callback again.
  Click("AcceptMission");
  OfferRace([&] { ++accepted; });  // While it hides.
  RunSeconds(6.f);
  EXPECT_FALSE(*UIMissionRequest::isShow);

  User().SetIsVIP(true);
  OfferRace([&] { ++accepted; });
  RunSeconds(6.f);
  EXPECT_FALSE(*UIMissionRequest::isShow);
  // Still 1: neither the late click, nor the offer made during hiding, nor the one made to the VIP
  // got through.
  EXPECT_EQ(accepted, 1);
}

// A repair's toast lasts for seconds of slowed time, and a request point can be only a moment away.
TEST_F(HudTest, AnOfferStaysClearOfTheToastAndOfTheRidingControls) {
  const Ref<Node> controls = Instantiate("Controls", [](Node& root) { content::BuildRidingControls(root); });
  const auto control = [&controls](std::string_view name) { return controls->FindDescendant(name); };
  for (const Vec2i& size : {Vec2i{1440, 1080}, Vec2i{1920, 1080}, Vec2i{2340, 1080}}) {
    Screen::SetSize(size);
    widgets::UIToast::ShowNotice("Bike Repaired!");
    OfferRace({});
    Reward(100);
    // Gives the toast, the offer and the reward time to reach their places, so that they are
    // measured as they stand together.
    RunSeconds(0.6f);
    const Rect toast = ScreenRectOf(*Scenes::FindNode("ToastText")->Parent());
    for (const char* offer : {"UIMissionRequest", "UIMissionReward"}) {
      Node& frame = *Widget(offer).FindDescendant("Frame");
      // Only the banner is held against the toast, while the whole frame is held against the dial
      // and the controls.
      EXPECT_FALSE(Overlap(toast, ScreenRectOf(*frame.FindDescendant("Banner")))) << offer << size.x;
      EXPECT_FALSE(Overlap(ScreenRectOf(frame), ScreenRectOf(Widget("Dial")))) << offer << size.x;
      for (const char* name : {"Stoppie", "Wheelie", "Jump", "SteerRight"}) {
        EXPECT_FALSE(Overlap(ScreenRectOf(frame), ScreenRectOf(*control(name)))) << offer << name;
        // The key's label is a node of its own and may reach beyond its button, so it is measured
        // separately.
        if (const Ref<Node> key = control(name)->FindDescendant("Key")) {  // Shown on a desktop.
          EXPECT_FALSE(Overlap(ScreenRectOf(frame), ScreenRectOf(*key))) << offer << name;
        }
      }
    }
    // Both popups are closed and given time to finish, because an offer made while the last one
    // hides is dropped and the next size would have nothing to measure.
    UIMissionRequest::Hide();
    UIMissionReward::Hide();
    RunSeconds(3.f);
  }
}

// The mission's title stays up through the whole count, over a grid full of rivals, while a toast or the
// notice after a video can come and go at the top middle.
TEST_F(HudTest, TheCountdownTitleKeepsClearOfTheFieldTheToastsAndTheControls) {
  const Ref<Node> controls = Instantiate("Controls", [](Node& root) { content::BuildRidingControls(root); });
  Instantiate("AdsToast", content::BuildAdsToast);
  for (const Vec2i& size : {Vec2i{1440, 1080}, Vec2i{1920, 1080}, Vec2i{2520, 1080}}) {
    Screen::SetSize(size);
    Hub().StartRoutine(hud::GP_UINotificationManager::DoCountdown("Time Challenge"));
    ASSERT_TRUE(RunUntil([&] { return IsUp("MissionPlate"); }, 3.f));
    // The toast and the notice are raised only once the title is up, so that all three are on
    // screen when they are measured.
    widgets::UIToast::ShowNotice("Booster is Active...");
    ads::AdsToast::ShowNotice("Thanks for watching video...!", 1.5f);
    RunSeconds(0.4f);
    const Rect plate = ScreenRectOf(Widget("MissionPlate"));
    // Plain pointers are enough here, as the nodes stay in their scenes and none is destroyed
    // during the pass.
    std::vector<const Node*> others{&*Scenes::FindNode("ToastText")->Parent(),
                                    &*Scenes::FindNode("AdsToastStrip")};
    for (const char* name :
         {"Minimap", "Health", "RepairBike", "TestUI", "Standing", "Clock", "OpenSettings"})
      others.push_back(&Widget(name));
    for (const auto& button : controls->FindDescendant("Extras")->Children()) others.push_back(button.get());
    for (const char* name : {"Jump", "SteerLeft", "SteerRight"}) {
      // The search goes through TouchLayout first, so that a node of the same name elsewhere under
      // the controls is not taken instead.
      const Ref<Node> control = controls->FindDescendant("TouchLayout")->FindDescendant(name);
      others.push_back(&*control);
      if (const Ref<Node> key = control->FindDescendant("Key")) others.push_back(&*key);  // On a desktop.
    }
    for (const Node* other : others)
      EXPECT_FALSE(Overlap(plate, ScreenRectOf(*other))) << other->Name() << size.x;
    // Beside each figure while it shows, and so clear of the riders ahead and of the finish arch, which the
    // figures stand over.
    for (const char* count : {"Count3", "Count2", "Count1", "CountGO!"}) {
      const Rect figure = ScreenRectOf(*Widget(count).FindDescendant("Figure"));
      EXPECT_LE(plate.Max().x, figure.x) << count << size.x;
      // The loop follows the count in the order of its figures, and this wait brings the next one
      // up. Changing the pace of the countdown means changing this step as well.
      RunSeconds(0.8f);
    }
    RunSeconds(1.f);
    // The title must be gone before the next size starts a countdown of its own, or the wait for
    // it would end at once on the old one.
    EXPECT_FALSE(IsUp("MissionPlate"));
  }
}

// A figure slams in larger than it rests. Were it still fading in then, it would lay a veil of its colour
// over the whole field for a few frames.
TEST_F(HudTest, ACountFigureIsWholeWhileItIsLargerThanAtRest) {
  Hub().StartRoutine(hud::GP_UINotificationManager::DoCountdown("Street Race"));
  ASSERT_TRUE(RunUntil([&] { return IsUp("MissionPlate"); }, 3.f));
  std::map<std::string, float> largestSeen;
  // The countdown is sampled on each frame, since the fault would last for only a few of them.
  for (int frame = 0; frame < 240; ++frame) {
    for (const char* count : {"Count3", "Count2", "Count1", "CountGO!"}) {
      const Node& figure = Widget(count);
      const float alpha = figure.Get<CanvasGroup>()->alpha;
      const float scale = figure.LocalScale().x;
      if (alpha > 0.f) largestSeen[count] = std::max(largestSeen[count], scale);
      // Part transparent and larger than at rest is the forbidden pair. A figure may still fade at
      // its resting size or below.
      if (alpha > 0.f && alpha < 1.f) {
        EXPECT_LE(scale, 1.f) << count << " at frame " << frame;
      }
    }
    RunFrames();
  }
  // Guards the check above, which would also pass if no figure ever grew. A figure that was never
  // visible has no entry, so the lookup gives 0 and fails here.
  for (const char* count : {"Count3", "Count2", "Count1", "CountGO!"})
    EXPECT_GT(largestSeen[count], 1.2f) << count;
}

// Each figure that stands whole on the screen has its lamps lit on the arch: one for 3, two for 2, three for
// 1, and all four in the colour of going for GO.
TEST_F(HudTest, TheArchLampsCountWithTheFigures) {
  auto& lights = Spawn<world::StartLights>([&](world::StartLights& arch) {
    // The meshes are empty and serve only as identities: a lamp's state is told by which of the
    // three it points to.
    arch.darkLamp = std::make_shared<Mesh>();
    arch.countLamp = std::make_shared<Mesh>();
    arch.goLamp = std::make_shared<Mesh>();
    for (int i = 0; i < 4; ++i)
      arch.lamps.emplace_back(arch.GetNode().AddChild("Lamp").Add<MeshRenderer>(arch.darkLamp, nullptr));
  });
  // Counts the lamps that hold this very mesh, comparing pointers and not contents.
  const auto lit = [&](const MeshPtr& mesh) {
    return std::ranges::count_if(lights.lamps,
                                 [&](const Ref<MeshRenderer>& one) { return one->mesh == mesh; });
  };
  EXPECT_EQ(lit(lights.darkLamp), 4) << "dark on the grid";
  Hub().StartRoutine(hud::GP_UINotificationManager::DoCountdown("Street Race"));
  const std::map<std::string, std::pair<MeshPtr, int>> expected{{"Count3", {lights.countLamp, 1}},
                                                                {"Count2", {lights.countLamp, 2}},
                                                                {"Count1", {lights.countLamp, 3}},
                                                                {"CountGO!", {lights.goLamp, 4}}};
  std::set<std::string> seen;
  for (int frame = 0; frame < 360; ++frame) {
    for (const auto& [count, lamps] : expected) {
      // A figure that is fading or hidden says nothing about the lamps, so only a fully opaque one
      // is checked.
      if (Widget(count).Get<CanvasGroup>()->alpha < 1.f) continue;
      seen.insert(count);
      EXPECT_EQ(lit(lamps.first), lamps.second) << count << " at frame " << frame;
    }
    RunFrames();
  }
  // Without this the test would pass even if no figure became opaque within the 360 frames.
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(lit(lights.goLamp), 4) << "they stay green through the race";
}

// The clock turns red for its last seconds, and when the time runs out it is seen to stop at zero as the
// panel goes: the last frame of play left a few milliseconds on it.
TEST_F(HudTest, TheClockRunsOutInRedAndStopsAtZero) {
  // The mission lasts 6 s. After half a second 5.5 s remain and the clock is white, and once less
  // than 4 s remain it must be red.
  const auto mission = Begin(Offer(MissionType::Racing, 6.f), [](Node&) {});
  hud::GP_UINotificationManager::UpdateTimeLimitedMission(mission);
  GameStateManager::Play(true);
  const Text& clock = *Widget("TimeLeft").Get<Text>();
  RunSeconds(0.5f);
  EXPECT_EQ(clock.color, kWhite);
  ASSERT_TRUE(RunUntil([&] { return mission->missionTimeout < 4.f; }, 5.f));
  EXPECT_EQ(clock.color, content::theme::kDamage);
  ASSERT_TRUE(RunUntil([&] { return mission->missionTimeout <= 0.f; }, 5.f));
  // The mission may have ended the ride itself by now, so the state is changed here only if play
  // is still going on.
  if (State() == GameState::Play) GameStateManager::WaitGameOver();
  // One frame lets the panel write its last text, which must be exactly zero and not the remainder
  // from the last frame of play.
  RunFrames(1);
  EXPECT_EQ(clock.GetText(), "00:00:000");
  EXPECT_EQ(clock.color, content::theme::kDamage);
}

// The rewards meet different obstacles: 200 comes in the same frame as 100, 300 while the popup
// hides, and 400 while an offer is up. The list at the end checks the amounts, their order and
// that none is paid twice.
TEST_F(HudTest, EachRewardIsPaidOnceWhateverIsInItsWay) {
  Reward(100);
  Reward(200);
  RunSeconds(0.5f);
  EXPECT_EQ(UIMissionReward::instance->textMultiReward->GetText(), "700");
  Click("RewardPlain");
  // A second click in the same frame, as from a double tap, must not pay again.
  Click("RewardPlain");
  RunSeconds(2.5f);
  Click("RewardPlain");
  Reward(300);  // While it hides.
  EXPECT_FALSE(*UIMissionReward::isShow);
  RunSeconds(2.5f);
  Click("RewardPlain");
  RunSeconds(0.5f);
  // The offer is left open on purpose, to stand in the way of the last reward.
  OfferRace({});
  Reward(400);
  EXPECT_EQ(paid, (std::vector{100, 200, 300, 400}));
}

TEST_F(HudTest, APopupThatIsDestroyedGivesTheTimeBack) {
  Reward(100);
  RunSeconds(0.5f);
  Click("RewardPlain");
  RunSeconds(0.5f);
  // Makes sure that time is slowed at the moment of destruction, as otherwise the last check would
  // prove nothing.
  EXPECT_LT(Time::Scale(), 1.f);
  // The popup goes without closing in the usual way, so it has to restore the time scale as it is
  // destroyed. The scale is global, and the whole game would stay slow.
  screens->DestroyNow();
  RunFrames(10);
  EXPECT_EQ(Time::Scale(), 1.f);
}

TEST_F(HudTest, ThereIsOneJumpGuideAndItGivesTheControlsBack) {
  int jumps = 0;
  Node& controls = screens->AddChild("Pad");
  // The guide is created under screens, which lets Click and FindDescendant reach its button by
  // name.
  Instantiate("Guide", [&](Node& root) { content::AddJumpGuide(root, controls, [&] { ++jumps; }); },
              {screens});
  hud::UIGuideController::ShowJumpGuide(true);
  // The second request must not add another guide: after a single click on JumpOff, no button of
  // that name may be left.
  hud::UIGuideController::ShowJumpGuide(true);
  EXPECT_FALSE(controls.IsActive());
  Click("JumpOff");
  RunFrames();
  EXPECT_EQ(jumps, 1);
  EXPECT_TRUE(controls.IsActive());
  EXPECT_FALSE(screens->FindDescendant("JumpOff"));

  hud::UIGuideController::ShowJumpGuide(true);
  // Here the guide is switched off without a jump, and the controls must come back all the same,
  // or the rider would be left without them.
  hud::UIGuideController::instance->SetEnabled(false);
  EXPECT_TRUE(controls.IsActive());
}

TEST_F(HudTest, ABusBoosterPostsItsEventUnlessOneIsRunning) {
  using hud::BoostEventID;
  auto& boost = Spawn<hud::UIButtonBoost>([](hud::UIButtonBoost& made) {
    Node& node = made.GetNode();
    made.activeByEventId = BoostEventID::BoostNitro;
    made.button = node.Add<Button>();
    made.processImage = node.Add<Image>();
    // One text serves both fields, so what the button shows for an owned count and for an offered
    // video lands in the same place.
    made.ownerContent = made.buttonGetByAdsContent = node.AddChild("Count").Add<Text>();
  });
  int posts = 0;
  // Listens for event 1000, which a click on this booster is expected to post.
  foundation::EventDispatcherExtension::RegisterListener(boost, 1000, [&](const std::any&) { ++posts; });
  RunFrames();
  // A running shield is another booster, so the first click still posts. Once nitro itself is
  // running, the second click must not, which leaves one post in all.
  boost.StartBoosterValue({.eventID = BoostEventID::BoostShield});
  boost.button->Click();
  boost.StartBoosterValue({.eventID = BoostEventID::BoostNitro, .process = 1.f});
  boost.button->Click();
  EXPECT_EQ(posts, 1);
  // With none left, the button shows what can be gained instead of a count.
  boost.SetTotal(0);
  EXPECT_EQ(boost.buttonGetByAdsContent->GetText(), "+2");
}

}  // namespace
}  // namespace ks::test
