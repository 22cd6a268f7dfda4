/*
 * Follows panels through showing and hiding, checking status, position, callbacks and the limit on
 * popups. Panels are built under a root that carries the manager, and a test lets each transition
 * run out with Settle before it checks the end state. Checks made without settling look at the
 * state in the middle of a transition.
 */
#include "engine/ui/canvas.h"
#include "foundation/ui/ui_anim_manager.h"
#include "support/engine_test.h"

namespace ks::foundation {
namespace {

class UIAnimTest : public test::EngineTest {
 protected:
  UIAnimTest() {
    root.Add<UiRect>().SetSize({1080, 1920});
    root.Add<UIAnimManager>();
  }

  UIAnim& MakePanel(NavigationType navigation = NavigationType::None, Ref<Node> parent = {}) {
    const auto build = [navigation](Node& node) {
      node.Add<UiRect>().SetSize({1080, 600});
      node.Add<UIAnim>().navigation = navigation;
    };
    // Without a parent the panel goes under the root; a given parent makes it a nested panel.
    return *Instantiate("Panel", build, {.parent = parent ? parent : Ref(root)}).Get<UIAnim>();
  }
  // Needs both conditions, since a status of IsShow on an inactive node would not be visible.
  static bool IsUp(const UIAnim& panel) {
    return panel.Status() == UIAnimStatus::IsShow && panel.GetNode().IsActive();
  }
  void Settle() { RunSeconds(0.6f); }

  // Initialised before the constructor body, which adds the components to it.
  Node& root = Node::Create("Root");
};

TEST_F(UIAnimTest, SlidesAtTimeScaleZeroAndCallsBackInOrder) {
  UIAnim& panel = MakePanel();
  UIAnim& child = MakePanel(NavigationType::None, panel.GetNode());
  RunFrames();
  EXPECT_FALSE(panel.GetNode().IsActive());
  Time::SetScale(0.f);

  std::string calls;
  // The returned closure refers to the local string, so the string has to outlive the panel's use
  // of it.
  const auto note = [&calls](const char* what) { return [&calls, what] { calls += what; }; };
  panel.onHideCompleted.Add(note("list "));
  panel.Show(note("start "), note("shown "), note("stored "));
  // Refused because the first show is still running; its callback is missing from the final order
  // below.
  panel.Show(note("refused "));
  EXPECT_TRUE(Logged("Panel Show IsShowing"));
  // The slide starts just below the root: half of 1920 plus half of the panel's 600 is 1260.
  EXPECT_EQ(panel.GetNode().Get<UiRect>()->AnchoredPosition(), Vec2(0, -1260));
  Settle();
  EXPECT_EQ(panel.GetNode().Get<UiRect>()->AnchoredPosition(), Vec2(0, 0));
  EXPECT_TRUE(IsUp(child));

  panel.Hide(note("hidden "));
  Settle();
  // The third callback given to Show is kept until the hide completes. It then runs before the
  // onHideCompleted list, and the callback given to Hide comes last.
  EXPECT_EQ(calls, "start shown stored list hidden ");
  EXPECT_FALSE(panel.GetNode().IsActive());
  EXPECT_EQ(child.Status(), UIAnimStatus::IsHide);
}

TEST_F(UIAnimTest, HidingDuringTheShowCompletesItFirst) {
  UIAnim& panel = MakePanel();
  bool shown = false;
  panel.Show({}, [&] { shown = true; });
  RunFrames(3);
  panel.Hide();
  // Hide finishes the running show inside the call, so its callback has run and the status still
  // reads IsShow until the hide has played.
  EXPECT_TRUE(shown);
  EXPECT_EQ(panel.Status(), UIAnimStatus::IsShow);
  Settle();
  EXPECT_EQ(panel.Status(), UIAnimStatus::IsHide);
}

TEST_F(UIAnimTest, APopupOnItsWayInBlocksOthersUntilItIsDestroyed) {
  UIAnim& first = MakePanel(NavigationType::Popup);
  UIAnim& second = MakePanel(NavigationType::Popup);
  UIAnim& screen = MakePanel(NavigationType::Screen);
  first.Show();
  second.Show();
  screen.Show();
  EXPECT_EQ(second.Status(), UIAnimStatus::IsHide);
  // The popup on its way in holds back the second popup but not a panel of type Screen.
  EXPECT_EQ(screen.Status(), UIAnimStatus::IsShowing);

  first.GetNode().DestroyNow();
  second.Show();
  Settle();
  EXPECT_TRUE(IsUp(second));
  // Destroying the first popup must also take it off the list, or the size would be 2.
  EXPECT_EQ(UIAnimManager::PopupList().size(), 1u);
}

TEST_F(UIAnimTest, AShowAtAnAwkwardMomentStillEndsVisible) {
  UIAnim& panel = MakePanel();
  panel.Show();
  Settle();
  EXPECT_TRUE(IsUp(panel)) << "before its start";

  int hides = 0;
  // The inner Show hands over a callback for the next hide. It counts the ordinary hide further
  // down, and the two forced hides after that must not count again.
  panel.Hide([&] { panel.Show({}, {}, [&] { ++hides; }); });
  Settle();
  EXPECT_TRUE(IsUp(panel)) << "from its own hide callback";

  panel.Hide();
  Settle();
  panel.Hide({}, true);
  panel.Hide({}, true);
  panel.Show();
  Settle();
  EXPECT_TRUE(IsUp(panel)) << "during a forced hide";
  EXPECT_EQ(hides, 1);
}

TEST_F(UIAnimTest, AFadingPanelGetsAGroupAndStaysInPlace) {
  UIAnim& panel = Spawn<UIAnim>([](UIAnim& anim) { anim.Fading(); });
  panel.Show();
  // The test added no CanvasGroup, so the panel has to supply it, already at alpha 0 when Show
  // returns.
  EXPECT_EQ(panel.GetNode().Get<CanvasGroup>()->alpha, 0.f);
  Settle();
  EXPECT_EQ(panel.GetNode().Get<CanvasGroup>()->alpha, 1.f);
  EXPECT_EQ(panel.GetNode().Get<UiRect>()->AnchoredPosition(), Vec2(0, 0));
}

}  // namespace
}  // namespace ks::foundation
