#pragma once

#include <string>

#include "engine/core/result.h"
#include "engine/scene/engine.h"
#include "platform/local/settings.h"

namespace ks::app {

inline constexpr char kIdentifier[] = "org.kickstand.game";
inline constexpr char kTitle[] = "Kickstand";

const char* Version();

struct LaunchSettings {
  EngineSettings engine{.identifier = kIdentifier, .version = Version()};
  platform::LocalSettings platform;
  std::string scene = "splash";
};

/// Starts an engine with the local platform and all content, and loads the first scene. The game and the
/// driver both begin here.
Result<std::unique_ptr<Engine>> Launch(const LaunchSettings& settings, const Callback& beforeFirstScene = {});

}  // namespace ks::app
