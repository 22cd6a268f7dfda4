/*
 * Owns the running engine's platform in one slot; Install() replaces it, so keep no reference from
 * Get() across one.
 */
#include "platform/services.h"

#include "engine/core/global.h"
#include "platform/local/local_platform.h"

namespace ks::platform {
namespace {

Global<std::unique_ptr<Services>> installed;

}  // namespace

void Install(std::unique_ptr<Services> services) { installed = std::move(services); }

Services& Get() { return installed ? **installed : LocalPlatform::Install({}); }

}  // namespace ks::platform
