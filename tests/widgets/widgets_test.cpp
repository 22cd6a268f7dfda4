/*
 * Checks the toast and the popup through their static calls, with the widgets put together by hand
 * from bare nodes instead of a scene. The fixture wires up the parts that the widgets refer to,
 * and the tests then let time pass and look at the status, the texts or the callbacks. Several
 * tests depend on how the waiting times add up against a toast's duration.
 */
#include "engine/render/screen_cover.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_anim_manager.h"
#include "support/engine_test.h"
#include "widgets/popup_message.h"
#include "widgets/ui_toast.h"

namespace ks::widgets {
namespace {

using foundation::UIAnim;
using foundation::UIAnimStatus;

// Every call makes a child node of its own, so one part can be hidden without the others.
template <class T>
T& AddPart(Component& owner) {
  return owner.GetNode().AddChild("Part").Add<T>();
}

class WidgetsTest : public test::EngineTest {
 protected:
  // The toast and the popup are member initialisers, so they are already spawned when the manager
  // joins them here.
  WidgetsTest() {
    Spawn<foundation::UIAnimManager>().GetNode().Add<UiRect>();
    RunFrames();
  }

  UIToast& toast = Spawn<UIToast>([](UIToast& made) {
    made.anim = made.GetNode().Add<UIAnim>();
    made.message = AddPart<Text>(made);
    made.disableTouch = made.GetNode().AddChild("Blocker");
  });
  PopupMessage& popup = Spawn<PopupMessage>([](PopupMessage& made) {
    made.anim = made.GetNode().Add<UIAnim>();
    for (Ref<Text>* label :
         {&made.title, &made.message, &made.contentConfirmButton, &made.contentCancelButton})
      *label = AddPart<Text>(made);
    made.confirmButton = AddPart<Button>(made);
    made.cancelButton = AddPart<Button>(made);
  });
};

// "SAVED" differs from "Saved" by case alone and does not count as new, so 3.5 s after the first
// call the toast has hidden. "Other" starts the time afresh and still shows after 1.5 s.
TEST_F(WidgetsTest, OnlyANewTextRestartsTheToast) {
  for (const auto& [second, expected] :
       {std::pair("SAVED", UIAnimStatus::IsHide), {"Other", UIAnimStatus::IsShow}}) {
    UIToast::ShowNotice("Saved");
    RunSeconds(2.f);
    UIToast::ShowNotice(second);
    RunSeconds(1.5f);
    EXPECT_EQ(UIToast::Status(), expected) << second;
  }
  RunSeconds(2.f);
  EXPECT_FALSE(toast.GetNode().IsActive());
}

// With time scaled to zero, 3 s of frames do not use up the 1 s toast. The notice that follows
// lifts the block at once, without a frame in between.
TEST_F(WidgetsTest, OnlyALoadingToastBlocksTouchesAndItWaitsOutAPause) {
  Time::SetScale(0.f);
  UIToast::ShowLoading("Sending", 1.f);
  RunSeconds(3.f);
  EXPECT_TRUE(toast.disableTouch->IsActive());
  UIToast::ShowNotice("Sent");
  EXPECT_FALSE(toast.disableTouch->IsActive());
}

// Under the loading picture the toast is not read, so its time starts only once the picture has gone.
TEST_F(WidgetsTest, TheCountDownWaitsOutTheLoadingPicture) {
  ScreenCover& cover = Spawn<ScreenCover>();
  UIToast::ShowNotice("Trial end in 24h...", 1.f);
  // Three times the toast's duration passes under the cover. Once that is gone, the toast still
  // shows after 0.5 s and has hidden after 1.5 s.
  RunSeconds(3.f);
  EXPECT_EQ(UIToast::Status(), UIAnimStatus::IsShow);
  cover.GetNode().SetActive(false);
  RunSeconds(0.5f);
  EXPECT_EQ(UIToast::Status(), UIAnimStatus::IsShow);
  RunSeconds(1.f);
  EXPECT_EQ(UIToast::Status(), UIAnimStatus::IsHide);
}

TEST_F(WidgetsTest, TheCountDownMayOutliveTheToast) {
  // The node is destroyed with half a second still to count, and the run goes past that moment to
  // show that nothing logs an error.
  UIToast::ShowNotice("Saved", 0.5f);
  toast.GetNode().Destroy();
  RunSeconds(1.f);
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(WidgetsTest, ALaterMessageReplacesAllButTheHideCallback) {
  std::string calls;
  // Each callback appends its word to one string, which thus records both what ran and in which
  // order.
  const auto note = [&calls](const char* what) { return [&calls, what] { calls += what; }; };
  PopupMessage::Show("Quit", "Sure?", "Yes", note("first "), "No", {}, note("hidden "));
  RunSeconds(0.5f);
  // The second call comes while the first popup is open. Its empty confirm label leaves "YES"
  // standing, and its empty cancel label hides that button.
  PopupMessage::Show("Again", "Really?", "", note("second"), "", {}, note("dropped "));
  EXPECT_EQ(popup.title->GetText(), "AGAIN");
  EXPECT_EQ(popup.contentConfirmButton->GetText(), "YES");
  EXPECT_FALSE(popup.cancelButton->GetNode().IsActive());

  popup.confirmButton->Click();
  // A second click must not run the callback twice. Nothing runs at the click itself: the hide
  // callback and then the confirm callback follow within the next half second.
  popup.confirmButton->Click();
  EXPECT_EQ(calls, "");
  RunSeconds(0.5f);
  EXPECT_EQ(calls, "hidden second");
}

}  // namespace
}  // namespace ks::widgets
