#pragma once

#include <vector>

#include "engine/core/global.h"
#include "engine/ui/layout_group.h"

namespace ks::inline engine {

/// What the layouts of a running engine share.
struct LayoutQueue {
  static LayoutQueue& Current() {
    static Global<LayoutQueue> queue;
    return *queue;
  }

  std::vector<Ref<LayoutGroup>> groups;  ///< Those that are enabled.
  std::vector<Ref<UiRect>> dirty;
  uint32_t watchedVersion = 0;
  Ref<Node> rebuilding;
};

}  // namespace ks::inline engine
