#include "device/game_settings.h"
#include "driver/command.h"
#include "driver/player.h"
#include "flow/gameplay/gameplay_controller.h"
#include "flow/splash/ads_splash.h"

namespace ks::driver {
namespace {

/// `controls buttons|tilt`: as the settings would.
const Command kControls("controls", [](Player&, const Arguments& arguments) {
  device::GameSettings::SetController(
      static_cast<device::MobileController>(arguments.Choice(0, {"buttons", "tilt"})));
});

/// `answer NAME...`: until the launch is over, taps the first of these that is visible, whenever one is.
const Command kAnswer("answer", [](Player& player, const Arguments& names) {
  constexpr int kMostLooks = 1200;
  for (int look = 0; *flow::AdsSplash::IsShowing; ++look) {
    if (look == kMostLooks) throw ScriptFailure("the launch does not end");
    player.RunSeconds(0.25f);
    const auto visible = std::ranges::find_if(names.All(), [&player](const std::string& name) {
      return Key::Read(player, "visible:" + name) == "true";
    });
    if (visible != names.All().end()) Command::All().at("tap")(player, Arguments({*visible}));
  }
});

const Key kRun("run", [] { return ToText(flow::GameplayController::State()); });
/// Whether the launch is still under way.
const Key kSplash("splash", [] { return Flag(*flow::AdsSplash::IsShowing); });

}  // namespace
}  // namespace ks::driver
