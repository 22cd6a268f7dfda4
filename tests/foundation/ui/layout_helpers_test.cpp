/*
 * Checks components that adapt UI to its surroundings: anchors to screen insets, canvas matching
 * to the aspect ratio, a counting label, nested content fitters and nodes hidden by a toggle. Each
 * test spawns its component through a build function that adds the parts it works with, changes
 * one input, and reads the resulting layout or state. Where the result is due within the call no
 * frame is run before the check; otherwise the test runs frames or seconds first.
 */
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/ui/content_fitter_refresh.h"
#include "foundation/ui/hide_ui.h"
#include "foundation/ui/safe_area.h"
#include "foundation/ui/screen_utils.h"
#include "foundation/ui/text_extension.h"
#include "support/engine_test.h"

namespace ks::foundation {
namespace {

using LayoutHelpersTest = test::EngineTest;

TEST_F(LayoutHelpersTest, ASideWithACutOutGetsItsFixedMargin) {
  Screen::SetSize({2400, 1080});
  auto& area = Spawn<SafeArea>([](SafeArea& safe) { safe.GetNode().Add<UiRect>(); });
  const UiRect& panel = *area.GetNode().Get<UiRect>();
  const auto anchors = [&](Insets insets) {
    Screen::SetInsets(insets);
    SafeArea::ForceRefresh();
    return Vec4(panel.AnchorMin(), panel.AnchorMax());
  };
  // The margins do not follow the width of the inset: 88 of 2400 pixels would be 0.037, but the
  // left side moves by 0.035 and the right by 0.025.
  EXPECT_EQ(anchors({.left = 88, .right = 88}), Vec4(0.035f, 0, 0.975f, 1));
  // The bottom does match its inset, 270 / 1080 = 0.25, and the right side returns to 1 once its
  // inset is gone.
  EXPECT_EQ(anchors({.left = 88, .bottom = 270}), Vec4(0.035f, 0.25f, 1, 1));
  area.ConformY = false;
  EXPECT_EQ(anchors({.bottom = 270}), Vec4(0, 0, 1, 1));
}

TEST_F(LayoutHelpersTest, TheCanvasMatchFollowsTheShapeOfTheScreen) {
  auto& utils = Spawn<ScreenUtils>([](ScreenUtils& made) { made.GetNode().Add<Canvas>(); });
  float scale = 0.f;
  // All four signals write to one variable, so the test sees the value sent but not which signal
  // sent it.
  for (Signal<float>* told : {&utils.is129, &utils.is159, &utils.is189, &utils.is219})
    told->Add([&](float value) { scale = value; });

  // Longer to shorter side gives 2.22, 1.78, 1.33 and 2.0. The first size is portrait and the
  // others landscape, and 2.22 and 2.0 share a match but differ in scale.
  const std::tuple<Vec2i, float, float> cases[] = {{{1080, 2400}, 0.6f, 0.9f},
                                                   {{1920, 1080}, 0.4f, 1.f},
                                                   {{1024, 768}, 0.f, 1.12f},
                                                   {{2160, 1080}, 0.6f, 0.95f}};
  for (const auto& [size, match, expectedScale] : cases) {
    Screen::SetSize(size);
    RunFrames(3);
    EXPECT_EQ(utils.GetNode().Get<Canvas>()->matchWidthOrHeight, match) << size.x;
    EXPECT_EQ(scale, expectedScale) << size.x;
  }
}

TEST_F(LayoutHelpersTest, ANewCountTakesOverFromTheOld) {
  Text& label = Spawn<Text>();
  bool done = false;
  TextExtension::DONumber(label, 0, 900, 5.f, "#0");
  RunSeconds(0.2f);
  TextExtension::DONumber(label, 900, 20, [&] { done = true; });
  // The new count writes its start value within the call, 0.2 seconds into a count that would have
  // lasted 5. If the old one kept running, the label could not rest at 20 a second later.
  EXPECT_EQ(label.GetText(), "900");
  RunSeconds(1.f);
  EXPECT_EQ(label.GetText(), "20");
  EXPECT_TRUE(done);
  EXPECT_TRUE(test::Near(label.GetNode().LocalScale(), kOne));
}

TEST_F(LayoutHelpersTest, NestedFittersFollowANewTextWithinTheCall) {
  // Returns the node so that further parts can be chained on. GetOrAdd allows for a node that
  // already has a UiRect.
  const auto fit = [](Node& node) -> Node& {
    node.GetOrAdd<UiRect>();
    node.Add<ContentSizeFitter>().fitWidth = true;
    return node;
  };
  auto& refresh = Spawn<ContentFitterRefresh>([&](ContentFitterRefresh& made) {
    fit(made.GetNode()).Add<RowLayout>().padding = {.left = 10.f, .right = 10.f};
    Node& plate = fit(made.GetNode().AddChild("Plate"));
    plate.Add<RowLayout>().padding = {.left = 5.f};
    made.contentText = fit(plate.AddChild("Label")).Add<Text>();
  });
  RunFrames();
  refresh.contentText->SetText("1 250 000");
  // No frame runs between the new text and this read, so the layout has to be up to date when
  // SetText returns.
  const float labelWidth = refresh.contentText->GetRect().Width();
  EXPECT_GT(labelWidth, 50.f);
  // The extra 25 is the padding of both rows: 10 + 10 on the root and 5 on the plate.
  EXPECT_FLOAT_EQ(refresh.GetNode().Get<UiRect>()->Width(), labelWidth + 25.f);
}

TEST_F(LayoutHelpersTest, AListenerThatComesLateStillHides) {
  Toggle& toggle = Spawn<Toggle>();
  Spawn<HideUIManager>().toggle = toggle;
  RunFrames();
  toggle.SetOn(true);
  Node& dial = Node::Create("Dial");
  // The toggle went on before this listener existed, so it has to read the current state as it
  // spawns instead of waiting for a change.
  auto& listener = Spawn<HideUIListener>([&](HideUIListener& made) { made.gameObjects = {dial}; });
  EXPECT_FALSE(dial.IsActive());
  EXPECT_EQ(listener.GetNode().Get<CanvasGroup>()->alpha, 0.f);
  toggle.SetOn(false);
  EXPECT_TRUE(dial.IsActive());
}

}  // namespace
}  // namespace ks::foundation
