/*
 * Gives UI tests a 1920 by 1080 canvas, boxes placed by plain rectangles, and input calls that run
 * frames before returning, so effects can be checked at once.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace ks::test {

/// A canvas of one pixel a unit.
class UiTest : public EngineTest {
 protected:
  UiTest() {
    Screen::SetSize({1920, 1080});
    screen.Add<Canvas>();
  }

  /// `area` is measured from the parent's lower left corner.
  static Node& Box(Node& parent, Rect area) {
    Node& node = parent.AddChild("Box");
    UiRect& rect = node.Add<UiRect>();
    // With both anchors at the parent's lower left corner, the offsets are simply the box's
    // corners: {200, 0, 100, 100} gives (200, 0) and (300, 100).
    rect.SetAnchors({}, {});
    rect.SetOffsets(area.Min(), area.Max());
    return node;
  }
  static Rect Where(const Node& node) { return node.Get<UiRect>()->ScreenRect(); }

  void Post(InputEvent event) {
    Input::Post(std::move(event));
    RunFrames();
  }
  void Down(Vec2 at, int finger = 0) { Post(PointerEvent{PointerEvent::Kind::Down, finger, at}); }
  void Move(Vec2 at, int finger = 0) { Post(PointerEvent{PointerEvent::Kind::Move, finger, at}); }
  void Up(Vec2 at, int finger = 0) { Post(PointerEvent{PointerEvent::Kind::Up, finger, at}); }
  // Press and release are posted separately, so each gets frames of its own.
  void Tap(Vec2 at) { Down(at), Up(at); }

  Node& screen = Node::Create("Screen");
};

}  // namespace ks::test
