#pragma once

#include "engine/engine.h"

namespace ks::services {

/// Lets the server overwrite the game configuration. The splash runs Init and then Get, once, after the game
/// data has loaded. What is fetched is saved with the game, so it also holds on a launch without a
/// connection.
class FirebaseRemote : public Component {
 public:
  /// Starts analytics, with the current configuration as the remote defaults.
  static Routine Init();
  /// Anything but a successful fetch leaves the configuration as it is.
  static Routine Get();
};

}  // namespace ks::services
