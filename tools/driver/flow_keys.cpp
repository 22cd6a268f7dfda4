#include "driver/command.h"
#include "flow/gameplay/gameplay_controller.h"
#include "flow/splash/ads_splash.h"

namespace ks::driver {
namespace {

const Key kRun("run", [] { return ToText(flow::GameplayController::State()); });
/// Whether the launch is still under way.
const Key kSplash("splash", [] { return Flag(*flow::AdsSplash::IsShowing); });

}  // namespace
}  // namespace ks::driver
