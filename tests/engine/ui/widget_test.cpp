/*
 * Checks toggles, sliders, layouts, text, world labels, animations and kept-clear areas against
 * numbers worked out by hand. Most tests change a property, run frames so that layout catches up,
 * and then compare screen rectangles. Text measures, UiQuery::Find() and KeepClear::ClearShare()
 * are also read with no frame in between, so they must answer for the current state. Listeners
 * append to a string, which shows both order and silence.
 */
#include "engine/render/camera.h"
#include "engine/ui/keep_clear.h"
#include "engine/ui/ui_query.h"
#include "ui_test.h"

namespace ks::test {
namespace {

TEST_F(UiTest, TogglesAndSlidersSpeakOnlyOfChanges) {
  std::string heard;
  ToggleGroup& group = screen.Add<ToggleGroup>();
  Toggle& a = Box(screen, {0, 0, 100, 100}).Add<Toggle>();
  Toggle& b = Box(screen, {200, 0, 100, 100}).Add<Toggle>();
  a.group = b.group = group;
  a.onValueChanged.Add([&](bool on) { heard += on ? "A" : "a"; });
  b.onValueChanged.Add([&](bool on) { heard += on ? "B" : "b"; });
  a.SetOn(true);
  a.SetOn(true);
  Tap({250, 50});
  Tap({250, 50});
  // The repeated SetOn(true) is silent. Tapping b makes the group switch a off before b reports
  // itself on, and a second tap on b changes nothing, as the group keeps it on.
  EXPECT_EQ(std::exchange(heard, {}), "AaB");

  Slider& slider = Box(screen, {0, 200, 400, 100}).Add<Slider>();
  slider.onValueChanged.Add([&](float value) { heard += ToText(value) + ' '; });
  // The slider already stands at 0, so the first value is silent. 5 is clamped to 1 and reported
  // as 1, which makes the last value no change either.
  for (const float value : {0.f, 5.f, 1.f}) slider.SetValue(value);
  // The slider is 400 wide and starts at x 0, so a tap at 100 sets 0.25. The later tap at 300
  // would give 0.75 if the group still let it through.
  Tap({100, 250});
  screen.Add<CanvasGroup>().interactable = false;
  Tap({300, 250});
  EXPECT_EQ(heard, "1 0.25 ");
}

TEST_F(UiTest, ARectangleFollowsItsAnchorsAndItsNode) {
  UiRect& rect = screen.AddChild("Corner").Add<UiRect>();
  rect.SetAnchors({1, 1}, {1, 1});
  rect.SetAnchoredPosition({-50, -50});
  // Moving the node by -20 must show up in the anchored position too, taking its x from -50 to
  // -70.
  rect.GetNode().SetLocalPosition(rect.GetNode().LocalPosition() + Vec3(-20, 0, 0));
  EXPECT_EQ(rect.AnchoredPosition(), Vec2(-70, -50));
  Screen::SetSize({1200, 540});
  RunFrames();
  // The canvas scales with the screen, here by 540 / 1080 = 0.5. The centre lies at (1200 - 35,
  // 540 - 25) = (1165, 515), and the default size of 100 shrinks to 50, so the lower left corner
  // is (1140, 490).
  EXPECT_EQ(rect.ScreenRect(), (Rect{1140, 490, 50, 50}));
}

TEST_F(UiTest, AFittedRowFollowsItsChildrenAndOtherwiseRests) {
  Node& row = Box(screen, {0, 0, 10, 100});
  row.Get<UiRect>()->SetPivot({0, 0.5f});
  row.Add<RowLayout>().spacing = 10;
  row.Add<ContentSizeFitter>().fitWidth = true;
  Node& first = Box(row, {0, 0, 100, 40});
  Node& second = Box(row, {0, 0, 50, 100});
  RunFrames();
  // Both children and the gap between them: 100 + 10 + 50.
  EXPECT_EQ(Where(row).width, 160);
  // The row's left edge is at 5, not 0: its old centre was x 5, and moving the pivot to the left
  // side kept that position. The child is 40 high in a row of 100, so it is centred at y 30.
  EXPECT_EQ(Where(first), (Rect{5, 30, 100, 40}));

  second.SetSiblingIndex(0);
  RunFrames();
  // The 50-wide sibling now comes first: 5 + 50 + 10.
  EXPECT_EQ(Where(first).x, 65);
  second.SetActive(false);
  RunFrames();
  // An inactive child takes neither width nor spacing.
  EXPECT_EQ(Where(row).width, 100);

  // Setting a position by hand does not mark the row for layout, so the value must survive the
  // following frames.
  first.Get<UiRect>()->SetAnchoredPosition({7, 7});
  RunFrames(3);
  EXPECT_EQ(first.Get<UiRect>()->AnchoredPosition(), Vec2(7, 7)) << "nothing asked for a new layout";
}

// A notice that grows with its words, up to a width that keeps it off its neighbours.
TEST_F(UiTest, AFittedRowHeldToAWidthSqueezesItsTextWithinItsStyle) {
  Node& row = Box(screen, {0, 0, 10, 60});
  row.Get<UiRect>()->SetPivot({0, 0.5f});
  RowLayout& layout = row.Add<RowLayout>();
  // Lets the row set its children's widths; the text box starts at width 0 and is later expected
  // to fill the full 400.
  layout.controlSize = true;
  ContentSizeFitter& fitter = row.Add<ContentSizeFitter>();
  fitter.fitWidth = true;
  fitter.maxSize.x = 400;
  Text& text = Box(row, {0, 0, 0, 60}).Add<Text>("Wheelie");
  text.style.minSize = 24;
  RunFrames();
  const float shortWidth = Where(row).width;
  EXPECT_LT(shortWidth, 400);
  EXPECT_FLOAT_EQ(text.Placed().FontSize(), 32);

  text.SetText("Wheelie, stoppie and drift bonus");
  RunFrames();
  EXPECT_EQ(Where(row).width, 400);
  EXPECT_EQ(Where(text.GetNode()).width, 400);
  // The longer words do not fit 400 at the usual size of 32, so the text shrinks, but not below
  // the style's minimum of 24.
  EXPECT_LT(text.Placed().FontSize(), 32);
  EXPECT_GE(text.Placed().FontSize(), 24);

  fitter.maxSize.x = -1;
  // A negative maximum lifts the limit. Writing the plain field triggers no layout, so the row has
  // to be marked by hand.
  Layout::MarkDirty(*row.Get<UiRect>());
  RunFrames();
  EXPECT_GT(Where(row).width, 400);
}

TEST_F(UiTest, AGridWrapsAtItsWidth) {
  GridLayout& grid = Box(screen, {0, 0, 320, 210}).Add<GridLayout>();
  grid.spacing = {10, 10};
  for (int i = 0; i < 5; ++i) Box(grid.GetNode(), {});
  RunFrames();
  // Three cells of 100 with two gaps of 10 fill the width of 320 exactly. The third cell therefore
  // still fits in the top row at x 220, y 110, and the fifth is second in the row below.
  EXPECT_EQ(Where(grid.GetNode().Child(2)), (Rect{220, 110, 100, 100}));
  EXPECT_EQ(Where(grid.GetNode().Child(4)), (Rect{110, 0, 100, 100}));
}

TEST_F(UiTest, RichTextNestsAndKeepsWhatItDoesNotKnow) {
  Text& text = Box(screen, {0, 0, 900, 50})
                   .Add<Text>("<color=#ff0000>a<color=#00ff00ff><b>é</b></color>c</color><i>d</i> 1<2 <u>");
  EXPECT_EQ(text.PlainText(), "aécd 1<2 <u>");
  const std::vector<Letter>& letters = text.Placed().Letters();
  // Letters are counted by character and not by byte: é is one letter though UTF-8 needs two bytes
  // for it. Closing the inner colour brings back the outer red for c, while d, outside both, has
  // no colour of its own.
  EXPECT_EQ(letters[1].color, Rgba::Hex(0x00ff00));
  EXPECT_EQ(letters[2].color, Rgba::Hex(0xff0000));
  EXPECT_TRUE(letters[1].bold && !letters[2].bold && letters[3].italic && !letters[3].color);
}

TEST_F(UiTest, TextKernsWrapsAndShrinksToFit) {
  Text& text = Box(screen, {0, 0, 200, 40}).Add<Text>();
  const auto widthOf = [&](std::string_view words) { return text.SetText(words), text.PreferredSize(0); };
  // Kerning pulls the pair together, so it must be narrower than the two letters measured apart.
  EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 0.5f);

