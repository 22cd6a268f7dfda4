#pragma once

#include <map>

#include "engine/core/signal.h"
#include "engine/scene/system.h"

namespace ks::platform {

/// Delivers the local services' answers, once a frame, on the platform's own clock. That clock runs on at
/// time scale 0, under a full-screen ad and in the background.
class Pump : public System {
 public:
  /// Calls `answer` in the first frame after this one in which `seconds` have passed, unless `owner` is gone
  /// by then. Answers come in the order in which they fall due, and each is an exception boundary.
  static void After(AnyObject owner, float seconds, Callback answer);

 private:
  struct Answer {
    Lifetime owner;
    Callback call;
  };

  void OnPhase(Phase phase) override;
  void OnShutdown() override { waiting_.clear(); }

  std::multimap<double, Answer> waiting_;  ///< By the time at which each falls due.
};

}  // namespace ks::platform
