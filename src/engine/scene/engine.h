#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/signal.h"
#include "engine/core/vector.h"

namespace ks::inline engine {

struct EngineSettings {
  std::string identifier = "application";  ///< Reverse-domain name of the application.
  std::string version = "0";
  std::string dataFolder;  ///< Where the player's files go.
  uint64_t seed = 1;
  Vec2i screenSize{1280, 720};
  /// When set, the wall clock starts here and follows the frames, so that runs repeat exactly.
  std::optional<DateTime> launchTime;
};

/// One launch of the game. There is one at a time, and all class-wide state starts afresh with it.
/// It needs no window, graphics or sound device: its host feeds it time and input, and may draw it.
class Engine {
 public:
  explicit Engine(EngineSettings settings = {});
  /// Quits in good order: OnApplicationQuit, then every node is destroyed.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool IsRunning();
  static const EngineSettings& Settings() { return Current().settings_; }

  /// Runs one frame that lasts `seconds` of real time, and calls `draw` at its proper point.
  void RunFrame(float seconds, const Callback& draw = {});

  /// In the background only the platform's clock and services go on.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }

  /// Asks the host to end the launch after this frame.
  void RequestQuit() { quitRequested_ = true; }
  bool IsQuitRequested() const { return quitRequested_; }
  /// True from OnApplicationQuit on.
  bool IsQuitting() const { return quitting_; }
  /// Why the game cannot go on, once an AssetError has been caught. The host reports it and exits.
  static std::optional<std::string> FatalError();

 private:
  void RunPhysicsSteps();

  EngineSettings settings_;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool quitting_ = false;
};

}  // namespace ks::inline engine
