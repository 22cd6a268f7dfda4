#pragma once

#include "content/hud/hud_content.h"
#include "content/screens/shared_screens.h"
#include "engine/ui/ui.h"
#include "support/world_test.h"

namespace ks::test {

inline Rect ScreenRectOf(const Node& node) { return node.Get<UiRect>()->ScreenRect(); }

/// Whether two screen rectangles share any area; touching edges do not count.
inline bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

/// The game's own riding interface, over a bike in the state Play.
class HudTest : public WorldTest {
 protected:
  HudTest() {
    Instantiate("UIManager", content::BuildUIManager);
    screens = Instantiate("Screens", [](Node& root) {
      content::BuildHud(root.AddChild("Hud"), root.AddChild("Quit"));
      content::BuildRidePopups(root.AddChild("Popups"));
      content::BuildEndGame(root.AddChild("EndGame"));
    });
    RunFrames(2);
  }

  Node& Widget(std::string_view name) const { return *screens->FindDescendant(name); }
  std::string TextOf(std::string_view name) const { return Widget(name).Get<Text>()->GetText(); }
  bool IsUp(std::string_view name) const { return Widget(name).IsActive(); }
  void Click(std::string_view name) const { Widget(name).Get<Button>()->Click(); }
  void WaitFor(std::string_view name) {
    ASSERT_TRUE(RunUntil([&] { return IsUp(name); }, 20.f)) << name;
  }

  Ref<Node> screens;
};

}  // namespace ks::test
