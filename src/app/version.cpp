/*
 * Returns the version text that the `KICKSTAND_VERSION` macro supplies at compile time.
 */
#include "app/launch.h"

namespace ks::app {

const char* Version() { return KICKSTAND_VERSION; }

}  // namespace ks::app
