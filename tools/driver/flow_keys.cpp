#include "driver/command.h"
#include "flow/gameplay/gameplay_controller.h"

namespace ks::driver {
namespace {

const Key kRun("run", [] { return ToText(flow::GameplayController::State()); });

}  // namespace
}  // namespace ks::driver