  const float width = widthOf("Wheelie bonus");
  text.style.minSize = 10;
  // Width grows in step with font size, so fitting `width` into a box of 200 scales the usual 32
  // by 200 / width.
  EXPECT_NEAR(text.Placed().FontSize(), 32 * 200 / width, 0.3);
  text.style.wrap = true;
  // The preferred height is measured at the full size of 32, not at the shrunken one: 32 * 2.25 =
  // 72.
  EXPECT_FLOAT_EQ(text.PreferredSize(1), 32 * 2.25f);
}

TEST_F(UiTest, ALabelInTheWorldShrinksWithDistanceAndHidesBehindTheCamera) {
  Node::Create("Camera").Add<Camera>().fieldOfView = 90;
  Node& label = Instantiate("Tag", [](Node& root) {
    root.Add<Canvas>().space = Canvas::Space::World;
    root.SetLocalScale(Vec3(0.02f));
  });
  for (const float distance : {10.f, 40.f}) {
    label.SetPosition({0, 0, distance});
    RunFrames();
    // At 90 degrees the view is 2 * distance high. The canvas is 100 units scaled by 0.02, so 2
    // high, and covers 1080 / distance pixels: 108 at 10 and 27 at 40.
    EXPECT_NEAR(UiQuery::Find("Tag").value().rect.height, 1080 / distance, 0.1);
  }
  label.SetPosition({0, 0, -10});
  EXPECT_FALSE(UiQuery::Find("Tag"));
}

TEST_F(UiTest, AnAnimationRaisesItsEventsInOrderEvenInOneLongFrame) {
  std::string heard;
  Node& node = Box(screen, {0, 0, 10, 10});
  UiAnimator& animator = node.Add<UiAnimator>();
  animator.clips["Show"] = {.length = 0.2f,
                            .tracks = {{node, UiClip::Property::Scale, Curve::Linear({{0, 0}, {0.2f, 2}})}},
                            .events = {{0.f, [&] { heard += "tick "; }}, {0.2f, [&] { heard += "done"; }}}};
  // One frame outlasts the whole 0.2 second clip, so both events fall due in the same step. The
  // two frames after it show that neither is raised again and that the scale rests at its last
  // key.
  frameTime = 0.3f;
  animator.SetTrigger("Show");
  RunFrames(3);
  EXPECT_EQ(heard, "tick done");
  EXPECT_EQ(node.LocalScale().x, 2.f);
}

TEST_F(UiTest, WhatIsKeptClearCountsWithItsMarginWhileEnabled) {
  Node& corner = Box(screen, {1600.f, 900.f, 300.f, 160.f});
  KeepClear& mark = corner.Add<KeepClear>();
  mark.margin = 20.f;
  RunFrames();
  const Rect apart{100.f, 100.f, 200.f, 100.f};
  const Rect under{1650.f, 950.f, 100.f, 50.f};
  const Rect halfUnder{1480.f, 950.f, 200.f, 50.f};  // From 1480 to 1680, and the margin begins at 1580.
  EXPECT_FLOAT_EQ(KeepClear::ClearShare(apart), 1.f);
  EXPECT_FLOAT_EQ(KeepClear::ClearShare(under), 0.f);
  EXPECT_FLOAT_EQ(KeepClear::ClearShare(halfUnder), 0.5f);
  corner.SetActive(false);
  // The mark stops counting as soon as its node is inactive; no frame is run in between.
  EXPECT_FLOAT_EQ(KeepClear::ClearShare(under), 1.f);
}

// A panel that comes and goes by its group's opacity covers only as much as it shows.
TEST_F(UiTest, WhatIsKeptClearCoversAsMuchAsItsGroupsLetItShow) {
  Node& panel = Box(screen, {1600.f, 900.f, 300.f, 160.f});
  CanvasGroup& group = panel.Add<CanvasGroup>();
  Node& clock = Box(panel, {0.f, 0.f, 300.f, 160.f});
  clock.Add<KeepClear>();
  const Rect under{1650.f, 950.f, 100.f, 50.f};
  // The share left clear is one minus the opacity: a group at 0.25 covers a quarter and leaves
  // 0.75. The group sits on the parent of the marked node, so opacity has to be gathered up the
  // tree.
  for (const auto& [alpha, clear] : {std::pair{0.f, 1.f}, {0.25f, 0.75f}, {1.f, 0.f}}) {
    group.alpha = alpha;
    RunFrames();
    EXPECT_FLOAT_EQ(KeepClear::ClearShare(under), clear) << "at an opacity of " << alpha;
  }
  // A group that is switched off fades nothing: the panel is drawn whole, and covers whole.
  group.alpha = 0.f;
  group.SetEnabled(false);
  RunFrames();
  EXPECT_FLOAT_EQ(KeepClear::ClearShare(under), 0.f);
}

}  // namespace
}  // namespace ks::test
