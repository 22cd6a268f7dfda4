/*
 * Posts raw pointer, key and focus events and checks which press and hover calls reach two boxes
 * on a canvas. Each call a Probe receives appends one word to its string, so a single comparison
 * covers both the calls and their order. Reading that string empties it, so an expectation sees
 * just what came since the last read of the same probe. Later tests put masks, scrolling, held
 * keys, a dying button and an input-taking canvas between the event and the control.
 */
#include "engine/input/input_actions.h"
#include "ui_test.h"

namespace ks::test {
namespace {

class Probe : public Component, public IPressHandler, public IHoverHandler {
 public:
  /// What it has heard since it was last asked.
  std::string Heard() { return std::exchange(heard_, {}); }
  void Act() { heard_ += "act "; }

 private:
  void OnPointerDown(const PointerData&) override { heard_ += "down "; }
  void OnPointerUp(const PointerData&) override { heard_ += "up "; }
  void OnPointerClick(const PointerData&) override { heard_ += "click "; }
  void OnPointerEnter(const PointerData&) override { heard_ += "enter "; }
  void OnPointerExit(const PointerData&) override { heard_ += "exit "; }

  std::string heard_;
};

class PointerTest : public UiTest {
 protected:
  static constexpr Vec2 kOnLeft{50, 50};
  static constexpr Vec2 kOnRight{250, 50};
  // The boxes span x 0 to 100 and 200 to 300, so the two points above are their centres. These
  // initialisers need `screen`, which the base class has already created.
  Probe& left = Box(screen, {0, 0, 100, 100}).Add<Probe>();
  Probe& right = Box(screen, {200, 0, 100, 100}).Add<Probe>();
};

TEST_F(PointerTest, TwoFingersWorkTwoControlsAtOnce) {
  Down(kOnLeft, 1);
  Down(kOnRight, 2);
  Up(kOnRight, 2);
  // Finger 1 still rests here, so the release of finger 2 must leave no word on this side.
  EXPECT_EQ(left.Heard(), "enter down ");
  EXPECT_EQ(right.Heard(), "enter down up click exit ");
  Up(kOnLeft, 1);
  EXPECT_EQ(left.Heard(), "up click exit ");
}

TEST_F(PointerTest, SlidingOntoAControlEntersItAndClicksNeither) {
  Down(kOnLeft);
  Move(kOnRight);
  Up(kOnRight);
  // The release goes to the control that took the press, though the finger is over the other one
  // by then. A click needs both on the same control.
  EXPECT_EQ(left.Heard(), "enter down exit up ");
  EXPECT_EQ(right.Heard(), "enter exit ");
}

TEST_F(PointerTest, BeingCoveredOrLosingFocusIsAnExit) {
  Down(kOnLeft, 1);
  Down(kOnRight, 2);
  // Added after `left` under the same parent, the image lies on top of it. The finger does not
  // move, so the exit has to come from the next frame's fresh look at what lies beneath it.
  Box(screen, {0, 0, 100, 100}).Add<Image>().raycastTarget = true;
  RunFrames();
  EXPECT_EQ(left.Heard(), "enter down exit ");
  Post(FocusEvent{false});
  EXPECT_EQ(right.Heard(), "enter down up exit ");
}

TEST_F(PointerTest, ADragCancelsTheClickAndTheListComesToRestAtItsEnd) {
  Node& view = Box(screen, {500, 500, 400, 100});
  view.Add<RectMask>();
  Node& content = Box(view, {0, 0, 600, 100});
  view.Add<ScrollView>().content = content.Get<UiRect>();
  Probe& item = Box(content, {0, 0, 600, 100}).Add<Probe>();

  // The view ends at x 900 while the item runs on to 1100, so this point is inside the item but
  // outside the mask.
  Tap({950, 550});
  EXPECT_EQ(item.Heard(), "") << "the mask hides it there";
  Down({850, 550});
  // Seven moves, from 830 down to 710, make a drag of 140. The content can travel 200 before its
  // right edge meets the view's at 900, so the rest must come after the release.
  for (float x = 830; x > 700; x -= 20) Move({x, 550});
  Up({710, 550});
  EXPECT_EQ(item.Heard(), "enter down up exit ");
  RunSeconds(3);
  EXPECT_NEAR(Where(content).Max().x, 900, 0.5);
}

TEST_F(PointerTest, AHeldKeyIsAFingerThatSharesItsControlAndSparesACover) {
  left.GetNode().Add<KeyFinger>(std::vector<std::string>{"W"});
  Post(KeyEvent{"W", true});
  Tap(kOnLeft);
  // The tap adds a second "down" but no second "enter", because the key finger is already on the
  // control. For the same reason its release brings no "exit".
  EXPECT_EQ(left.Heard(), "enter down down up click ") << "no exit while the key still holds it";
  Post(KeyEvent{"W", false});
  EXPECT_EQ(left.Heard(), "up click exit ");

  Probe& cover = Box(screen, {0, 0, 100, 100}).Add<Probe>();
  Post(KeyEvent{"W", true});
  Post(KeyEvent{"W", false});
  EXPECT_EQ(left.Heard() + cover.Heard(), "");
}

TEST_F(PointerTest, AHandlerMayDestroyItsOwnControl) {
  Button& button = Box(screen, {0, 0, 100, 100}).Add<Button>();
  // The handler holds a Ref to the node and destroys it while the button's own click is still
  // being raised.
  button.boundClick.Add([node = Ref(button.GetNode())] { node->DestroyNow(); });
  Tap(kOnLeft);
  // Discards whatever the first tap left here, so the check below concerns the second tap alone,
  // once the button is gone.
  left.Heard();
  Tap(kOnLeft);
  EXPECT_EQ(left.Heard(), "enter down up click exit ");
}

TEST_F(PointerTest, ADragActionHasAValueOnlyWhileTheButtonIsDown) {
  const auto actions = *Json::Read(R"({"Camera": {"Orbit": {"type": "Value", "bindings": ["HoldAndDrag"]}}})",
                                   "actions", InputActions::FromJson);
  actions->SetEnabled(true);
  const InputAction& orbit = (*actions)["Camera"]["Orbit"];
  Post(PointerEvent{PointerEvent::Kind::Down, 0, kOnLeft});
  Post(PointerEvent{PointerEvent::Kind::Move, 0, kOnRight});
  // The value is the pointer's position, (250, 50), and not the distance dragged, which would be
  // (200, 0).
  EXPECT_EQ(orbit.PointerValue(), kOnRight);
  Post(PointerEvent{PointerEvent::Kind::Up, 0, kOnRight});
  EXPECT_EQ(orbit.PointerValue(), Vec2());
}

TEST_F(PointerTest, AnAdTakesFingersKeysAndTiltUntilItIsGone) {
  const auto actions = *Json::Read(R"({"Bike": {"Jump": {"type": "Button", "bindings": ["J"]}}})", "actions",
                                   InputActions::FromJson);
  actions->SetEnabled(true);
  // Attaching the same method of the same object twice must count once: one press of J gives a
  // single "act ".
  for (int twice = 0; twice < 2; ++twice) (*actions)["Bike"]["Jump"].Attach(&right, &Probe::Act);
  Accelerometer::SetEnabled(true);
  Accelerometer::SetTiltKeys({"A"}, {"D"});
  Post(KeyEvent{"D", true});
  Post(KeyEvent{"J", true});
  Post(KeyEvent{"J", false});
  EXPECT_EQ(right.Heard(), "act ");
  EXPECT_GT(Accelerometer::Acceleration().x, 0.f);

  Node& ad = Instantiate("Ad", [](Node& root) { root.Add<Canvas>().takesAllInput = true; });
  Post(KeyEvent{"J", true});
  Tap(kOnRight);
  EXPECT_FALSE(Input::IsKeyHeld("J"));
  EXPECT_EQ(Accelerometer::Acceleration().x, 0.f);
  ad.Destroy();
  RunFrames(2);
  // J was never released, so it counts as held again once the ad is gone, and the lower-case name
  // finds the same key. The press itself is not replayed: `right` hears nothing.
  EXPECT_TRUE(Input::IsKeyHeld("j"));
  EXPECT_EQ(right.Heard(), "");
}

}  // namespace
}  // namespace ks::test
