#include "ads/ui/ads_toast.h"
#include "content/ads/ads_parts.h"
#include "content/hud/hud_test.h"
#include "content/riding/riding_controls.h"
#include "content/title/title.h"
#include "flow/splash/ads_splash.h"
#include "hud/end_game/ui_end_game.h"

namespace ks::test {
namespace {

// The notice after a video lets fingers through, but it must not hide what they are meant to find.
class AdsNoticeTest : public HudTest {
 protected:
  AdsNoticeTest() {
    Config().SetAdShowFromLevel(1);
    User().SetTotalPlay(40);  // So the result offers its video too.
    Stages().SetCurrent(Stages().GetStage(foundation::GameMode::Racing));
    controls = Instantiate("Controls", [](Node& root) { content::BuildRidingControls(root); });
    Instantiate("AdsToast", content::BuildAdsToast);
    RunFrames(2);
  }

  Rect Notice() {
    ads::AdsToast::ShowNotice("Thanks for watching video...!", 1.5f);
    RunFrames(2);
    return ScreenRectOf(*Scenes::FindNode("AdsToastStrip"));
  }

  // The dial and every control in view, with the keys that a desktop shows on them.
  std::vector<Ref<Node>> InView(std::span<const std::string_view> names) const {
    std::vector<Ref<Node>> found;
    for (const std::string_view name : names) {
      for (const Ref<Node>& under : {screens, controls}) {
        const Ref<Node> widget = under->FindDescendant(name);
        if (!widget) continue;
        found.push_back(widget);
        if (const Ref<Node> key = widget->FindDescendant("Key")) found.push_back(key);
      }
    }
    return found;
  }

  void ExpectClear(const Rect& notice, std::span<const std::string_view> names, int width) const {
    const auto shown = InView(names);
    EXPECT_GE(shown.size(), 2u) << names.front() << width;
    for (const Ref<Node>& widget : shown)
      EXPECT_FALSE(Overlap(notice, ScreenRectOf(*widget))) << widget->Name() << ' ' << width;
  }

  Ref<Node> controls;
};

constexpr std::array<std::string_view, 15> kRiding{
    "Dial",  "SteerLeft", "SteerRight", "Gas",       "Brake",      "Drift",        "Wheelie",     "Stoppie",
    "Nitro", "Jump",      "ResetBike",  "HeadLight", "RepairBike", "ChangeCamera", "OpenSettings"};
// The buttons, and the title, medal and sums that say how the run went.
constexpr std::array<std::string_view, 8> kResult{"NoScale",     "TripleByVideo", "TryAgain", "Home",
                                                  "ResultTitle", "LevelBanner",   "Rank",     "Bill"};
constexpr std::array kSizes{Vec2i{1440, 1080}, Vec2i{1920, 1080}, Vec2i{2520, 1080}};

TEST_F(AdsNoticeTest, EachOperationOfTheToastIsLoggedAsAWarning) {
  ads::AdsToast::ShowLoading("", 10.f);
  ads::AdsToast::HideLoading();
  Notice();
  for (const std::string_view operation :
       {"AdsToast ShowLoading", "AdsToast HideLoading", "AdsToast ShowNotice"}) {
    const auto lines = Log::Recent();
    const auto line = std::ranges::find(lines, operation, &LogLine::text);
    ASSERT_NE(line, lines.end()) << operation;
    EXPECT_EQ(line->level, LogLevel::Warning) << operation;
  }
}

TEST_F(AdsNoticeTest, CoversNoRidingControlNorResultButton) {
  for (const Vec2i& size : kSizes) {
    Screen::SetSize(size);
    ExpectClear(Notice(), kRiding, size.x);
  }
  GameStateManager::Complete(world::TimeLimitedMission::MissionResult{
      .id = "r1", .type = MissionType::Racing, .reward = 100, .rank = 1});
  WaitFor("NoScale");
  for (const Vec2i& size : kSizes) {
    Screen::SetSize(size);
    ExpectClear(Notice(), kResult, size.x);
  }
}

// The age gate asks its question on the same bar, which leaves the game's name and the gate's card whole.
TEST_F(AdsNoticeTest, TheAgeGatesCaptionCoversNeitherTheLogoNorTheCard) {
  const Ref<Node> gate = Instantiate("Gate", [](Node& root) {
    auto& splash = root.Add<flow::AdsSplash>();
    splash.SetEnabled(false);  // The screen alone, without the launch that it belongs to.
    content::AddAgeGate(root, splash);
  });
  ads::AdsToast::SetUpdate("When were you born!?", 0.6f, 0.f, false);
  for (const Vec2i& size : kSizes) {
    Screen::SetSize(size);
    RunFrames(2);
    const Rect caption = ScreenRectOf(*Scenes::FindNode("AdsToastStrip"));
    for (const std::string_view name : {"GameTitle", "Motto", "AgeCard", "ConsentNotice"})
      EXPECT_FALSE(Overlap(caption, ScreenRectOf(*gate->FindDescendant(name)))) << name << ' ' << size.x;
  }
}

// Only the loading picture in use is held: at a change, the one before is let go.
TEST_F(AdsNoticeTest, OnlyTheLoadingPictureInUseIsHeld) {
  const Ref<ads::AdsToast>& toast = *ads::AdsToast::instance;
  ads::AdsToast::ShowLoading("", 10.f, true);
  RunFrames(2);
  const std::weak_ptr<Sprite> first = toast->loadingImage->sprite;
  ASSERT_FALSE(first.expired());
  const std::string name = first.lock()->name;
  ads::AdsToast::HideLoading();
  RunSeconds(0.5f);
  ads::AdsToast::ShowLoading("", 10.f, true);
  RunFrames(2);
  EXPECT_TRUE(first.expired());
  ASSERT_TRUE(toast->loadingImage->sprite);
  EXPECT_NE(toast->loadingImage->sprite->name, name);
}

// On the loading picture the bar keeps its place on the picture's dark ground.
TEST_F(AdsNoticeTest, TheLoadingBarStaysLowOnThePicture) {
  const float height = static_cast<float>(Screen::Size().y);
  ads::AdsToast::ShowLoading("", 10.f);
  RunFrames(2);
  EXPECT_LT(ScreenRectOf(*Scenes::FindNode("AdsToastStrip")).Max().y, height / 3.f);
  ads::AdsToast::HideLoading();
  RunSeconds(0.5f);
  EXPECT_GT(Notice().y, height / 2.f);
}

// A notice that comes while a change of scene is covered, as the thanks after a video that starts a ride
// does, goes on the loading picture's bar and leaves the picture up until the change is over. Over the wait
// for an ad, whose picture does not change, the notice takes the picture's place as before.
TEST_F(AdsNoticeTest, ANoticeLeavesTheCoverOfASceneChangeUp) {
  const Ref<ads::AdsToast>& toast = *ads::AdsToast::instance;
  for (const bool sceneChange : {true, false}) {
    ads::AdsToast::ShowLoading("", 10.f, sceneChange);
    RunFrames(2);
    ads::AdsToast::ShowNotice("Thanks for watching video...!", 1.5f);
    RunSeconds(2.f);
    EXPECT_EQ(toast->loadingObject->IsActive(), sceneChange) << sceneChange;
    EXPECT_EQ(toast->content->IsActive(), sceneChange) << sceneChange;
    EXPECT_EQ(toast->message->GetText(), "Thanks for watching video...!") << sceneChange;
    ads::AdsToast::HideLoading();
    RunSeconds(0.5f);
    EXPECT_FALSE(toast->content->IsActive()) << sceneChange;
  }
}

}  // namespace
}  // namespace ks::test
