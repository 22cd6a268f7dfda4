#include "content/content.h"

namespace ks::content {

void RegisterAll() {
  // One line for each area, in no particular order.
}

}  // namespace ks::content
