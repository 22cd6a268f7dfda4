#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/launch.h"
#include "engine/audio/audio_device.h"
#include "engine/core/signal.h"
#include "engine/render/window.h"

namespace ks::driver {

struct PlayerSettings {
  app::LaunchSettings launch;
  int framesPerSecond = 60;
  int qualityLevel = 1;
  bool drawEveryFrame = false;
  /// When set, what the game plays is mixed as on a phone's speakers and written here as WAV on quitting.
  std::string listenFile;
};

/// The person and the device in one: runs the game on a fixed clock, and draws it when asked.
/// Whatever goes wrong is thrown as a ScriptFailure.
class Player {
 public:
  explicit Player(PlayerSettings settings);

  const PlayerSettings& Settings() const { return settings_; }
  void DrawEveryFrame(bool draw) { settings_.drawEveryFrame = draw; }
  void RunFrame();
  void RunSeconds(float seconds);
  /// Tests now and after each frame. False if the time ran out first.
  bool RunUntil(const std::function<bool()>& condition, float timeOut);
  /// Quits in good order, and launches again on the same data folder.
  void Relaunch();
  void Quit();
  void FailOnException() const;

  /// Draws the game as it stands, without running a frame.
  Bitmap Shoot();
  /// Of the last frame that was drawn.
  FrameStats Stats() const { return window_ ? window_->Stats() : FrameStats(); }

  /// Raised before each frame, for commands that keep playing beside the script. It outlives a relaunch.
  Signal<> beforeFrame;

 private:
  void ChooseQuality() const;
  Window& GetWindow();
  int FramesIn(float seconds) const {
    return RoundToInt(seconds * static_cast<float>(settings_.framesPerSecond));
  }

  PlayerSettings settings_;
  int launches_ = 0;
  std::unique_ptr<Window> window_;
  std::unique_ptr<AudioDevice> speakers_;  ///< Only while listening; opened before the game and closed after.
  std::vector<int16_t> heard_;             ///< Left and right, interleaved.
  std::unique_ptr<Engine> engine_;
};

}  // namespace ks::driver
