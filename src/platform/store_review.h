#pragma once

#include <functional>

#include "engine/core/enum.h"

namespace ks::platform {

KS_ENUM(ReviewError, NoError, ErrorRequestingFlow, ErrorLaunchingFlow);

/// The store's leave to show its rating sheet once.
struct ReviewFlow {
  int ticket = 0;
};

/// The store's own rating sheet. The store decides whether it really appears, and never tells.
class StoreReview {
 public:
  virtual ~StoreReview() = default;

  virtual void RequestFlow(std::function<void(ReviewError, ReviewFlow)> onDone) = 0;
  virtual void LaunchFlow(ReviewFlow flow, std::function<void(ReviewError)> onDone) = 0;
};

}  // namespace ks::platform
