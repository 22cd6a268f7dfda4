/*
 * Builds the debug panel and the version label. The DebugMode component gets the panel's switches
 * and buttons through its fields, while a listener on the same root shows and hides the panel.
 */
#include "content/screens/shared_screens.h"
#include "content/theme/theme.h"
#include "services/debug/debug_mode.h"
#include "services/debug/version_info.h"

namespace ks::content {
namespace {

using namespace theme;

constexpr int kDebugOrder = 700;

Toggle& AddSwitchRow(Node& panel, std::string name, std::string_view caption) {
  Toggle& toggle = Switch(panel, std::move(name), "", Sized(340, kMinTouchSize));
  // The caption is a child of the switch, so it moves and hides with it.
  Label(toggle.GetNode(), "Caption", caption, Fill(8, 130, 0, 0),
        {.size = 30, .align = kAlignLeft, .outlined = true});
  return toggle;
}

}  // namespace

void BuildDebugMode(Node& root) {
  ScreenCanvas(root, kDebugOrder);
  Node& panel = Column(root, "DebugPanel", TopRight(90, 280, 372, 480), 6.f);
  panel.Add<Image>().color = kInk;

  auto& debug = root.Add<services::DebugMode>();
  debug.showHideToggle = AddSwitchRow(panel, "DebugShow", "Debug");
  debug.slowMotionToggle = AddSwitchRow(panel, "DebugSlowMotion", "Slow motion");
  debug.autoPlayToggle = AddSwitchRow(panel, "DebugAutoPlay", "Auto play");
  debug.Nitro99 = SecondaryButton(panel, "Nitro99", "+99", Sized(330, kMinTouchSize), "nitro").button;
  debug.RepairCar = SecondaryButton(panel, "RepairCar", "REPAIR", Sized(330, kMinTouchSize), "build").button;
  // Names the first switch by its node name, so the string must stay the same as in the row above.
  debug.ShowHideButtons("DebugShow", false);

  // Starts hidden. The listener sits on `root`, not on the panel, so it stays active to bring the
  // panel back.
  panel.SetActive(false);
  auto& listener = root.Add<services::DebugModeListenner>();
  listener.debugIsOn.Add(panel, [&panel] { panel.SetActive(true); });
  listener.debugIsOff.Add(panel, [&panel] { panel.SetActive(false); });
}

// Text, button and version component share one node, so the caller can place or hide them together
// through the returned node.
Node& AddVersionLabel(Node& parent, const At& at) {
  Text& label = Label(parent, "Version", "", at, {.size = kMinTextSize, .color = kMuted});
  Node& node = label.GetNode();
  node.Add<Button>();
  node.Add<services::VersionInfo>().version = label;
  return node;
}

}  // namespace ks::content
